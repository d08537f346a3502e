// SPDX-License-Identifier: MIT
// The date field's rules on the headless widget set: committing typed text, the invalid state,
// stepping, the range, an empty field, the drop-down's commit and cancel paths, placing the
// pop-up, and form files. Real keys and clicks are in DateEditQtTest.cpp.
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "wyntra/calendar/WyDateEdit.h"
#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/classes/FormWriter.h"
#include "wyntra/vcl/controls/PopupWindow.h"

#include "CalendarTestSupport.h"
#include "support/PublishedListing.h"

using namespace wy;
using namespace wy::test;
using vcl::TDateTime;

namespace {

// Today is 15 June 2001; the C locale writes "15 Jun 2001".
class DateEditTest : public CalendarFixture {
protected:
    void SetUp() override {
        CalendarFixture::SetUp();
        Edit = new TWyDateEdit(Form);
        Edit->SetName("DateEdit1");
        Edit->SetParent(Form);
        Edit->SetBounds(10, 10, 140, 22);
        Edit->OnChange = Changes.Handler();
        Edit->OnInvalidDate = [this](vcl::TObject*, const String& text) {
            Invalid.push_back(text);
        };
        vcl::test::Settle();
    }

    // Types text into the field and presses a key there, as the backend hands them on.
    void Type(const String& text) { Edit->Edit()->SetText(text); }
    void Press(std::uint16_t key, vcl::TShiftState shift = {}) {
        Edit->Edit()->HandleKeyDown(key, shift);
    }
    void Enter(const String& text) {
        Type(text);
        Press(vcl::VK_RETURN);
    }
    // Presses and releases the mouse on the day of the pop-up's calendar.
    void ClickDay(TDateTime day) {
        TCalendarGrid* grid = Edit->Calendar()->Grid();
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 8; ++col) {
                const TTypeOfCell type = grid->GetCellType(col, row);
                if ((type != TTypeOfCell::tcDay && type != TTypeOfCell::tcTrailingDay) ||
                    grid->CellToDate(col, row) != day)
                    continue;
                const vcl::TRect r = grid->CellRect(col, row);
                const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
                grid->HandleMouseDown(vcl::TMouseButton::mbLeft, {}, x, y, false);
                grid->HandleMouseUp(vcl::TMouseButton::mbLeft, {}, x, y);
                return;
            }
        ADD_FAILURE() << "no cell shows the day";
    }

    TWyDateEdit* Edit = nullptr;
    EventCounter Changes;
    std::vector<String> Invalid;
};

}  // namespace

TEST_F(DateEditTest, StartsOnTodayInTheLocalesShortFormWithAFourDigitYear) {
    EXPECT_EQ(Edit->Date(), Today);
    EXPECT_FALSE(Edit->IsEmpty());
    EXPECT_EQ(Edit->Text(), "15 Jun 2001");
    Edit->SetDateFormat("dd.mm.yy");
    EXPECT_EQ(Edit->Text(), "15.06.01");
    EXPECT_EQ(Changes.Count, 0);
}

// Each committed change fires OnChange once; a commit that changes nothing fires nothing.
TEST_F(DateEditTest, CommitsOnEnterAndWhenTheFocusLeaves) {
    Enter("24.12.2001");
    EXPECT_EQ(Edit->Date(), Ymd(2001, 12, 24));
    EXPECT_EQ(Edit->Text(), "24 Dec 2001");  // shown in the field's format once committed
    EXPECT_EQ(Changes.Count, 1);
    Press(vcl::VK_RETURN);
    Enter("2001-12-24");
    EXPECT_EQ(Changes.Count, 1);

    Type("1 Jan 2002");
    EXPECT_EQ(Changes.Count, 1);  // typing alone commits nothing
    Edit->Edit()->HandleFocusChange(false);
    EXPECT_EQ(Edit->Date(), Ymd(2002, 1, 1));
    EXPECT_EQ(Changes.Count, 2);
}

