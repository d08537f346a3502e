// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <memory>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/classes/FormWriter.h"
#include "wyntra/vcl/controls/Bevel.h"
#include "wyntra/vcl/controls/Buttons.h"
#include "wyntra/vcl/controls/ComCtrls.h"
#include "wyntra/vcl/controls/Dialogs.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/Label.h"
#include "wyntra/vcl/controls/Panel.h"
#include "wyntra/vcl/controls/StdCtrls.h"

#include "platform/StdFormTestClasses.h"
#include "qt/QtConvert.h"
#include "qt/QtStdControlWidget.h"
#include "support/QtTestSupport.h"

using namespace vcl;
using namespace stdform;

namespace {

// Who fired, in order.
struct TEventLog {
    // Senders are kept in firing order; Count and Clear work on them.
    std::vector<TObject*> Senders;
    // The handler keeps a pointer to this log, so the log must outlive every control that may
    // still fire it.
    TNotifyEvent Handler() {
        return [this](TObject* sender) { Senders.push_back(sender); };
    }
    int Count() const { return static_cast<int>(Senders.size()); }
    void Clear() { Senders.clear(); }
};

class StdCtrlsTest : public ::testing::Test {
protected:
    // SetUp registers the standard controls, shows a 500 by 400 form and empties the recorded
    // exceptions, so each test sees only what its own handlers raise.
    void SetUp() override {
        RegisterStdControls();
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 500, 400);
        form->Show();
        test::RecordedExceptions().clear();
    }

    // Make creates a control of type T, owned by the form and placed on parent, or on the form
    // when no parent is given.
    template <class T>
    T* Make(TWinControl* parent = nullptr) {
        auto* c = new T(form.get());
        c->SetParent(parent ? parent : form.get());
        return c;
    }

    std::unique_ptr<TForm> form;
};

// ---- Edit ---------------------------------------------------------------------------------

TEST_F(StdCtrlsTest, EditFiresOnChangeOncePerChangeByProgramOrUser) {
    // Program text fires OnChange once, and the same text again fires nothing. Each typed key
    // fires once, so "ab" takes the count from 1 to 3 and Backspace takes it to 4.
    auto* edit = Make<TEdit>();
    TEventLog log;
    edit->OnChange = log.Handler();

    edit->SetText("Select month");
    EXPECT_EQ(log.Count(), 1);
    edit->SetText("Select month");  // unchanged
    EXPECT_EQ(log.Count(), 1);

    // InputWidgetOf yields the Qt widget that takes the input; the cast assumes that widget is a
    // QLineEdit for a TEdit.
    auto* line = static_cast<QLineEdit*>(qt::InputWidgetOf(edit));
    line->setFocus();
    QTest::keyClicks(line, "ab");
    // The typed keys land after the program's text.
    EXPECT_EQ(edit->Text(), "Select monthab");
    EXPECT_EQ(log.Count(), 3);
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(log.Count(), 4);
    for (TObject* sender : log.Senders) EXPECT_EQ(sender, edit);

    // Keys that change nothing fire nothing.
    QTest::keyClick(line, Qt::Key_Left);
    EXPECT_EQ(log.Count(), 4);
}

TEST_F(StdCtrlsTest, EditFollowsReadOnlyMaxLengthAndBorder) {
    auto* edit = Make<TEdit>();
    auto* line = static_cast<QLineEdit*>(qt::InputWidgetOf(edit));
    // A new edit is 121 by 21 with no length limit, which is why the 14-character text above was
    // kept whole.
    EXPECT_EQ(edit->Width(), 121);
    EXPECT_EQ(edit->Height(), 21);
    EXPECT_EQ(edit->MaxLength(), 0);
    edit->SetMaxLength(3);
    edit->SetText("abcdef");
    // The limit also cuts text set by the program: of "abcdef", three characters remain.
    EXPECT_EQ(edit->Text(), "abc");
    // A limit of 0 lifts the limit again; read-only is what then keeps the typed x out.
    edit->SetMaxLength(0);
    edit->SetReadOnly(true);
    line->setFocus();
    QTest::keyClicks(line, "x");
    EXPECT_EQ(edit->Text(), "abc");
    edit->SetBorderStyle(TBorderStyle::bsNone);
    // bsNone removes the Qt frame.
    EXPECT_FALSE(line->hasFrame());
}

