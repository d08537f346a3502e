// SPDX-License-Identifier: MIT
// The allowed range of the selected date (MinDate, MaxDate): setters, steps, keys, clicks and
// held arrows stop at it; the arrows show disabled; days outside paint as trailing days; the
// bounds stream.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/classes/FormWriter.h"

#include "CalendarTestSupport.h"

using namespace wy;
using namespace wy::test;
using vcl::TDateTime;

namespace {

constexpr const char* EncodeFailure = "Ungültiges Argument für Datumskodierung";

class CalendarRangeTest : public CalendarFixture {
protected:
    TWyCalendar* NewCalendar(TCalendarView view, TDateTime date, TDateTime min, TDateTime max) {
        auto* c = new TWyCalendar(Form);
        c->SetParent(Form);
        c->SetViewStyle(view);
        c->Grid()->SetSelectedDate(date);
        c->SetMinDate(min);
        c->SetMaxDate(max);
        c->OnChange = Changes.Handler();
        vcl::test::Settle();
        return c;
    }
    // The cell that shows a date in the month view (a day of the shown month or a trailing one).
    static vcl::TGridCoord CellOf(TCalendarGrid* g, TDateTime date) {
        for (int row = 1; row < g->RowCount(); ++row)
            for (int col = 0; col < g->ColCount(); ++col) {
                const TTypeOfCell type = g->GetCellType(col, row);
                if ((type == TTypeOfCell::tcDay || type == TTypeOfCell::tcTrailingDay) &&
                    g->CellToDate(col, row) == date)
                    return {col, row};
            }
        ADD_FAILURE() << "no cell shows serial " << date;
        return {0, 0};
    }
    static QPoint CellMiddle(TCalendarGrid* g, TDateTime date) {
        const vcl::TGridCoord cell = CellOf(g, date);
        const vcl::TRect r = g->CellRect(cell.X, cell.Y);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    static QPoint MonthMiddle(TCalendarGrid* g, int month) {
        const vcl::TRect r = g->CellRect((month - 1) % 4, (month - 1) / 4 + 1);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    static QPoint Middle(vcl::TControl* c) { return QPoint(c->Width() / 2, c->Height() / 2); }

    EventCounter Changes;
};

}  // namespace

// ---- Setters and steps ---------------------------------------------------------------------

// Each row starts from a date inside 10 March .. 20 May 2021 (or the row's own range); a step
// the range refuses changes nothing, fires nothing and raises nothing, while the encoder's own
// ends still raise.
TEST_F(CalendarRangeTest, SettersAndStepsStopAtTheRange) {
    using Act = std::function<void(TWyCalendar*)>;
    struct Case {
        const char* Name;
        TCalendarView View;
        TDateTime From, Min, Max;
        Act Do;
        TDateTime Expected;
        int ExpectedChanges;
        bool Raises = false;
    };
    const TDateTime min = Ymd(2021, 3, 10), max = Ymd(2021, 5, 20);
    const auto month = TCalendarView::cvMonthView, year = TCalendarView::cvYearView;
    const Case cases[] = {
        {"whole date below", month, Ymd(2021, 4, 15), min, max,
         [](TWyCalendar* c) { c->Grid()->SetSelectedDate(Ymd(2021, 3, 9)); }, Ymd(2021, 4, 15), 0},
        {"whole date inside", month, Ymd(2021, 4, 15), min, max,
         [](TWyCalendar* c) { c->Grid()->SetSelectedDate(Ymd(2021, 3, 10)); }, Ymd(2021, 3, 10), 1},
        {"day below", month, Ymd(2021, 3, 15), min, max, [](TWyCalendar* c) { c->SetDay(9); },
         Ymd(2021, 3, 15), 0},
        {"month above", month, Ymd(2021, 4, 15), min, max, [](TWyCalendar* c) { c->SetMonth(6); },
         Ymd(2021, 4, 15), 0},
        {"year above", month, Ymd(2021, 4, 15), min, max, [](TWyCalendar* c) { c->SetYear(2022); },
         Ymd(2021, 4, 15), 0},
        {"a month the encoder refuses still raises", month, Ymd(2021, 3, 31), min, max,
         [](TWyCalendar* c) { c->SetMonth(2); }, Ymd(2021, 3, 31), 0, true},
        {"month step into a month partly inside", month, Ymd(2021, 4, 25), min, max,
         [](TWyCalendar* c) { c->StepForwardMonth(); }, Ymd(2021, 5, 20), 1},
        {"month step back, partly inside", month, Ymd(2021, 4, 5), min, max,
         [](TWyCalendar* c) { c->StepBackMonth(); }, Ymd(2021, 3, 10), 1},
        {"month step into a month wholly outside", month, Ymd(2021, 5, 15), min, max,
         [](TWyCalendar* c) { c->StepForwardMonth(); }, Ymd(2021, 5, 15), 0},
        {"month step before 0001 still raises", month, Ymd(1, 1, 15), Ymd(1, 1, 1), Ymd(1, 3, 31),
         [](TWyCalendar* c) { c->StepBackMonth(); }, Ymd(1, 1, 15), 0, true},
        {"year step into a year wholly outside", year, Ymd(2021, 4, 15), min, max,
         [](TWyCalendar* c) { c->StepForwardYear(); }, Ymd(2021, 4, 15), 0},
        {"year step into a year partly inside", year, Ymd(2021, 8, 15), Ymd(2020, 6, 1),
         Ymd(2022, 3, 1), [](TWyCalendar* c) { c->StepForwardYear(); }, Ymd(2022, 3, 1), 1},
        // From 29 February the step goes straight to the nearest allowed day: the 28th of the
        // same year that the step would pass first lies outside the range.
        {"year step from a leap day at the lower end", year, Ymd(2024, 2, 29), Ymd(2024, 2, 29),
         Ymd(2026, 1, 1), [](TWyCalendar* c) { c->StepForwardYear(); }, Ymd(2025, 2, 28), 1},
        {"year step from a leap day inside", year, Ymd(2024, 2, 29), Ymd(2020, 1, 1),
         Ymd(2026, 1, 1), [](TWyCalendar* c) { c->StepForwardYear(); }, Ymd(2025, 2, 28), 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        TWyCalendar* c = NewCalendar(k.View, k.From, k.Min, k.Max);
        ASSERT_EQ(c->Grid()->SelectedDate(), k.From);
        Changes.Count = 0;
        if (k.Raises) {
            try {
                k.Do(c);
                ADD_FAILURE() << "no error";
            } catch (const vcl::EConvertError& e) {
                EXPECT_STREQ(e.what(), EncodeFailure);
            }
        } else {
            EXPECT_NO_THROW(k.Do(c));
        }
        EXPECT_EQ(c->Grid()->SelectedDate(), k.Expected);
        EXPECT_EQ(Changes.Count, k.ExpectedChanges);
        delete c;
    }
}

TEST_F(CalendarRangeTest, ARangeThatExcludesTheDateMovesItOnceAndCrossingBoundsAreIgnored) {
    TWyCalendar* c = NewCalendar(TCalendarView::cvMonthView, Ymd(2021, 4, 15),
                                 TCalendarGrid::FirstDay, TCalendarGrid::LastDay);
    c->SetMinDate(Ymd(2021, 5, 2) + 0.75);  // a time of day counts as its day
    EXPECT_EQ(c->MinDate(), Ymd(2021, 5, 2));
    EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2021, 5, 2));
    EXPECT_EQ(Changes.Count, 1);
    EXPECT_EQ(c->TitleButton()->Caption(), "May 2021");