// Text that is no date of the range stays as typed, shows as invalid, is reported once, and
// leaves the date as it was; the next good commit clears the state.
TEST_F(DateEditTest, InvalidTextIsKeptAndReportedAndTheDateStays) {
    Edit->SetDateRange(Ymd(2001, 1, 1), Ymd(2001, 12, 31));
    for (const char* text : {"31.02.2001", "tomorrow", "1.1.2002", "16.12.10000"}) {
        Enter(text);
        EXPECT_TRUE(Edit->Invalid()) << text;
        EXPECT_EQ(Edit->Text(), text);
        EXPECT_EQ(Edit->Date(), Today) << text;
        EXPECT_EQ(Edit->Edit()->Color(), vcl::clInvalidEntry);
        EXPECT_TRUE(Edit->GetAccessibleStates().Contains(vcl::TAccessibleState::asInvalid));
        EXPECT_EQ(Edit->GetAccessibleValue(), text);
    }
    EXPECT_EQ(Invalid, (std::vector<String>{"31.02.2001", "tomorrow", "1.1.2002", "16.12.10000"}));
    // The same text committed again is not reported again.
    Edit->Edit()->HandleFocusChange(false);
    EXPECT_EQ(Invalid.size(), 4u);
    EXPECT_EQ(Edit->Text(), "16.12.10000");

    Enter("2.3.2001");
    EXPECT_FALSE(Edit->Invalid());
    EXPECT_EQ(Edit->Edit()->Color(), Edit->Color());
    EXPECT_EQ(Edit->Date(), Ymd(2001, 3, 2));
    EXPECT_EQ(Changes.Count, 1);
}

// The shown text is the date: a two-digit year is not read again through today's window.
TEST_F(DateEditTest, TheShownTextKeepsItsDate) {
    Edit->SetDateFormat("dd.mm.yy");
    Edit->SetDate(Ymd(1940, 5, 1));
    Changes.Count = 0;
    EXPECT_EQ(Edit->Text(), "01.05.40");
    Press(vcl::VK_RETURN);
    EXPECT_EQ(Edit->Date(), Ymd(1940, 5, 1));
    EXPECT_EQ(Changes.Count, 0);
}

TEST_F(DateEditTest, EmptyOnlyWhereAllowed) {
    Enter("");
    EXPECT_TRUE(Edit->Invalid());
    EXPECT_EQ(Edit->Date(), Today);

    Edit->SetAllowEmpty(true);
    Enter("  ");
    EXPECT_TRUE(Edit->IsEmpty());
    EXPECT_EQ(Edit->Date(), 0);
    EXPECT_EQ(Edit->Text(), "");
    EXPECT_EQ(Changes.Count, 1);
    Edit->SetDate(Ymd(2001, 7, 1));
    EXPECT_FALSE(Edit->IsEmpty());
    Edit->SetDate(0);
    EXPECT_TRUE(Edit->IsEmpty());
    EXPECT_EQ(Changes.Count, 3);
    // Up on an empty field starts from today.
    Press(vcl::VK_UP);
    EXPECT_EQ(Edit->Date(), Today + 1);
    Edit->SetDate(0);
    // No longer allowed, the field takes today.
    Edit->SetAllowEmpty(false);
    EXPECT_FALSE(Edit->IsEmpty());
    EXPECT_EQ(Edit->Date(), Today);
}

// Up and Down step the part under the cursor, kept in the range; the cursor stays.
TEST_F(DateEditTest, UpAndDownStepThePartUnderTheCursor) {
    Edit->SetDateFormat("dd.mm.yyyy");
    Edit->SetDateRange(Ymd(2000, 1, 31), Ymd(2002, 2, 28));
    Edit->SetDate(Ymd(2001, 1, 31));
    Changes.Count = 0;
    const struct {
        int Cursor;
        std::uint16_t Key;
        TDateTime Date;
    } rows[] = {
        {0, vcl::VK_UP, Ymd(2001, 2, 1)},     // day, into the next month
        {2, vcl::VK_DOWN, Ymd(2001, 1, 31)},  // still the day just after it
        {3, vcl::VK_UP, Ymd(2001, 2, 28)},    // month, shortened to its length
        {5, vcl::VK_DOWN, Ymd(2001, 1, 28)}, {6, vcl::VK_UP, Ymd(2002, 1, 28)},  // year
        {10, vcl::VK_UP, Ymd(2002, 2, 28)},  // a year on lies outside: the range's end
        {0, vcl::VK_UP, Ymd(2002, 2, 28)},   // at the end: nothing
    };
    for (const auto& row : rows) {
        Edit->Edit()->SetSelStart(row.Cursor);
        Press(row.Key);
        EXPECT_EQ(Edit->Date(), row.Date) << row.Cursor;
        EXPECT_EQ(Edit->Edit()->SelStart(), row.Cursor);
    }
    EXPECT_EQ(Changes.Count, 6);
    // Invalid text is not stepped over.
    Type("99.99.2001");
    Press(vcl::VK_UP);
    EXPECT_EQ(Edit->Text(), "99.99.2001");
    EXPECT_EQ(Edit->Date(), Ymd(2002, 2, 28));
}