TEST_F(StdCtrlsTest, ExceptionsFromHandlersReachTheApplication) {
    auto* edit = Make<TEdit>();
    auto* box = Make<TCheckBox>();
    // Every handler throws the same EConvertError, whatever the sender.
    auto fail = [](TObject*) { throw EConvertError("kaputt"); };
    edit->OnChange = fail;
    box->OnClick = fail;

    // The edit's change comes through Qt even for the program's text, as the platform's
    // notification message does: the application gets the exception, not the caller.
    edit->SetText("x");
    QTest::mouseClick(qt::InputWidgetOf(box), Qt::LeftButton, {}, QPoint(6, 8));
    // Both handlers threw inside Qt's event handling, so their messages arrive in the recorded
    // list, in the order the events happened, instead of at this test.
    EXPECT_EQ(test::RecordedExceptions(), (std::vector<std::string>{"kaputt", "kaputt"}));
    // The user's click still checked the box even though its handler threw.
    EXPECT_TRUE(box->Checked());

    // A program's check calls the handler directly: the caller sees the exception.
    EXPECT_THROW(box->SetChecked(false), EConvertError);
}

// ---- Check box ----------------------------------------------------------------------------

TEST_F(StdCtrlsTest, CheckBoxClicksOnEveryStateChange) {
    auto* box = Make<TCheckBox>();
    // The caption goes to Qt unchanged, ampersand included.
    box->SetCaption("Show &Trailing days");
    auto* qbox = static_cast<QCheckBox*>(qt::InputWidgetOf(box));
    EXPECT_EQ(qbox->text(), "Show &Trailing days");
    TEventLog log;
    box->OnClick = log.Handler();

    // Each step holds one action, the state it must leave, and the running total of clicks
    // expected after it.
    struct Step {
        const char* what;
        std::function<void()> act;
        TCheckBoxState state;
        int clicks;
    };
    using enum TCheckBoxState;
    const Step steps[] = {
        {"program checks", [&] { box->SetChecked(true); }, cbChecked, 1},
        {"program checks again", [&] { box->SetChecked(true); }, cbChecked, 1},
        {"user clicks", [&] { QTest::mouseClick(qbox, Qt::LeftButton, {}, QPoint(6, 8)); },
         cbUnchecked, 2},
        {"user presses space",
         [&] {
             qbox->setFocus();
             QTest::keyClick(qbox, Qt::Key_Space);
         },
         cbChecked, 3},
        {"program grays", [&] { box->SetState(cbGrayed); }, cbGrayed, 4},
        {"user clicks grayed", [&] { qbox->click(); }, cbUnchecked, 5},
        {"program unchecks unchecked", [&] { box->SetChecked(false); }, cbUnchecked, 5},
    };
    // Setting a state the box already has fires nothing, and every other change, by program or
    // user, fires once. With AllowGrayed left unset, a click on a grayed box goes to unchecked.
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(box->State(), step.state) << step.what;
        EXPECT_EQ(log.Count(), step.clicks) << step.what;
        // The Qt box must show the same state: checked, partly checked for grayed, otherwise
        // unchecked.
        Qt::CheckState shown = qbox->checkState();
        EXPECT_EQ(shown, step.state == cbChecked  ? Qt::Checked
                         : step.state == cbGrayed ? Qt::PartiallyChecked
                                                  : Qt::Unchecked)
            << step.what;
    }
    for (TObject* sender : log.Senders) EXPECT_EQ(sender, box);
}

TEST_F(StdCtrlsTest, UserClicksPassThroughGrayedOnlyWhenAllowed) {
    auto* box = Make<TCheckBox>();
    auto* qbox = static_cast<QCheckBox*>(qt::InputWidgetOf(box));
    using enum TCheckBoxState;
    std::vector<TCheckBoxState> seen;
    // The handler records State, so it shows the state the click has already set.
    box->OnClick = [&](TObject*) { seen.push_back(box->State()); };
    box->SetAllowGrayed(true);
    // With AllowGrayed, three clicks from unchecked walk through checked and grayed and back to
    // unchecked.
    for (int i = 0; i < 3; ++i) qbox->click();
    EXPECT_EQ(seen, (std::vector<TCheckBoxState>{cbChecked, cbGrayed, cbUnchecked}));
}