    c->SetMaxDate(Ymd(2021, 5, 30));  // the date stays inside: no change
    EXPECT_EQ(Changes.Count, 1);
    c->SetMaxDate(Ymd(2021, 5, 10));
    EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2021, 5, 2));
    c->SetMinDate(Ymd(2021, 5, 6));
    EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2021, 5, 6));
    EXPECT_EQ(Changes.Count, 2);

    // Bounds that would cross the other one, or leave the encoder's days, are ignored.
    for (TDateTime bad :
         {Ymd(2021, 5, 11), TCalendarGrid::LastDay + 1, std::numeric_limits<double>::quiet_NaN()})
        c->SetMinDate(bad);
    for (TDateTime bad :
         {Ymd(2021, 5, 5), TCalendarGrid::FirstDay - 1, std::numeric_limits<double>::infinity()})
        c->SetMaxDate(bad);
    EXPECT_EQ(c->MinDate(), Ymd(2021, 5, 6));
    EXPECT_EQ(c->MaxDate(), Ymd(2021, 5, 10));
    EXPECT_EQ(Changes.Count, 2);
    // Both at once may jump past the old range.
    c->SetDateRange(Ymd(2030, 1, 1), Ymd(2030, 1, 31));
    EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2030, 1, 1));
    EXPECT_EQ(Changes.Count, 3);
    EXPECT_TRUE(vcl::test::RecordedExceptions().empty());
}

