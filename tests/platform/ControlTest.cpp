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

#include "qt/QtControlWidget.h"
#include "support/EnumChecks.h"
#include "support/QtTestSupport.h"

using namespace vcl;
using vcl::test::Settle;

namespace {

// A painted control that records what reaches its hooks.
class TProbeControl : public TCustomControl {
    VCL_CLASS(TProbeControl, TCustomControl)
public:
    explicit TProbeControl(TComponent* owner) : TCustomControl(owner) {}

    std::vector<std::string> Log;
    std::vector<TWMSize> Sizes;
    int FontChanges = 0;
    bool ThrowInPaint = false;

protected:
    void Paint() override {
        Log.push_back("paint");
        if (ThrowInPaint) throw EConvertError("paint failed");
    }
    void MouseDown(TMouseButton b, TShiftState s, int x, int y) override {
        Log.push_back(s.Contains(TShiftFlag::ssDouble) ? "down-double" : "down");
        TCustomControl::MouseDown(b, s, x, y);
    }
    void MouseUp(TMouseButton b, TShiftState s, int x, int y) override {
        Log.push_back("up");
        TCustomControl::MouseUp(b, s, x, y);
    }
    void Click() override { Log.push_back("click"); }
    void DblClick() override { Log.push_back("dblclick"); }
    void MouseEnter() override { Log.push_back("enter"); }
    void MouseLeave() override { Log.push_back("leave"); }
    void KeyDown(std::uint16_t& key, TShiftState s) override {
        Log.push_back("key " + std::to_string(key) +
                      (s.Contains(TShiftFlag::ssShift) ? " shift" : ""));
    }
    void FontChanged() override {
        ++FontChanges;
        TCustomControl::FontChanged();
    }
    void WMSize(TWMSize& m) override {
        Sizes.push_back(m);
        TCustomControl::WMSize(m);
    }
    // The left half has a hint of its own.
    void HintShow(THintInfo& info) override {
        if (info.CursorPos.X >= Width() / 2) return;
        info.CursorRect = Rect(0, 0, Width() / 2, Height());
        info.HintStr = "left half";
    }
};

const TClassInfo& TProbeControl::StaticClass() {
    static const TClassInfo info = TClassBuilder<TProbeControl>("TProbeControl").Build();
    return info;
}

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::RecordedExceptions().clear();
        form = new TForm(nullptr);
        form->SetBounds(10, 10, 300, 200);
        form->Show();
        Settle();
    }
    void TearDown() override { delete form; }

    TProbeControl* NewProbe(TWinControl* parent, TAlign align = TAlign::alNone) {
        auto* p = new TProbeControl(form);
        p->SetBounds(0, 0, 40, 30);
        p->SetParent(parent);
        p->SetAlign(align);
        return p;
    }

    TForm* form = nullptr;
};

}  // namespace

TEST_F(ControlTest, AlignedChildrenShareTheClientAreaInsideTheBorder) {
    auto* host = NewProbe(form);
    host->SetBounds(0, 0, 200, 100);
    host->SetBorderWidth(8);
    auto* top = NewProbe(host, TAlign::alTop);
    auto* left = NewProbe(host, TAlign::alLeft);
    auto* right = NewProbe(host, TAlign::alRight);
    auto* client = NewProbe(host, TAlign::alClient);
    top->SetHeight(15);
    EXPECT_EQ(top->BoundsRect(), Bounds(8, 8, 184, 15));
    EXPECT_EQ(left->BoundsRect(), Bounds(8, 23, 40, 69));
    EXPECT_EQ(right->BoundsRect(), Bounds(152, 23, 40, 69));
    EXPECT_EQ(client->BoundsRect(), Rect(48, 23, 152, 92));

    // A hidden control takes no space; the others fill what it frees.
    left->Hide();
    right->Hide();
    EXPECT_EQ(client->BoundsRect(), Rect(8, 23, 192, 92));
    top->Hide();
    EXPECT_EQ(client->BoundsRect(), Rect(8, 8, 192, 92));
    top->Show();
    EXPECT_EQ(client->BoundsRect(), Rect(8, 23, 192, 92));

    // Resizing the parent lays the children out again.
    host->SetWidth(100);
    EXPECT_EQ(top->Width(), 84);
    EXPECT_EQ(client->BoundsRect(), Rect(8, 23, 92, 92));
}