// ---- Radio buttons ------------------------------------------------------------------------

TEST_F(StdCtrlsTest, CheckingARadioButtonUnchecksItsSiblingsAndClicksOnlyIt) {
    auto* group = Make<TGroupBox>();
    auto* month = Make<TRadioButton>(group);
    auto* year = Make<TRadioButton>(group);
    auto* third = Make<TRadioButton>(group);
    // This button is on the form, not in the group.
    auto* elsewhere = Make<TRadioButton>();  // another parent: another group
    elsewhere->SetChecked(true);
    TEventLog log;
    for (TRadioButton* r : {month, year, third, elsewhere}) r->OnClick = log.Handler();
    auto qradio = [](TRadioButton* r) { return static_cast<QRadioButton*>(qt::InputWidgetOf(r)); };

    // Checking month fires for month alone.
    month->SetChecked(true);
    EXPECT_EQ(log.Senders, std::vector<TObject*>{month});

    // Checking year unchecks month, both in the control and in its Qt button, without firing for
    // month.
    year->SetChecked(true);  // by the program, as the demo's UpdateOnViewChange does
    EXPECT_EQ(log.Senders, (std::vector<TObject*>{month, year}));
    EXPECT_FALSE(month->Checked());
    EXPECT_FALSE(qradio(month)->isChecked());
    EXPECT_TRUE(qradio(year)->isChecked());

    year->SetChecked(true);  // already checked
    // Neither a program check nor a click on the already checked button fires again, so the count
    // stays at 2.
    QTest::mouseClick(qradio(year), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(log.Count(), 2);
    EXPECT_TRUE(year->Checked());
    EXPECT_TRUE(qradio(year)->isChecked());

    // A user click checks third and unchecks year, firing only for third.
    QTest::mouseClick(qradio(third), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(log.Senders, (std::vector<TObject*>{month, year, third}));
    EXPECT_FALSE(year->Checked());
    EXPECT_FALSE(qradio(year)->isChecked());

    third->SetChecked(false);  // unchecking fires nothing
    EXPECT_EQ(log.Count(), 3);
    EXPECT_FALSE(third->Checked());
    // elsewhere has another parent, so third's changes never touched it.
    EXPECT_TRUE(elsewhere->Checked());
}

// The radio buttons of one parent are one stop of the tab order, entered at the checked one
// whichever of them is the tab stop; the arrow keys move the check and the focus inside the
// group, round at the ends and past a disabled button, and click what they check.
TEST_F(StdCtrlsTest, ARadioGroupIsOneTabStopWalkedWithTheArrowKeys) {
    auto* before = Make<TEdit>();
    auto* group = Make<TGroupBox>();
    auto* month = Make<TRadioButton>(group);
    auto* year = Make<TRadioButton>(group);
    auto* week = Make<TRadioButton>(group);
    auto* after = Make<TEdit>();
    auto* alone = Make<TRadioButton>();
    // Tab orders are set at form level first (before, group, after, alone) and then inside the
    // group (month, year, week).
    for (auto [control, order] : {std::pair<TWinControl*, int>{before, 0},
                                  {group, 1},
                                  {after, 2},
                                  {alone, 3},
                                  {month, 0},
                                  {year, 1},
                                  {week, 2}})
        control->SetTabOrder(order);
    // month is the group's tab stop but year holds the check, so Tab enters the group at year.
    month->SetTabStop(true);  // as the demo's form has it
    alone->SetTabStop(true);
    // year is checked before any handler is attached, so this puts nothing in the log.
    year->SetChecked(true);
    TEventLog log;
    for (TRadioButton* r : {month, year, week, alone}) r->OnClick = log.Handler();
    // The form's window is made active so the keys sent to it reach the focused control.
    QApplication::setActiveWindow(qt::WidgetOf(form.get()));
    before->SetFocus();
    test::Settle();
    QWindow* window = qt::WidgetOf(form.get())->windowHandle();
    // press sends a key to the form's window, checks that the active control really has the focus,
    // and returns that control.
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window, key, modifiers);
        EXPECT_TRUE(form->ActiveControl()->Focused()) << form->ActiveControl()->Name();
        return form->ActiveControl();
    };

    // From before, Tab goes into the group at the checked year and then out to after, and
    // Shift+Tab comes back to year. Moving the focus this way fires no click.
    EXPECT_EQ(press(Qt::Key_Tab), year);
    EXPECT_EQ(press(Qt::Key_Tab), after);
    EXPECT_EQ(press(Qt::Key_Tab, Qt::ShiftModifier), year);
    EXPECT_EQ(log.Count(), 0);

    // Right moves on to week and checks it, Down wraps from week to month, Up wraps back to week,
    // and Left goes to year. Each move clicks the button it checks.
    EXPECT_EQ(press(Qt::Key_Right), week);
    EXPECT_TRUE(week->Checked());
    EXPECT_FALSE(year->Checked());
    EXPECT_EQ(press(Qt::Key_Down), month);
    EXPECT_EQ(press(Qt::Key_Up), week);
    EXPECT_EQ(press(Qt::Key_Left), year);
    EXPECT_EQ(log.Senders, (std::vector<TObject*>{week, month, week, year}));
    week->SetEnabled(false);
    // With week disabled, Right from year skips it and lands on month.
    EXPECT_EQ(press(Qt::Key_Right), month);
    {
        test::RightToLeftLayout mirrored;
        EXPECT_EQ(press(Qt::Key_Left), year);
    }
    EXPECT_TRUE(year->Checked());
    EXPECT_FALSE(month->Checked());

    // Shift+Tab leaves the group for before, the first stop, and then wraps round to alone, the
    // last.
    EXPECT_EQ(press(Qt::Key_Tab, Qt::ShiftModifier), before);
    EXPECT_EQ(press(Qt::Key_Tab, Qt::ShiftModifier), alone);
    // A button alone in its group keeps the focus and its check.
    EXPECT_EQ(press(Qt::Key_Down), alone);
    // There are six clicks: week, month, week and year, then month and year after week was
    // disabled.
    EXPECT_EQ(log.Count(), 6);
}