// ---- Input ---------------------------------------------------------------------------------

// In the month view of April 2021 (Sunday first) with 10 .. 20 April allowed, every key that
// the grid takes moves only onto allowed days.
TEST_F(CalendarRangeTest, KeysStopAtTheRangeInTheMonthView) {
    TWyCalendar* c = NewCalendar(TCalendarView::cvMonthView, Ymd(2021, 4, 12), Ymd(2021, 4, 10),
                                 Ymd(2021, 4, 20));
    TCalendarGrid* g = c->Grid();
    struct Press {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        int Day;  // of April afterwards
    };
    const Press presses[] = {
        {Qt::Key_Left, {}, 11},
        {Qt::Key_Left, {}, 10},
        {Qt::Key_Left, {}, 10},  // the 9th lies outside
        {Qt::Key_Minus, Qt::KeypadModifier, 10},
        {Qt::Key_Up, {}, 10},    // the 3rd
        {Qt::Key_Home, {}, 10},  // the 4th, the row's Sunday
        {Qt::Key_Down, {}, 17},
        {Qt::Key_Down, {}, 17},  // the 24th
        {Qt::Key_PageDown, {}, 17},
        {Qt::Key_Home, Qt::ControlModifier, 17},
        {Qt::Key_End, Qt::ControlModifier, 17},
        {Qt::Key_Right, {}, 18},
        {Qt::Key_Plus, Qt::KeypadModifier, 19},
        {Qt::Key_Right, {}, 20},
        {Qt::Key_Right, {}, 20},  // the 21st
        {Qt::Key_Home, {}, 18},   // the 18th is the row's Sunday
        {Qt::Key_End, {}, 18},    // its Saturday, the 24th, lies outside
    };
    int expectedChanges = 0;
    int day = 12;
    for (const Press& p : presses) {
        vcl::test::Key(g, p.Key, p.Modifiers);
        if (p.Day != day) ++expectedChanges;
        day = p.Day;
        EXPECT_EQ(g->SelectedDate(), Ymd(2021, 4, day)) << "key " << p.Key;
        EXPECT_EQ(Changes.Count, expectedChanges) << "key " << p.Key;
    }
    EXPECT_TRUE(vcl::test::RecordedExceptions().empty());
}

TEST_F(CalendarRangeTest, TheYearViewRefusesMonthsWhollyOutsideAndClampsTheDayOfOthers) {
    TWyCalendar* c = NewCalendar(TCalendarView::cvYearView, Ymd(2021, 6, 12), Ymd(2021, 3, 15),
                                 Ymd(2021, 11, 10));
    TCalendarGrid* g = c->Grid();
    vcl::test::WindowClick(g, MonthMiddle(g, 3));
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 3, 15));
    vcl::test::WindowClick(g, MonthMiddle(g, 2));  // wholly outside
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 3, 15));
    vcl::test::Key(g, Qt::Key_Left);
    vcl::test::Key(g, Qt::Key_Home, Qt::ControlModifier);  // January
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 3, 15));
    vcl::test::Key(g, Qt::Key_Down);  // July
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 7, 15));
    vcl::test::Key(g, Qt::Key_Down);  // November, partly inside
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 11, 10));
    vcl::test::Key(g, Qt::Key_Right);  // December
    vcl::test::WindowClick(g, MonthMiddle(g, 12));
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 11, 10));
    EXPECT_EQ(Changes.Count, 3);
    EXPECT_EQ(g->Col(), 2);
    EXPECT_EQ(g->Row(), 3);
    EXPECT_TRUE(vcl::test::RecordedExceptions().empty());
}