TEST_F(DateEditTest, TheRangeHoldsTheDate) {
    Edit->SetDate(Ymd(2050, 1, 1));
    EXPECT_EQ(Edit->Date(), Ymd(2050, 1, 1));
    Edit->SetDateRange(Ymd(2001, 1, 1), Ymd(2001, 12, 31));
    EXPECT_EQ(Edit->Date(), Ymd(2001, 12, 31));
    EXPECT_EQ(Changes.Count, 2);
    Edit->SetDate(Ymd(2002, 1, 1));     // outside: ignored
    Edit->SetMinDate(Ymd(2003, 1, 1));  // would cross MaxDate: ignored
    EXPECT_EQ(Edit->Date(), Ymd(2001, 12, 31));
    EXPECT_EQ(Edit->MinDate(), Ymd(2001, 1, 1));
    EXPECT_EQ(Changes.Count, 2);
}

// The pop-up is made once; a click on a day or Enter commits, Escape and a click outside
// leave the date as it was; each opening and closing is told once.
TEST_F(DateEditTest, DropDownCommitAndCancel) {
    EventCounter drops, closes;
    Edit->OnDropDown = drops.Handler();
    Edit->OnCloseUp = closes.Handler();
    Edit->SetWeekNumbers(true);
    Edit->SetStartOfWeek(TDayOfWeek::Monday);

    Press(vcl::VK_DOWN, vcl::TShiftState{vcl::TShiftFlag::ssAlt});
    ASSERT_TRUE(Edit->DroppedDown());
    vcl::TPopupWindow* popup = Edit->Popup();
    TWyCalendar* calendar = Edit->Calendar();
    EXPECT_EQ(calendar->Grid()->SelectedDate(), Today);
    EXPECT_TRUE(calendar->GetOptions().Contains(TCalOption::coShowWeekNumbers));
    EXPECT_EQ(calendar->GetStartOfWeek(), TDayOfWeek::Monday);
    EXPECT_TRUE(Edit->GetAccessibleStates().Contains(vcl::TAccessibleState::asExpanded));
    ClickDay(Ymd(2001, 6, 20));
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_EQ(Edit->Date(), Ymd(2001, 6, 20));
    EXPECT_EQ(Edit->Text(), "20 Jun 2001");
    EXPECT_EQ(Changes.Count, 1);
    EXPECT_TRUE(Edit->GetAccessibleStates().Contains(vcl::TAccessibleState::asCollapsed));

    // Moves inside the pop-up change nothing until Enter.
    Press(vcl::VK_F1 + 3);
    EXPECT_EQ(Edit->Popup(), popup);
    EXPECT_EQ(Edit->Calendar(), calendar);
    calendar->Grid()->HandleKeyDown(vcl::VK_RIGHT, {});
    EXPECT_EQ(Edit->Date(), Ymd(2001, 6, 20));
    calendar->Grid()->HandleKeyDown(vcl::VK_RETURN, {});
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_EQ(Edit->Date(), Ymd(2001, 6, 21));
    EXPECT_EQ(Changes.Count, 2);

    // Escape, and a click outside, close without a change.
    Edit->DropDown();
    calendar->Grid()->HandleKeyDown(vcl::VK_RIGHT, {});
    calendar->Grid()->HandleKeyDown(vcl::VK_ESCAPE, {});
    EXPECT_FALSE(Edit->DroppedDown());
    Edit->DropDown();
    calendar->Grid()->HandleKeyDown(vcl::VK_LEFT, {});
    popup->CloseUp();  // as the window system closes it at a click outside
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_EQ(Edit->Date(), Ymd(2001, 6, 21));
    EXPECT_EQ(Changes.Count, 2);
    EXPECT_EQ(drops.Count, 4);
    EXPECT_EQ(closes.Count, 4);
}

// The button opens and closes the pop-up; it opens on what was typed, and a day outside the
// range cannot be picked.
TEST_F(DateEditTest, ButtonTypedTextAndTheRangeInThePopup) {
    Edit->SetDateRange(Ymd(2001, 6, 10), Ymd(2001, 6, 25));
    Type("12 Jun 2001");
    const vcl::TRect button = Edit->ButtonRect();
    Edit->HandleMouseDown(vcl::TMouseButton::mbLeft, {}, button.Left + 3, button.Top + 3, false);
    ASSERT_TRUE(Edit->DroppedDown());
    EXPECT_EQ(Edit->Date(), Ymd(2001, 6, 12));
    EXPECT_EQ(Edit->Calendar()->Grid()->SelectedDate(), Ymd(2001, 6, 12));
    ClickDay(Ymd(2001, 6, 28));
    EXPECT_TRUE(Edit->DroppedDown());
    EXPECT_EQ(Edit->Calendar()->Grid()->SelectedDate(), Ymd(2001, 6, 12));
    Edit->HandleMouseUp(vcl::TMouseButton::mbLeft, {}, button.Left + 3, button.Top + 3);
    Edit->HandleMouseDown(vcl::TMouseButton::mbLeft, {}, button.Left + 3, button.Top + 3, false);
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_EQ(Edit->Date(), Ymd(2001, 6, 12));
}