// ---- Group box ----------------------------------------------------------------------------

TEST_F(StdCtrlsTest, GroupBoxHoldsItsChildrenInsideIt) {
    auto* group = Make<TGroupBox>();
    // The group's bounds are relative to the form; those of the label and the combo box are
    // relative to the group's client area.
    group->SetBounds(16, 48, 345, 137);
    group->SetCaption("Color attributes");
    auto* label = Make<TLabel>(group);
    label->SetBounds(16, 24, 41, 13);
    auto* combo = Make<TComboBox>(group);
    combo->SetBounds(96, 16, 217, 21);
    auto* aligned = Make<TPanel>(group);
    aligned->SetAlign(TAlign::alClient);
    test::Settle();

    EXPECT_EQ(qt::WidgetOf(combo)->parentWidget(), qt::WidgetOf(group));
    EXPECT_EQ(qt::WidgetOf(label)->parentWidget(), qt::WidgetOf(group));
    TPoint origin = group->ClientToScreen(TPoint{0, 0});
    TPoint at = combo->ClientToScreen(TPoint{0, 0});
    // The combo box's client origin lies exactly 96, 16 from the group's.
    EXPECT_EQ(at, (TPoint{origin.X + 96, origin.Y + 16}));

    // Aligned children keep clear of the caption and the frame.
    EXPECT_GT(aligned->Top(), 1);
    // One pixel of frame is left on the left, right and bottom; at the top the caption takes more
    // than that.
    EXPECT_EQ(aligned->Left(), 1);
    EXPECT_EQ(aligned->Left() + aligned->Width(), group->Width() - 1);
    EXPECT_EQ(aligned->Top() + aligned->Height(), group->Height() - 1);
}