TEST_F(CalendarRangeTest, ClicksOnDaysOutsideTheRangeChangeNothing) {
    TWyCalendar* c = NewCalendar(TCalendarView::cvMonthView, Ymd(2021, 4, 12), Ymd(2021, 3, 31),
                                 Ymd(2021, 4, 20));
    TCalendarGrid* g = c->Grid();
    // Trailing days jump to their month when clicked; 31 March does, 28 March may not.
    ASSERT_TRUE(g->CalOptions().Contains(TCalOption::coPerformTrailingDay));
    for (TDateTime outside :
         {Ymd(2021, 4, 21), Ymd(2021, 4, 30), Ymd(2021, 3, 28), Ymd(2021, 5, 1)}) {
        vcl::test::WindowClick(g, CellMiddle(g, outside));
        EXPECT_EQ(g->SelectedDate(), Ymd(2021, 4, 12));
        // Screen readers hear the same: unavailable, not selectable.
        const vcl::TGridCoord cell = CellOf(g, outside);
        const vcl::TAccessibleStates states = g->GetAccessibleCell(cell.X, cell.Y).States;
        EXPECT_TRUE(states.Contains(vcl::TAccessibleState::asUnavailable));
        EXPECT_FALSE(states.Contains(vcl::TAccessibleState::asSelectable));
    }
    const vcl::TGridCoord inside = CellOf(g, Ymd(2021, 4, 20));
    EXPECT_FALSE(g->GetAccessibleCell(inside.X, inside.Y)
                     .States.Contains(vcl::TAccessibleState::asUnavailable));
    EXPECT_EQ(Changes.Count, 0);
    vcl::test::WindowClick(g, CellMiddle(g, Ymd(2021, 4, 20)));
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 4, 20));
    vcl::test::WindowClick(g, CellMiddle(g, Ymd(2021, 3, 31)));
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 3, 31));
    EXPECT_EQ(Changes.Count, 2);
    EXPECT_TRUE(vcl::test::RecordedExceptions().empty());
}

// ---- The arrows ----------------------------------------------------------------------------

TEST_F(CalendarRangeTest, ArrowsShowDisabledWhereTheirStepWouldLeaveTheRange) {
    TWyCalendar* c = NewCalendar(TCalendarView::cvMonthView, Ymd(2021, 4, 12), Ymd(2021, 3, 10),
                                 Ymd(2021, 5, 20));
    TCalendarButton *prev = c->PrevButton(), *next = c->NextButton();
    EXPECT_TRUE(prev->Enabled());
    EXPECT_TRUE(next->Enabled());
    vcl::test::WindowClick(next, Middle(next));
    EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2021, 5, 12));
    EXPECT_FALSE(next->Enabled());
    EXPECT_TRUE(next->GetAccessibleStates().Contains(vcl::TAccessibleState::asUnavailable));
    EXPECT_TRUE(prev->Enabled());
    vcl::test::WindowClick(next, Middle(next));  // a disabled arrow does nothing
    EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2021, 5, 12));
    vcl::test::SavePng(c, WY_SCREENSHOT_DIR "/calendar-range-arrow.png");

    // The year view steps years: 2021 is all the range has.
    c->SetViewStyle(TCalendarView::cvYearView);
    EXPECT_FALSE(prev->Enabled());
    EXPECT_FALSE(next->Enabled());
    c->SetMaxDate(Ymd(2022, 1, 1));
    EXPECT_TRUE(next->Enabled());
    // At the encoder's ends the arrows stay: their step raises as it always has.
    c->SetMinDate(TCalendarGrid::FirstDay);
    c->Grid()->SetSelectedDate(Ymd(1, 5, 1));
    EXPECT_TRUE(prev->Enabled());
    EXPECT_EQ(Changes.Count, 2);
}

