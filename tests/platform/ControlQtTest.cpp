// SPDX-License-Identifier: MIT
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

#include <QApplication>

#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/Bevel.h"
#include "wyntra/vcl/controls/Buttons.h"
#include "wyntra/vcl/controls/ComCtrls.h"
#include "wyntra/vcl/controls/Control.h"
#include "wyntra/vcl/controls/Dialogs.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/Label.h"
#include "wyntra/vcl/controls/Panel.h"
#include "wyntra/vcl/controls/StdCtrls.h"
#include "wyntra/vcl/controls/Timer.h"
#include "wyntra/vcl/controls/WinControl.h"

#include "platform/ControlTestSupport.h"
#include "qt/QtControlWidget.h"
#include "support/EnumChecks.h"
#include "support/QtTestSupport.h"

using namespace vcl;
using namespace controltest;

// The probe logs what its hooks receive. A click logs "click" before "up", because it arrives
// before the MouseUp hook runs. The second press of a double click logs "down-double" after
// "dblclick". A press released outside the control, and a right-button click, each log only down
// and up.
TEST_F(ControlTest, MouseMessagesArriveInThePlatformsOrder) {
    auto* p = NewProbe(form);
    p->Log.clear();
    test::Enter(p);
    test::Click(p, QPoint(5, 5));
    test::DoubleClick(p, QPoint(5, 5));
    test::Press(p, QPoint(5, 5));
    // Pressing the button captures the mouse, and releasing it ends the capture.
    EXPECT_TRUE(p->MouseCapture());
    test::Release(p, QPoint(100, 100));  // released outside: no click
    EXPECT_FALSE(p->MouseCapture());
    test::Click(p, QPoint(5, 5), Qt::RightButton);  // only the left button clicks
    test::Leave(p);
    std::vector<std::string> expected{"enter", "down", "click",    "up",          "down",
                                      "click", "up",   "dblclick", "down-double", "up",
                                      "down",  "up",   "down",     "up",          "leave"};
    EXPECT_EQ(p->Log, expected);
}

// The probe is set to 40x30 at 20,20 and is pressed through its window. When double clicks are
// off, the second quick press logs a plain "down" and a "click" instead of "dblclick" and
// "down-double".
TEST_F(ControlTest, WithoutDoubleClicksAQuickSecondPressIsAPressAndAClick) {
    auto* p = NewProbe(form);
    p->SetBounds(20, 20, 40, 30);
    Settle();
    p->Log.clear();
    test::WindowDoubleClick(p, QPoint(10, 10));
    EXPECT_EQ(p->Log,
              (std::vector<std::string>{"down", "click", "up", "dblclick", "down-double", "up"}));
    p->SetDoubleClicks(false);
    p->Log.clear();
    test::WindowDoubleClick(p, QPoint(10, 10));
    EXPECT_EQ(p->Log, (std::vector<std::string>{"down", "click", "up", "down", "click", "up"}));
}

// The point 10,60 is outside the 30-pixel height. While the button is held, the control keeps the
// capture, still logs each leave and enter, and receives the up outside its bounds.
TEST_F(ControlTest, AHeldButtonStillHearsThePointerCrossTheEdge) {
    auto* p = NewProbe(form);
    p->SetBounds(20, 20, 40, 30);
    const QPoint in(10, 10), out(10, 60);
    test::WindowMove(p, in);
    p->Log.clear();
    test::WindowPress(p, in);
    test::WindowMove(p, out);
    test::WindowMove(p, in);
    test::WindowMove(p, out);
    EXPECT_TRUE(p->MouseCapture());
    test::WindowRelease(p, out);
    Settle();
    std::vector<std::string> expected{"down", "leave", "enter", "leave", "up"};
    EXPECT_EQ(p->Log, expected);
}