TEST_F(StdCtrlsTest, GroupBoxCaptionSitsOnTheFrameLineAboveTheChildren) {
    auto* group = Make<TGroupBox>();
    group->SetBounds(16, 48, 345, 137);
    group->SetCaption("Color attributes");
    auto* combo = Make<TComboBox>(group);
    combo->SetBounds(96, 16, 217, 21);
    test::Settle();
    // h is the height of one line of the group's text.
    const int h = group->Canvas()->TextHeight("0");
    const QImage shot = test::Grab(group);
    // This pixel, right of the combo box and below the frame line, is taken as the background.
    const TColor background = test::PixelAt(shot, 340, 60);
    // Right of the caption and of the combo box, the first row that is not background is
    // the frame's top line.
    auto firstLine = [&](int x) {
        // firstLine scans column x from the top for the first pixel that differs from the
        // background.
        for (int y = 0; y < shot.height(); ++y)
            if (test::PixelAt(shot, x, y) != background) return y;
        return -1;
    };
    // The frame line lies at row h/2 - 1, through the middle of the caption's height, at both ends
    // of the group.
    EXPECT_EQ(firstLine(330), h / 2 - 1);
    EXPECT_EQ(firstLine(4), h / 2 - 1);
    EXPECT_LT(h / 2 - 1, 16);  // above the combo box
    // The caption covers the line where it lies on it.
    const int captionX = TCustomGroupBox::CaptionIndent + 2;
    bool lineUnderCaption = true;
    for (int x = captionX; x < captionX + group->Canvas()->TextWidth("Color"); ++x)
        lineUnderCaption &= test::PixelAt(shot, x, h / 2 - 1) != background;
    EXPECT_FALSE(lineUnderCaption);
    // The combo box's Qt widget sits at 96, 16 inside the group's widget, below the line.
    EXPECT_EQ(qt::WidgetOf(combo)->geometry().topLeft(), QPoint(96, 16));
}

// Check boxes and radio buttons show their parent's colour around the box and the text.
TEST_F(StdCtrlsTest, ButtonsShowTheColourOfTheirParent) {
    auto* group = Make<TGroupBox>();
    group->SetBounds(8, 8, 353, 60);
    group->SetColor(RGB(0xE0, 0xD0, 0x40));
    auto* box = Make<TCheckBox>(group);
    box->SetBounds(16, 20, 117, 17);
    auto* radio = Make<TRadioButton>(group);
    radio->SetBounds(188, 20, 97, 17);
    test::Settle();
    const QImage shot = test::Grab(group);
    // This pixel is in the group but away from both buttons; the form's own grab, at the group's
    // offset of 8, 8, must show the same colour.
    const TColor inside = test::PixelAt(shot, 150, 45);
    EXPECT_EQ(inside, test::PixelAt(test::Grab(form.get()), 8 + 150, 8 + 45));
    // Points just inside the right end of the check box and of the radio button, and on the check
    // box's top row, must show the group's colour too.
    for (QPoint p : {QPoint(16 + 115, 20 + 8), QPoint(188 + 95, 20 + 8), QPoint(16 + 60, 20)})
        EXPECT_EQ(test::PixelAt(shot, p.x(), p.y()), inside) << p.x() << "," << p.y();
}

// ---- Combo box ----------------------------------------------------------------------------

class ComboBoxTest : public StdCtrlsTest {
protected:
    // Every combo test starts from a drop-down list of three items with nothing chosen, and logs
    // OnClick and OnChange separately.
    void SetUp() override {
        StdCtrlsTest::SetUp();
        combo = Make<TComboBox>();
        combo->SetStyle(TComboBoxStyle::csDropDownList);
        for (const char* item : {"Hintergrund", "Standardtext", "Titel Hintergrund"})
            combo->Items()->Add(item);
        combo->OnClick = clicks.Handler();
        combo->OnChange = changes.Handler();
        qcombo = static_cast<QComboBox*>(qt::InputWidgetOf(combo));
    }
    TComboBox* combo = nullptr;
    QComboBox* qcombo = nullptr;
    TEventLog clicks, changes;
};

TEST_F(ComboBoxTest, ProgramChoicesFireNothing) {
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(qcombo->currentIndex(), -1);
    combo->SetItemIndex(2);
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(combo->Text(), "Titel Hintergrund");
    // An index past either end is ignored, and the choice stays at 2.
    for (int bad : {3, -2}) {
        combo->SetItemIndex(bad);
        EXPECT_EQ(combo->ItemIndex(), 2) << bad;
    }
    // SetText picks the item that matches regardless of case, so "standardtext" chooses item 1.
    combo->SetText("standardtext");
    EXPECT_EQ(combo->ItemIndex(), 1);
    combo->SetItemIndex(-1);
    EXPECT_EQ(qcombo->currentIndex(), -1);
    // None of these program choices fired either event.
    EXPECT_EQ(clicks.Count() + changes.Count(), 0);
}