// Marks for the drop-down come from the field's handler.
TEST_F(DateEditTest, MarksComeFromTheField) {
    std::vector<TDateTime> asked;
    Edit->OnGetDateMark = [&](vcl::TObject* sender, TDateTime date, TDateMark& mark) {
        EXPECT_EQ(sender, Edit);
        asked.push_back(date);
        mark.Bold = date == Ymd(2001, 6, 24);
    };
    Edit->DropDown();
    vcl::test::Settle();
    EXPECT_NE(std::find(asked.begin(), asked.end(), Ymd(2001, 6, 24)), asked.end());
}

TEST(PlacePopupTest, BelowAboveMirroredAndOnTheScreen) {
    const vcl::TRect screen = vcl::Rect(0, 0, 1000, 700);
    const struct {
        vcl::TRect Anchor;
        bool RightToLeft;
        vcl::TPoint Place;
    } rows[] = {
        {vcl::Bounds(100, 100, 120, 20), false, {100, 120}},  // under, left edges aligned
        {vcl::Bounds(100, 100, 120, 20), true, {20, 120}},    // right edges aligned
        {vcl::Bounds(100, 600, 120, 20), false, {100, 400}},  // above at the screen's bottom
        {vcl::Bounds(950, 100, 40, 20), false, {800, 120}},   // kept inside on the right
        {vcl::Bounds(10, 100, 40, 20), true, {0, 120}},       // and on the left
        {vcl::Bounds(100, 150, 120, 20), false, {100, 170}},  // room neither way: below
    };
    for (const auto& row : rows) {
        const int height = row.Anchor.Top == 150 ? 600 : 200;
        const vcl::TPoint p = vcl::PlacePopup(row.Anchor, 200, height, screen, row.RightToLeft);
        EXPECT_EQ(p.X, row.Place.X) << row.Anchor.Left << "," << row.Anchor.Top;
        EXPECT_EQ(p.Y, std::min(row.Place.Y, 700 - height)) << row.Anchor.Left;
    }
}

TEST_F(DateEditTest, FormFileRoundTrip) {
    RegisterCalendarClasses();
    vcl::TForm original(nullptr);
    original.SetName("Form1");
    auto* edit = new TWyDateEdit(&original);
    edit->SetName("OrderDate");
    edit->SetParent(&original);
    edit->SetAllowEmpty(true);
    edit->SetDateRange(Ymd(2001, 1, 1), Ymd(2001, 12, 31));
    edit->SetDate(Ymd(2001, 3, 4));
    edit->SetDateFormat("dd.mm.yyyy");
    edit->SetWeekNumbers(true);
    edit->SetStartOfWeek(TDayOfWeek::Monday);
    edit->CalendarColors()->SetColorByIndex(ciSelectedColor, vcl::clNavy);
    const std::string text = vcl::WriteComponent(original);
    EXPECT_EQ(text.find("Popup"), std::string::npos);
    EXPECT_EQ(text.find("object Edit"), std::string::npos);

    vcl::TForm copyForm(nullptr);
    vcl::ReadComponent(text, copyForm);
    auto* copy = dynamic_cast<TWyDateEdit*>(copyForm.FindComponent("OrderDate"));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->AllowEmpty());
    EXPECT_EQ(copy->Date(), Ymd(2001, 3, 4));
    EXPECT_EQ(copy->MinDate(), Ymd(2001, 1, 1));
    EXPECT_EQ(copy->MaxDate(), Ymd(2001, 12, 31));
    EXPECT_EQ(copy->Text(), "04.03.2001");
    EXPECT_TRUE(copy->WeekNumbers());
    EXPECT_EQ(copy->StartOfWeek(), TDayOfWeek::Monday);
    EXPECT_EQ(copy->CalendarColors()->SelectedColor(), vcl::clNavy);
    EXPECT_EQ(vcl::WriteComponent(copyForm), text);

    // An empty field comes back empty.
    edit->SetDate(0);
    vcl::TForm emptyForm(nullptr);
    vcl::ReadComponent(vcl::WriteComponent(original), emptyForm);
    EXPECT_TRUE(dynamic_cast<TWyDateEdit*>(emptyForm.FindComponent("OrderDate"))->IsEmpty());
}