TEST_F(ControlTest, FocusAndKeys) {
    auto* a = NewProbe(form);
    auto* b = NewProbe(form);
    // Focus only takes effect in the active window, so the form's widget is made active first.
    QApplication::setActiveWindow(qt::WidgetOf(form));
    Settle();
    ASSERT_TRUE(a->CanFocus());
    a->SetFocus();
    EXPECT_TRUE(a->Focused());
    EXPECT_EQ(form->ActiveControl(), a);
    b->SetFocus();
    EXPECT_FALSE(a->Focused());
    EXPECT_EQ(form->ActiveControl(), b);

    b->Log.clear();
    test::Key(b, Qt::Key_Left, Qt::ShiftModifier);
    test::Key(b, Qt::Key_PageDown);
    test::Key(b, Qt::Key_Plus, Qt::KeypadModifier);
    test::Key(b, Qt::Key_Minus, Qt::KeypadModifier);
    // Each key reaches KeyDown as the numeric code shown, with Shift as a flag. Keypad plus and
    // minus arrive with codes of their own.
    EXPECT_EQ(b->Log, (std::vector<std::string>{"key 37 shift", "key 34", "key 107", "key 109"}));

    b->Hide();
    EXPECT_FALSE(b->CanFocus());
    // A hidden control cannot take focus, and asking for focus anyway throws. A control with no
    // parent cannot take focus either.
    EXPECT_THROW(b->SetFocus(), EInvalidOperation);
    TProbeControl loose(nullptr);
    EXPECT_FALSE(loose.CanFocus());
}

// Qt's tooltip event asks the control under the pointer for the hint at that point: its own
// Hint only while ShowHint is on, or what the part under the pointer says.
TEST_F(ControlTest, TooltipsShowTheHintAtThePointer) {
    // The probe is 40 wide, so x=30 is in the right half and x=5 in the left half. The left half
    // answers through HintShow whatever ShowHint says.
    TProbeControl* p = NewProbe(form);
    p->SetHint("whole control");
    EXPECT_EQ(test::ToolTipAt(p, QPoint(30, 10)), "");
    EXPECT_EQ(test::ToolTipAt(p, QPoint(5, 10)), "left half");
    p->SetShowHint(true);
    EXPECT_EQ(test::ToolTipAt(p, QPoint(30, 10)), "whole control");
    EXPECT_EQ(test::ToolTipAt(p, QPoint(5, 10)), "left half");
    p->SetShowHint(false);
    EXPECT_EQ(test::ToolTipAt(p, QPoint(30, 10)), "");
}

// An exception thrown from Paint, or from an OnMouseDown handler, is caught at the message level
// and recorded with its message. Event processing then goes on, so the click after the paint still
// gets through.
TEST_F(ControlTest, ExceptionsInMessagesReachTheApplicationAndTheLoopGoesOn) {
    auto* p = NewProbe(form);
    p->ThrowInPaint = true;
    p->Repaint();
    ASSERT_EQ(test::RecordedExceptions().size(), 1u);
    EXPECT_EQ(test::RecordedExceptions()[0], "paint failed");
    p->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) {
        throw std::runtime_error("click failed");
    };
    p->ThrowInPaint = false;
    test::Click(p, QPoint(1, 1));
    ASSERT_EQ(test::RecordedExceptions().size(), 2u);
    EXPECT_EQ(test::RecordedExceptions()[1], "click failed");
}