TEST_F(ControlTest, SizeMessageCarriesEveryNewClientSize) {
    auto* p = NewProbe(form);
    p->Sizes.clear();
    p->SetBounds(0, 0, 142, 139);
    p->SetLeft(5);  // a move is no size change
    p->SetBounds(5, 0, 320, 120);
    ASSERT_EQ(p->Sizes.size(), 2u);
    EXPECT_EQ(p->Sizes[0].Width, 142);
    EXPECT_EQ(p->Sizes[0].Height, 139);
    EXPECT_EQ(p->Sizes[1].Width, 320);
    EXPECT_EQ(p->Sizes[1].Height, 120);
}

TEST_F(ControlTest, ControlsComingIntoAFormHearTheSizeTheyHave) {
    auto* outer = new TProbeControl(form);
    auto* inner = new TProbeControl(form);
    outer->SetBounds(0, 0, 142, 139);
    inner->SetBounds(0, 0, 320, 120);
    outer->Sizes.clear();
    inner->Sizes.clear();
    inner->SetParent(outer);  // no window yet: no message
    EXPECT_TRUE(inner->Sizes.empty());
    outer->SetParent(form);
    ASSERT_EQ(outer->Sizes.size(), 1u);
    EXPECT_EQ(outer->Sizes[0].Width, 142);
    ASSERT_EQ(inner->Sizes.size(), 1u);
    EXPECT_EQ(inner->Sizes[0].Width, 320);
    EXPECT_EQ(inner->Sizes[0].Height, 120);
    inner->SetParent(form);  // from one window to another
    EXPECT_EQ(inner->Sizes.size(), 2u);
}

TEST_F(ControlTest, ColourAndFontFollowTheParentUntilSetOnTheControl) {
    auto* outer = NewProbe(form);
    auto* inner = NewProbe(outer);
    inner->SetParentColor(true);
    outer->SetColor(clBlack);
    EXPECT_EQ(inner->Color(), clBlack);
    EXPECT_TRUE(inner->ParentColor());
    inner->SetColor(clRed);
    EXPECT_FALSE(inner->ParentColor());
    outer->SetColor(clWhite);
    EXPECT_EQ(inner->Color(), clRed);

    EXPECT_TRUE(inner->ParentFont());
    inner->FontChanges = 0;
    outer->Font()->SetName("DejaVu Sans");
    EXPECT_EQ(inner->Font()->Name(), "DejaVu Sans");
    EXPECT_EQ(inner->FontChanges, 1);
    EXPECT_TRUE(inner->ParentFont());
    inner->Font()->SetSize(12);  // the control's own font now
    EXPECT_FALSE(inner->ParentFont());
    outer->Font()->SetName("DejaVu Serif");
    EXPECT_EQ(inner->Font()->Name(), "DejaVu Sans");
}

TEST_F(ControlTest, UpdatePaintsExactlyWhatIsPending) {
    auto* p = NewProbe(form);
    p->SetBounds(0, 0, 100, 100);
    Settle();
    EXPECT_TRUE(p->PendingRegion().IsEmpty());
    int paints = p->PaintCount();

    p->InvalidateRect(Bounds(10, 10, 5, 5));
    p->InvalidateRect(Bounds(50, 50, 5, 5));
    ASSERT_EQ(p->PendingRegion().Rects().size(), 2u);
    p->Update();
    EXPECT_EQ(p->PaintCount(), paints + 1);
    EXPECT_TRUE(p->PendingRegion().IsEmpty());
    EXPECT_TRUE(p->LastPaintRegion().Intersects(Bounds(10, 10, 5, 5)));
    EXPECT_TRUE(p->LastPaintRegion().Intersects(Bounds(50, 50, 5, 5)));
    EXPECT_FALSE(p->LastPaintRegion().Intersects(Bounds(30, 30, 5, 5)));

    p->Update();  // nothing pending: nothing painted
    EXPECT_EQ(p->PaintCount(), paints + 1);

    // Without a window nothing is marked.
    TProbeControl loose(nullptr);
    loose.Invalidate();
    EXPECT_FALSE(loose.HandleAllocated());
    EXPECT_TRUE(loose.PendingRegion().IsEmpty());
}