TEST(DateEditPublishedProperties, TheFieldPublishesWhatItsListingSays) {
    vcl::test::ExpectPublishedAsListed({&TWyDateEdit::StaticClass()},
                                       WY_TEST_DATA "/published-properties/date-edit.txt");
}

namespace {

// The form of the examples' form file with date fields (examples/forms/DateEdit.dfm).
class TOrderForm : public vcl::TForm {
    VCL_CLASS(TOrderForm, vcl::TForm)

    explicit TOrderForm(vcl::TComponent* owner) : TForm(owner) { InitializeForm(); }

    void OrderDateChange(vcl::TObject*) { ++Changes; }
    void OrderDateInvalid(vcl::TObject*, const String& text) { InvalidText = text; }
    void DueDateGetDateMark(vcl::TObject*, TDateTime date, TDateMark& mark) {
        mark.Bold = date == Ymd(2026, 12, 24);
    }

    TWyDateEdit* OrderDate = nullptr;
    TWyDateEdit* DueDate = nullptr;
    int Changes = 0;
    String InvalidText;
};

const vcl::TClassInfo& TOrderForm::StaticClass() {
    using F = TOrderForm;
    static const vcl::TClassInfo info = vcl::TClassBuilder<F>("TOrderForm")
                                            .Field("OrderDate", &F::OrderDate)
                                            .Field("DueDate", &F::DueDate)
                                            .Method("OrderDateChange", &F::OrderDateChange)
                                            .Method("OrderDateInvalid", &F::OrderDateInvalid)
                                            .Method("DueDateGetDateMark", &F::DueDateGetDateMark)
                                            .Build();
    return info;
}

std::string ReadFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

// The example reads as an application reads its forms, its events bound to the form's
// handlers, and writes back as it was.
TEST_F(DateEditTest, TheExampleFormFileReadsAndWritesBack) {
    RegisterCalendarClasses();
    const std::string text = ReadFile(WY_DATE_EDIT_FORM);
    vcl::RegisterFormDescription("TOrderForm", text);
    TOrderForm form(nullptr);
    ASSERT_NE(form.OrderDate, nullptr);
    ASSERT_NE(form.DueDate, nullptr);
    EXPECT_EQ(form.OrderDate->Date(), Ymd(2026, 12, 16));
    EXPECT_TRUE(form.OrderDate->WeekNumbers());
    EXPECT_EQ(form.OrderDate->CalendarColors()->SelectedColor(), vcl::clNavy);
    EXPECT_TRUE(form.DueDate->IsEmpty());
    EXPECT_EQ(form.DueDate->MinDate(), Ymd(2026, 1, 1));
    EXPECT_EQ(form.DueDate->DisplayFormat(), "yyyy-mm-dd");
    EXPECT_EQ(form.Changes, 0);  // reading fires nothing

    form.OrderDate->Edit()->SetText("kein Datum");
    form.OrderDate->Commit();
    EXPECT_EQ(form.InvalidText, "kein Datum");
    form.DueDate->Edit()->SetText("2026-12-20");
    form.DueDate->Commit();
    EXPECT_EQ(form.DueDate->Date(), Ymd(2026, 12, 20));
    form.DueDate->DropDown();
    TDateMark mark;
    form.DueDate->Calendar()->OnGetDateMark(nullptr, Ymd(2026, 12, 24), mark);
    EXPECT_TRUE(mark.Bold);
    form.DueDate->CloseUp(false);
    form.DueDate->SetDate(0);
    form.OrderDate->SetDate(Ymd(2026, 12, 16));
    EXPECT_EQ(vcl::WriteComponent(form), text);
}

// Without its drop-down the field has no button and no key opens one.
TEST_F(DateEditTest, WithoutTheDropDownNoButtonOpensIt) {
    Edit->SetDropDownEnabled(false);
    EXPECT_TRUE(Edit->ButtonRect().IsEmpty());
    EXPECT_EQ(Edit->Edit()->Left() + Edit->Edit()->Width(), Edit->ClientWidth() - 2);
    Press(vcl::VK_F1 + 3);
    Press(vcl::VK_DOWN, vcl::TShiftState{vcl::TShiftFlag::ssAlt});
    Edit->DropDown();
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_EQ(Edit->Popup(), nullptr);
}