TEST_F(ComboBoxTest, UserPickClicksOnceThenChanges) {
    std::vector<std::string> order;
    // The click handler sees ItemIndex already set to the new choice.
    combo->OnClick = [&](TObject* s) {
        EXPECT_EQ(s, combo);
        order.push_back("click " + IntToStr(combo->ItemIndex()));
    };
    combo->OnChange = [&](TObject*) { order.push_back("change"); };
    qcombo->setFocus();
    // Down on the closed list with nothing chosen picks item 0, firing click before change.
    QTest::keyClick(qcombo, Qt::Key_Down);
    EXPECT_EQ(order, (std::vector<std::string>{"click 0", "change"}));

    // From the open list, also the item that is chosen already.
    for (int row : {2, 2}) {
        // Row 2 is picked twice, and the second pick, of the item already chosen, still fires
        // click and change.
        combo->SetDroppedDown(true);
        QAbstractItemView* view = qcombo->view();
        QRect r = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        test::Settle();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"click 0", "change", "click 2", "change", "click 2",
                                               "change"}));
    // Picking an item closes the list.
    EXPECT_FALSE(combo->DroppedDown());
}

TEST_F(ComboBoxTest, TheListShowsItemsOfItemHeight) {
    for (int height : {13, 24}) {
        combo->SetItemHeight(height);
        combo->SetDroppedDown(true);
        test::Settle();
        QAbstractItemView* view = qcombo->view();
        // Each row is exactly ItemHeight tall, and row 2 starts at 2 × ItemHeight, so the rows
        // start at the top with no gap between them.
        EXPECT_EQ(view->visualRect(view->model()->index(1, 0)).height(), height);
        EXPECT_EQ(view->visualRect(view->model()->index(2, 0)).top(), 2 * height);
        combo->SetDroppedDown(false);
    }
}

TEST_F(ComboBoxTest, ItemChangesKeepTheChoiceWhileItExists) {
    // Adding items, or deleting items after the chosen one, leaves ItemIndex alone; deleting the
    // chosen item itself sets it to -1.
    combo->SetItemIndex(1);
    combo->Items()->Add("Titel Text");
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(qcombo->count(), 4);
    combo->Items()->Delete(3);
    combo->Items()->Delete(2);
    EXPECT_EQ(combo->ItemIndex(), 1);
    combo->Items()->Delete(1);
    EXPECT_EQ(combo->ItemIndex(), -1);
    combo->Items()->Clear();
    EXPECT_EQ(qcombo->count(), 0);
    // Reading a string from the empty list throws.
    EXPECT_THROW(combo->Items()->Strings(0), EStringListError);
    // No change to the items fired an event.
    EXPECT_EQ(clicks.Count() + changes.Count(), 0);
}

TEST_F(ComboBoxTest, EditableStylesChangeOnTypingOnly) {
    combo->SetStyle(TComboBoxStyle::csDropDown);
    ASSERT_TRUE(qcombo->isEditable());
    // In the editable style, program text need not match an item and fires no change.
    combo->SetText("Fly by ");
    EXPECT_EQ(combo->Text(), "Fly by ");
    EXPECT_EQ(changes.Count(), 0);
    qcombo->setFocus();
    QTest::keyClicks(qcombo, "x");
    // Typing fires OnChange only; OnClick comes from picking an item.
    EXPECT_EQ(changes.Count(), 1);
    EXPECT_EQ(clicks.Count(), 0);
    combo->Items()->Add("more");  // the typed text stays
    // The x was typed after the program's text, and adding an item does not reset it.
    EXPECT_EQ(combo->Text(), "Fly by x");
}

TEST_F(ComboBoxTest, Ctl3DOffDrawsFlat) {
    // The 3-D default shows a Qt frame; turning Ctl3D off removes it.
    EXPECT_TRUE(qcombo->hasFrame());
    combo->SetCtl3D(false);
    EXPECT_FALSE(qcombo->hasFrame());
    EXPECT_FALSE(combo->Ctl3D());
}