// Held, an arrow repeats until its step would leave the range: there it turns disabled and the
// repetition stops, without an error. Enabled again, it clicks only when pressed again.
TEST_F(CalendarRangeTest, AHeldArrowStopsAtTheEndOfTheRange) {
    TWyCalendar* c = NewCalendar(TCalendarView::cvMonthView, Ymd(2021, 1, 15), Ymd(2021, 1, 10),
                                 Ymd(2021, 4, 20));
    TCalendarButton* next = c->NextButton();
    const QPoint on = Middle(next);
    vcl::test::WindowMove(next, on);
    vcl::test::WindowPress(next, on);
    vcl::TTimer* timer = next->RepeatTimer();
    ASSERT_NE(timer, nullptr);
    for (int tick = 0; tick < 5 && timer->Running(); ++tick) timer->Tick();
    EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2021, 4, 15));
    EXPECT_EQ(Changes.Count, 3);
    EXPECT_FALSE(next->Enabled());
    EXPECT_FALSE(timer->Running());
    EXPECT_NE(next->Font()->Color(), next->FlyByColor());
    vcl::test::WindowRelease(next, on);
    vcl::test::Settle();
    EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2021, 4, 15));
    EXPECT_FALSE(next->MouseCapture());

    c->SetMaxDate(Ymd(2021, 12, 31));
    EXPECT_TRUE(next->Enabled());
    vcl::test::WindowMove(next, on + QPoint(0, 40));
    vcl::test::WindowMove(next, on);
    ASSERT_TRUE(timer->Running());  // hovering lets the timer tick, but nothing is pressed
    timer->Tick();
    EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2021, 4, 15));
    vcl::test::WindowClick(next, on);
    EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2021, 5, 15));
    EXPECT_EQ(Changes.Count, 4);
    EXPECT_TRUE(vcl::test::RecordedExceptions().empty());
}

// ---- Painting ------------------------------------------------------------------------------

TEST_F(CalendarRangeTest, DaysAndMonthsOutsideTheRangePaintAsTrailingDays) {
    Today = Ymd(2001, 6, 1);
    TWyCalendar* c = NewCalendar(TCalendarView::cvMonthView, Ymd(2001, 6, 15), Ymd(2001, 6, 10),
                                 Ymd(2001, 6, 20));
    TCalendarGrid* g = c->Grid();
    const QImage img = vcl::test::Grab(c);
    vcl::test::SavePng(c, WY_SCREENSHOT_DIR "/calendar-range-month.png");
    // Whether the cell's number shows in a colour: text is smoothed, so only nearly.
    auto shows = [&](const QImage& image, QPoint middle, vcl::TColor color) {
        for (int dy = -5; dy <= 5; ++dy)
            for (int dx = -6; dx <= 6; ++dx) {
                const vcl::TColor p = vcl::test::PixelAt(image, g->Left() + middle.x() + dx,
                                                         g->Top() + middle.y() + dy);
                bool near = true;
                for (int shift = 0; shift < 24; shift += 8)
                    near = near && std::abs(int((p >> shift) & 0xFF) -
                                            int((color >> shift) & 0xFF)) <= 0x30;
                if (near) return true;
            }
        return false;
    };
    const vcl::TColor trailing = c->Colors()->TrailingTextColor(), text = c->Colors()->TextColor();
    for (int day : {2, 9, 21, 30}) {
        EXPECT_TRUE(shows(img, CellMiddle(g, Ymd(2001, 6, day)), trailing)) << day;
        EXPECT_FALSE(shows(img, CellMiddle(g, Ymd(2001, 6, day)), text)) << day;
    }
    for (int day : {10, 12, 20}) EXPECT_TRUE(shows(img, CellMiddle(g, Ymd(2001, 6, day)), text));
    // Today keeps its mark outside the range: the scheme's today colours lie above.
    EXPECT_TRUE(shows(img, CellMiddle(g, Ymd(2001, 6, 1)), c->Colors()->TodaysColor()));

    c->SetViewStyle(TCalendarView::cvYearView);
    vcl::test::Settle();
    const QImage year = vcl::test::Grab(c);
    vcl::test::SavePng(c, WY_SCREENSHOT_DIR "/calendar-range-year.png");
    EXPECT_TRUE(shows(year, MonthMiddle(g, 5), trailing));
    EXPECT_FALSE(shows(year, MonthMiddle(g, 5), text));
    EXPECT_TRUE(shows(year, MonthMiddle(g, 7), trailing));
    EXPECT_FALSE(shows(year, MonthMiddle(g, 7), text));
}

// ---- Form files ----------------------------------------------------------------------------