// Only a and b are tab stops, so Tab jumps from a over skipped to b, and Shift+Backtab goes back.
// The form handles Tab, so it never reaches a's KeyDown.
TEST_F(ControlTest, TabMovesTheFocusAmongTabStops) {
    auto* a = NewProbe(form);
    auto* skipped = NewProbe(form);
    auto* b = NewProbe(form);
    a->SetTabStop(true);
    b->SetTabStop(true);
    QApplication::setActiveWindow(qt::WidgetOf(form));
    a->SetFocus();
    a->Log.clear();
    test::Key(a, Qt::Key_Tab);
    EXPECT_TRUE(b->Focused());
    EXPECT_FALSE(skipped->Focused());
    EXPECT_TRUE(a->Log.empty());  // the form's key, not the control's
    test::Key(b, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(a->Focused());
}

// Each coordinate is clamped to within ±M, and so is each size. For example, all INT32_MAX gives
// left M and width M, so the right edge is 2M. All INT32_MIN gives left and top -M with an empty
// size. An input of M+1 is cut back to M.
TEST_F(ControlTest, ExtremeGeometryIsClampedToWhatTheBackendHolds) {
    constexpr int M = MaxControlExtent;
    struct Case {
        int left, top, width, height;
        TRect expected;
    };
    const Case cases[] = {
        {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, Rect(M, M, 2 * M, 2 * M)},
        {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, Rect(-M, -M, -M, -M)},
        {-M, M, M, 0, Rect(-M, M, 0, M)},
        {M + 1, -M - 1, M + 1, 5, Rect(M, -M, 2 * M, -M + 5)},
    };
    auto* p = NewProbe(form);
    for (const Case& c : cases) {
        p->SetBounds(c.left, c.top, c.width, c.height);
        EXPECT_EQ(p->BoundsRect(), c.expected);
        const QRect shown = qt::WidgetOf(p)->geometry();
        EXPECT_EQ(shown.x(), c.expected.Left);
        EXPECT_EQ(shown.width(), c.expected.Width());
    }
    p->SetBounds(0, 0, 10, 10);
    // Width and left are clamped one at a time, so the control ends at M with width M, reaching
    // 2M.
    p->SetWidth(INT32_MAX);
    p->SetLeft(INT32_MAX);
    EXPECT_EQ(p->BoundsRect(), Rect(M, 0, 2 * M, 10));

    // The size message holds 16 bits: a larger size saturates rather than wraps.
    p->Sizes.clear();
    p->SetBounds(0, 0, 70000, 10);
    ASSERT_EQ(p->Sizes.size(), 1u);
    // 70000 does not fit in 16 bits, so the message carries 0xFFFF (65535).
    EXPECT_EQ(p->Sizes[0].Width, 0xFFFF);

    // Alignment inside the largest parent, with the widest border, stays inside int.
    p->SetBorderWidth(INT32_MAX);
    // The border is clamped to M. In a control M wide, a border of M on each side leaves an empty
    // client area at M,M, which is where the alClient child ends up. With no border, the child
    // fills 0,0 to M,M.
    EXPECT_EQ(p->BorderWidth(), M);
    p->SetBounds(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX);
    auto* child = NewProbe(p, TAlign::alClient);
    EXPECT_EQ(child->BoundsRect(), Rect(M, M, M, M));
    p->SetBorderWidth(0);
    EXPECT_EQ(child->BoundsRect(), Rect(0, 0, M, M));
    Settle();
}

// The host is 200x100 with a border of 8, which leaves x 8..192 and y 8..92. When the direction
// flips to right to left, alLeft children stack from the right edge (152, then 112), alRight takes
// x=8, and the client area fills 48..112. At width 160 the right edge becomes 152, so left moves
// to 112.
TEST_F(ControlTest, RightToLeftAlignedChildrenTakeTheMirroredSides) {
    auto* host = NewProbe(form);
    host->SetBounds(0, 0, 200, 100);
    host->SetBorderWidth(8);
    auto* top = NewProbe(host, TAlign::alTop);
    auto* left = NewProbe(host, TAlign::alLeft);
    auto* left2 = NewProbe(host, TAlign::alLeft);
    auto* right = NewProbe(host, TAlign::alRight);
    auto* client = NewProbe(host, TAlign::alClient);
    top->SetHeight(15);
    const TRect leftToRight[] = {top->BoundsRect(), left->BoundsRect(), left2->BoundsRect(),
                                 right->BoundsRect(), client->BoundsRect()};
    {
        // The direction changes under the controls: they are laid out again at once.
        test::RightToLeftLayout rtl;
        EXPECT_TRUE(host->RightToLeft());
        EXPECT_EQ(top->BoundsRect(), Bounds(8, 8, 184, 15));
        EXPECT_EQ(left->BoundsRect(), Bounds(152, 23, 40, 69));
        EXPECT_EQ(left2->BoundsRect(), Bounds(112, 23, 40, 69));
        EXPECT_EQ(right->BoundsRect(), Bounds(8, 23, 40, 69));
        EXPECT_EQ(client->BoundsRect(), Rect(48, 23, 112, 92));
        host->SetWidth(160);
        EXPECT_EQ(left->BoundsRect(), Bounds(112, 23, 40, 69));
        host->SetWidth(200);
    }
    EXPECT_FALSE(host->RightToLeft());
    const TRect restored[] = {top->BoundsRect(), left->BoundsRect(), left2->BoundsRect(),
                              right->BoundsRect(), client->BoundsRect()};
    EXPECT_TRUE(std::equal(std::begin(leftToRight), std::end(leftToRight), std::begin(restored)));
}