// ---- Every control ------------------------------------------------------------------------

TEST_F(StdCtrlsTest, WidgetsFollowEnabledVisibleFontAndColour) {
    form->Font()->SetName("DejaVu Sans");  // installed: no substitute with a size of its own
    // A negative Height is the pixel size, so every Qt widget below gets a pixel size of 15 from
    // the form's font.
    form->Font()->SetHeight(-15);
    std::vector<TControl*> controls = {Make<TEdit>(), Make<TCheckBox>(), Make<TRadioButton>(),
                                       Make<TComboBox>(), Make<TSpeedButton>()};
    // For each kind of control, its font, font colour, bounds, enabled state and visibility must
    // reach its Qt input widget.
    for (TControl* c : controls) {
        QWidget* w = qt::InputWidgetOf(c);
        ASSERT_NE(w, nullptr) << c->ClassName();
        EXPECT_EQ(w->font().pixelSize(), 15) << c->ClassName();
        // The red font colour becomes the Text colour of the active palette.
        c->Font()->SetColor(clRed);
        EXPECT_EQ(w->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0))
            << c->ClassName();
        c->SetBounds(3, 4, 70, 30);
        // The outer Qt widget takes the bounds, and the input widget fills it from 0, 0.
        EXPECT_EQ(qt::WidgetOf(c)->geometry(), QRect(3, 4, 70, 30)) << c->ClassName();
        EXPECT_EQ(w->geometry(), QRect(0, 0, 70, 30)) << c->ClassName();
        c->SetEnabled(false);
        EXPECT_FALSE(w->isEnabled()) << c->ClassName();
        c->SetVisible(false);
        EXPECT_FALSE(w->isVisible()) << c->ClassName();
    }
    auto* edit = static_cast<TEdit*>(controls[0]);
    // The edit's own colour becomes the palette's Base colour, the background behind the text.
    edit->SetColor(clYellow);
    EXPECT_EQ(qt::InputWidgetOf(edit)->palette().color(QPalette::Active, QPalette::Base),
              QColor(255, 255, 0));
}

TEST_F(StdCtrlsTest, FocusAndKeysReachTheControl) {
    auto* edit = Make<TEdit>();
    auto* other = Make<TEdit>();
    std::vector<std::string> seen;
    edit->OnEnter = [&](TObject*) { seen.push_back("enter"); };
    edit->OnExit = [&](TObject*) { seen.push_back("exit"); };
    edit->OnKeyDown = [&](TObject*, std::uint16_t& key, TShiftState) {
        seen.push_back("key " + IntToStr(key));
    };
    // The form's window is activated so SetFocus can give the edit real focus.
    qt::WidgetOf(form.get())->activateWindow();
    edit->SetFocus();
    test::Settle();
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(form->ActiveControl(), edit);
    QTest::keyClick(qt::InputWidgetOf(edit), Qt::Key_Return);
    other->SetFocus();
    test::Settle();
    // Return arrives as key 13 between entering and leaving, and moving the focus to other fires
    // OnExit.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "key 13", "exit"}));

    // A focused control that goes away hands the focus to nobody, so nobody hears of it.
    delete other;
    test::Settle();
    // Deleting other added nothing to seen, and the form's ActiveControl was cleared instead of
    // being left on the deleted control.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(form->ActiveControl(), nullptr);
}

// ---- Form files ---------------------------------------------------------------------------