TEST_F(CalendarRangeTest, TheBoundsStreamAndAreLeftOutAtTheirDefaults) {
    RegisterCalendarClasses();
    vcl::TForm original(nullptr);
    original.SetName("Form1");
    auto* calendar = new TWyCalendar(&original);
    calendar->SetName("Calendar1");
    calendar->SetParent(&original);
    vcl::TComponent holder(nullptr);
    TCalendarGrid grid(&holder);
    grid.SetName("Grid1");
    EXPECT_EQ(vcl::WriteComponent(original).find("Date"), std::string::npos);
    EXPECT_EQ(vcl::WriteComponent(grid).find("Date"), std::string::npos);

    calendar->SetMaxDate(Ymd(2030, 12, 31));
    std::string text = vcl::WriteComponent(original);
    EXPECT_EQ(text.find("MinDate"), std::string::npos);
    EXPECT_NE(text.find("    MaxDate = 47848.000000000000000000\n"), std::string::npos) << text;
    calendar->SetMinDate(Ymd(1, 1, 2));
    grid.SetDateRange(Ymd(1899, 12, 1), Ymd(1900, 1, 1));
    text = vcl::WriteComponent(original);
    EXPECT_NE(text.find("    MinDate = -693592.000000000000000000\n"
                        "    MaxDate = 47848.000000000000000000\n"),
              std::string::npos)
        << text;
    const std::string gridText = vcl::WriteComponent(grid);
    EXPECT_NE(gridText.find("  MinDate = -29.000000000000000000\n"
                            "  MaxDate = 2.000000000000000000\n"),
              std::string::npos)
        << gridText;

    vcl::TForm copyForm(nullptr);
    vcl::ReadComponent(text, copyForm);
    auto* copy = dynamic_cast<TWyCalendar*>(copyForm.FindComponent("Calendar1"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->MinDate(), Ymd(1, 1, 2));
    EXPECT_EQ(copy->MaxDate(), Ymd(2030, 12, 31));
    EXPECT_EQ(vcl::WriteComponent(copyForm), text);
    auto* gridCopy = dynamic_cast<TCalendarGrid*>(vcl::ReadNewComponent(gridText, Form));
    ASSERT_NE(gridCopy, nullptr);
    EXPECT_EQ(gridCopy->MinDate(), Ymd(1899, 12, 1));
    EXPECT_EQ(gridCopy->MaxDate(), Ymd(1900, 1, 1));
}

// The bounds apply when the form is read to its end, so that a file's pair applies in any
// order over any range the calendar held; a crossing pair keeps MinDate and drops MaxDate.
TEST_F(CalendarRangeTest, ABoundsPairReadFromAFormAppliesWhateverTheRangeHeldBefore) {
    RegisterCalendarClasses();
    struct Case {
        const char* Name;
        const char* Lines;
        TDateTime Min, Max;
    };
    const Case cases[] = {
        {"above the old range", "  MinDate = 47119\n  MaxDate = 47483\n", Ymd(2029, 1, 1),
         Ymd(2029, 12, 31)},
        {"the other order", "  MaxDate = 47483\n  MinDate = 47119\n", Ymd(2029, 1, 1),
         Ymd(2029, 12, 31)},
        {"only MinDate, above the old MaxDate", "  MinDate = 47119\n", Ymd(2000, 1, 1),
         Ymd(2000, 12, 31)},
        {"crossing", "  MinDate = 36800\n  MaxDate = 36600\n", Ymd(2000, 10, 1), Ymd(2000, 12, 31)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        TWyCalendar calendar(Form);
        calendar.SetName("Calendar1");
        calendar.SetParent(Form);
        calendar.SetDateRange(Ymd(2000, 1, 1), Ymd(2000, 12, 31));
        vcl::ReadComponent(std::string("object Calendar1: TWyCalendar\n") + k.Lines + "end\n",
                           calendar);
        EXPECT_EQ(calendar.MinDate(), k.Min);
        EXPECT_EQ(calendar.MaxDate(), k.Max);
        EXPECT_TRUE(calendar.Grid()->DateInRange(calendar.Grid()->SelectedDate()));
        EXPECT_EQ(calendar.NextButton()->Enabled(),
                  calendar.MaxDate() > Ymd(calendar.Year(), 12, 31));
    }
}