TEST_F(ControlTest, MouseMessagesArriveInThePlatformsOrder) {
    auto* p = NewProbe(form);
    p->Log.clear();
    test::Enter(p);
    test::Click(p, QPoint(5, 5));
    test::DoubleClick(p, QPoint(5, 5));
    test::Press(p, QPoint(5, 5));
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
    EXPECT_EQ(b->Log, (std::vector<std::string>{"key 37 shift", "key 34", "key 107", "key 109"}));

    b->Hide();
    EXPECT_FALSE(b->CanFocus());
    EXPECT_THROW(b->SetFocus(), EInvalidOperation);
    TProbeControl loose(nullptr);
    EXPECT_FALSE(loose.CanFocus());
}

// Qt's tooltip event asks the control under the pointer for the hint at that point: its own
// Hint only while ShowHint is on, or what the part under the pointer says.
TEST_F(ControlTest, TooltipsShowTheHintAtThePointer) {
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

TEST_F(ControlTest, FreeingAParentFreesItsChildControlsWhoeverOwnsThem) {
    auto* outer = NewProbe(form);
    auto* inner = NewProbe(outer);
    int owned = form->ComponentCount();
    delete outer;
    EXPECT_EQ(form->ComponentCount(), owned - 2);
    (void)inner;

    // A child freed first leaves its parent's list.
    auto* parent = NewProbe(form);
    auto* child = NewProbe(parent);
    EXPECT_EQ(parent->ControlCount(), 1);
    delete child;
    EXPECT_EQ(parent->ControlCount(), 0);
}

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
    p->SetWidth(INT32_MAX);
    p->SetLeft(INT32_MAX);
    EXPECT_EQ(p->BoundsRect(), Rect(M, 0, 2 * M, 10));

    // The size message holds 16 bits: a larger size saturates rather than wraps.
    p->Sizes.clear();
    p->SetBounds(0, 0, 70000, 10);
    ASSERT_EQ(p->Sizes.size(), 1u);
    EXPECT_EQ(p->Sizes[0].Width, 0xFFFF);

    // Alignment inside the largest parent, with the widest border, stays inside int.
    p->SetBorderWidth(INT32_MAX);
    EXPECT_EQ(p->BorderWidth(), M);
    p->SetBounds(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX);
    auto* child = NewProbe(p, TAlign::alClient);
    EXPECT_EQ(child->BoundsRect(), Rect(M, M, M, M));
    p->SetBorderWidth(0);
    EXPECT_EQ(child->BoundsRect(), Rect(0, 0, M, M));
    Settle();
}

TEST_F(ControlTest, EveryPublishedEnumerationAndSetIgnoresValuesThatNameNothing) {
    auto* pages = new TPageControl(form);
    pages->SetParent(form);
    auto* sheet = new TTabSheet(form);
    sheet->SetPageControl(pages);
    TComponent* components[] = {
        form,
        pages,
        sheet,
        new TPanel(form),
        new TLabel(form),
        new TBevel(form),
        new TEdit(form),
        new TCheckBox(form),
        new TRadioButton(form),
        new TGroupBox(form),
        new TComboBox(form),
        new TSpeedButton(form),
        new TTimer(form),
        new TColorDialog(form),
    };
    for (TComponent* c : components) {
        if (auto* control = dynamic_cast<TControl*>(c);
            control && control != form && !control->Parent())
            control->SetParent(form);
        EXPECT_EQ(test::OutOfRangeValuesTaken(*c), std::vector<std::string>{}) << c->ClassName();
    }
}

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