TEST_F(FormFileTest, ReadsTheControlsWithoutFiringEvents) {
    // ReadComponent fills this TStdForm from StdFormText, and its handlers are bound while
    // reading, yet no event fires during it.
    TStdForm form(nullptr);
    ReadComponent(StdFormText, form);
    EXPECT_EQ(form.Changes, 0);
    EXPECT_EQ(form.Clicks, 0);

    ASSERT_NE(form.editCaption, nullptr);
    EXPECT_EQ(form.editCaption->Text(), "Select month");
    EXPECT_EQ(form.editCaption->TabOrder(), 1);
    // After reading, a program change fires OnChange as usual.
    form.editCaption->SetText("Select");
    EXPECT_EQ(form.Changes, 1);

    TComboBox* combo = form.cboColorItems;
    ASSERT_NE(combo, nullptr);
    // The form file sets the combo box's items, choice, style, Ctl3D, item height and font, and
    // the bold font reaches the Qt widget.
    EXPECT_EQ(combo->Items()->Items(),
              (std::vector<String>{"Hintergrund", "Standardtext", "Fly by "}));
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->Style(), TComboBoxStyle::csDropDownList);
    EXPECT_FALSE(combo->Ctl3D());
    EXPECT_EQ(combo->ItemHeight(), 13);
    EXPECT_EQ(combo->Font()->Name(), "Arial");
    EXPECT_EQ(combo->Font()->Height(), -13);
    EXPECT_EQ(combo->Font()->Color(), clRed);
    EXPECT_FALSE(combo->ParentFont());
    EXPECT_TRUE(qt::InputWidgetOf(combo)->font().bold());
    // The combo box sits in GroupBox1, not straight on the page.
    EXPECT_EQ(combo->Parent()->Name(), "GroupBox1");

    EXPECT_TRUE(form.rbMonthView->Checked());
    EXPECT_TRUE(form.rbMonthView->TabStop());
    // The control is found by the name the form file gave it; the cast relies on the class the
    // file names.
    auto* chk = static_cast<TCheckBox*>(form.FindComponent("chkWeekNo"));
    EXPECT_EQ(chk->State(), TCheckBoxState::cbGrayed);

    TPageControl* pages = form.PageControl1;
    ASSERT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(pages->ActivePage()->Name(), "tsOptions");
    EXPECT_FALSE(pages->Enabled());
    // The page control is disabled in the file, and a control on one of its pages is disabled with
    // it in Qt.
    EXPECT_FALSE(qt::InputWidgetOf(combo)->isEnabled());  // disabled with the page control

    auto* button = static_cast<TSpeedButton*>(form.FindComponent("btnCreate"));
    EXPECT_EQ(button->NumGlyphs(), 2);
    EXPECT_EQ(button->Hint(), "Create Calendar");
    EXPECT_EQ(static_cast<TBevel*>(form.FindComponent("Bevel1"))->Style(), TBevelStyle::bsRaised);
    EXPECT_EQ(static_cast<TColorDialog*>(form.FindComponent("ColorDialog1"))->Color(), clBlue);

    // Events were bound all the same.
    combo->OnClick(combo);
    EXPECT_EQ(form.Clicks, 1);
}

// Tab visits each parent's children by TabOrder (the colour page: the group box with the
// element list before the caption edit); the page control is one stop.
TEST_F(FormFileTest, TabFollowsTheTabOrderOfTheForm) {
    // The page control is disabled in the file, so it is enabled and set to page 0 before the form
    // is shown and Tab is pressed from it.
    TStdForm form(nullptr);
    ReadComponent(StdFormText, form);
    form.PageControl1->SetEnabled(true);
    form.PageControl1->SetActivePageIndex(0);
    form.SetBounds(0, 0, 700, 350);
    form.Show();
    QApplication::setActiveWindow(qt::WidgetOf(&form));
    test::Settle();
    form.PageControl1->SetFocus();
    QWindow* window = qt::WidgetOf(&form)->windowHandle();
    // visit presses Tab three times, with the given modifiers, from the current focus and returns
    // the active control's name after each press.
    auto visit = [&](Qt::KeyboardModifiers modifiers) {
        std::vector<String> names;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(window, Qt::Key_Tab, modifiers);
            names.push_back(form.ActiveControl()->Name());
            EXPECT_TRUE(form.ActiveControl()->Focused()) << names.back();
        }
        return names;
    };
    // Tab visits the combo box, whose group box comes before the edit in tab order, then the edit,
    // and then returns to the page control; Shift+Tab walks the same round backwards.
    EXPECT_EQ(visit({}), (std::vector<String>{"cboColorItems", "editCaption", "PageControl1"}));
    EXPECT_EQ(visit(Qt::ShiftModifier),
              (std::vector<String>{"editCaption", "cboColorItems", "PageControl1"}));
}

}  // namespace
