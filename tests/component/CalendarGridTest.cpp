// SPDX-License-Identifier: MIT
// The calendar grid: construction, layout, the selected date, views and input.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

#include "wyntra/vcl/classes/FormReader.h"

#include "CalendarGridTestSupport.h"
#include "CalendarTestSupport.h"

using namespace wy;
using namespace wy::test;
using vcl::TDateTime;
using namespace gridtest;

namespace {

using CalendarGridTest = CalendarGridTestFixture;

}  // namespace

// The expected current cell and week number follow from the fixture's Today, so changing that date
// changes the Col, Row and WeekNumber lines too; the other values hold for a new grid that has not
// yet been sized.
TEST_F(CalendarGridTest, ConstructionState) {
    auto* g = new TCalendarGrid(Form);
    EXPECT_EQ(g->CalendarView(), TCalendarView::cvYearView);
    // The default options as a bit mask; the test on twelve bits below shows that the setter keeps
    // every bit it is given.
    EXPECT_EQ(g->CalOptions().Bits(), 0x36F);
    EXPECT_EQ(g->SelectedDate(), Today);
    EXPECT_EQ(g->StartOfWeek(), TDayOfWeek::Sunday);
    EXPECT_EQ(g->Caption4Year(), "");
    EXPECT_EQ(g->DayColWidth(), 0);
    EXPECT_EQ(g->MonthRowHeight(), 0);
    EXPECT_EQ(g->ColCount(), 5);  // the base's own layout until the first size change
    EXPECT_EQ(g->FixedCols(), 1);
    EXPECT_EQ(g->GridLineWidth(), 0);
    EXPECT_EQ(g->FixedColor(), vcl::clGray);
    EXPECT_TRUE(g->ParentColor());
    EXPECT_EQ(g->Col(), 1);  // June
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->WeekNumber(), 24);
}

// Both constructors refuse a null owner with the class name of the object being built, so
// TSpyGrid's message names TSpyGrid; the double space is part of the expected text.
TEST_F(CalendarGridTest, AGridNeedsAnOwner) {
    try {
        TCalendarGrid g(nullptr);
        FAIL();
    } catch (const vcl::EConvertError& e) {
        EXPECT_STREQ(e.what(), "nil kann nicht zu  TCalendarGrid zugewiesen werden");
    }
    try {
        TSpyGrid g(nullptr);
        FAIL();
    } catch (const vcl::EConvertError& e) {
        EXPECT_STREQ(e.what(), "nil kann nicht zu  TSpyGrid zugewiesen werden");
    }
}

// One client size with the sizes it should produce: the day cell width and height, the week-number
// column width, the month cell width and height of the year view, and the width of column 0.
struct MetricsCase {
    int w, h, dayCol, dayRow, weekCol, monthCol, monthRow, col0;
};

// The first and third cases share the height 139, so they share the row heights 19 and 40; the
// width of 0 sets every width to 0 and leaves the heights alone.
TEST_F(CalendarGridTest, MetricsFollowTheClientSize) {
    const MetricsCase cases[] = {
        {142, 139, 20, 19, 17, 35, 40, 23},
        {320, 120, 45, 17, 40, 80, 34, 40},
        {0, 139, 0, 19, 0, 0, 40, 0},
    };
    TSpyGrid* g = NewGrid();
    // Month view has 8 columns here because the default options show week numbers; dropping
    // coShowWeekNumbers below leaves 7.
    g->SetCalendarView(TCalendarView::cvMonthView);
    for (const MetricsCase& c : cases) {
        g->SetBounds(0, 0, c.w, c.h);
        EXPECT_EQ(g->DayColWidth(), c.dayCol) << c.w << "x" << c.h;
        EXPECT_EQ(g->DayRowHeight(), c.dayRow);
        EXPECT_EQ(g->WeekColWidth(), c.weekCol);
        EXPECT_EQ(g->MonthColWidth(), c.monthCol);
        EXPECT_EQ(g->MonthRowHeight(), c.monthRow);
        EXPECT_EQ(g->ColCount(), 8);
        EXPECT_EQ(g->ColWidths(0), c.col0);
        EXPECT_EQ(g->ColWidths(1), c.weekCol);
    }
    g->SetBounds(0, 0, 142, 139);
    // Without the week column, the 7 day columns of 20 pixels cover 140 of the 142 pixels.
    g->SetCalOptions(g->CalOptions() - TCalendarOptions{TCalOption::coShowWeekNumbers});
    EXPECT_EQ(g->ColCount(), 7);
    EXPECT_EQ(g->FixedCols(), 0);
    EXPECT_EQ(g->GridWidth(), 140);  // 2 pixels right of the last column stay free
    EXPECT_EQ(g->RowHeights(6), 19);
    // In year view, row 0 keeps the day row height of 19 for the caption, while the month cells
    // take the 40 by 35 measured in month view at the same size.
    g->SetCalendarView(TCalendarView::cvYearView);
    EXPECT_EQ(g->RowHeights(0), 19);
    EXPECT_EQ(g->RowHeights(3), 40);
    EXPECT_EQ(g->ColWidths(3), 35);
}

// A cast integer outside the enumeration reaches the setters as an ordinary argument; the grid and
// the TWyCalendar wrapper must drop it with no change of view, columns, refresh or view event.
TEST_F(CalendarGridTest, ValuesOutsideTheEnumerationsAreIgnored) {
    TSpyGrid* g = NewMonthGrid(Ymd(2021, 1, 15));
    const int refreshes = g->RefreshCalls, cols = g->ColCount();
    g->SetCalendarView(static_cast<TCalendarView>(2));
    g->SetStartOfWeek(static_cast<TDayOfWeek>(7));
    EXPECT_EQ(g->CalendarView(), TCalendarView::cvMonthView);
    EXPECT_EQ(g->StartOfWeek(), TDayOfWeek::Sunday);
    EXPECT_EQ(g->ColCount(), cols);
    EXPECT_EQ(g->RefreshCalls, refreshes);
    EXPECT_EQ(ViewChanges.Count, 0);

    auto* c = new TWyCalendar(Form);
    c->SetViewStyle(static_cast<TCalendarView>(255));
    EXPECT_EQ(c->GetViewStyle(), TCalendarView::cvYearView);
}

// Each setter is given the value it already holds; even after Settle has run the pending work
// there must be no paint, no refresh and neither event.
TEST_F(CalendarGridTest, SettingAPropertyToItsValueChangesNothing) {
    TSpyGrid* g = NewMonthGrid(Ymd(2021, 1, 15));
    const int paints = g->PaintCount(), refreshes = g->RefreshCalls;
    g->SetCalOptions(g->CalOptions());
    g->SetCalendarView(TCalendarView::cvMonthView);
    g->SetStartOfWeek(g->StartOfWeek());
    g->SetCaption4Year(g->Caption4Year());
    g->SetDay(15);
    g->SetMonth(1);
    g->SetYear(2021);
    g->SetSelectedDate(Ymd(2021, 1, 15));
    vcl::test::Settle();
    EXPECT_EQ(g->PaintCount(), paints);
    EXPECT_EQ(g->RefreshCalls, refreshes);
    EXPECT_EQ(Changes.Count, 0);
    EXPECT_EQ(ViewChanges.Count, 0);
}

// The handler records the layout as it is when the event fires: 4 columns with July at (2, 2),
// then 8 columns with the 15th at (5, 3). This shows that the event fires once per switch and only
// after the new column count is set and the date is placed. The date stays the same, so no
// OnChange fires.
TEST_F(CalendarGridTest, ViewSwitchFiresOnceAfterLayoutAndPlacement) {
    // 15 July 2021 lies at (2, 2) of the year view and at (5, 3) of the month view, away from
    // the cells where the new layout alone leaves the current cell.
    TSpyGrid* g = NewMonthGrid(Ymd(2021, 7, 15));
    // Column count, column and row of the current cell when the handler runs.
    std::vector<std::tuple<int, int, int>> seen;
    g->OnViewChange = [&](vcl::TObject* sender) {
        EXPECT_EQ(sender, g);
        seen.emplace_back(g->ColCount(), g->Col(), g->Row());
    };
    g->SetCalendarView(TCalendarView::cvYearView);
    g->SetCalendarView(TCalendarView::cvMonthView);
    const std::vector<std::tuple<int, int, int>> expected{{4, 2, 2}, {8, 5, 3}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(Changes.Count, 0);
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 7, 15));
}

// Hiding the week column moves every day cell one column to the left, so the current cell has to
// move with it to keep day 10. Showing the column again moves it back.
TEST_F(CalendarGridTest, TogglingWeekNumbersKeepsTheSelectedDay) {
    TSpyGrid* g = NewMonthGrid(Ymd(2021, 1, 10));
    ASSERT_EQ(g->ColCount(), 8);
    g->SetCalOptions(g->CalOptions() - TCalendarOptions{TCalOption::coShowWeekNumbers});
    EXPECT_EQ(g->ColCount(), 7);
    EXPECT_EQ(g->FixedCols(), 0);
    EXPECT_EQ(g->GetCellCaption(g->Col(), g->Row()), "10");
    g->SetCalOptions(g->CalOptions() + TCalendarOptions{TCalOption::coShowWeekNumbers});
    EXPECT_EQ(g->ColCount(), 8);
    EXPECT_EQ(g->FixedCols(), 1);
    EXPECT_EQ(g->GetCellCaption(g->Col(), g->Row()), "10");
}

// 0xFFF sets all twelve bits and 0x030 sets only two; reading back the same masks shows that the
// setter neither drops bits nor forces any on.
TEST_F(CalendarGridTest, OptionsKeepAllTwelveBits) {
    TSpyGrid* g = NewGrid();
    g->SetCalOptions(TCalendarOptions::FromBits(0xFFF));
    EXPECT_EQ(g->CalOptions().Bits(), 0xFFF);
    g->SetCalOptions(TCalendarOptions::FromBits(0x030));
    EXPECT_EQ(g->CalOptions().Bits(), 0x030);
}

// A part outside its range (day 0, month 13, a negative day, part index 4) is ignored quietly.
// GetDatePart answers -1 for the indices 0 and 4. A part within its range that forms no date, such
// as 31 February or year 10000, throws the encoder's EConvertError instead. In both cases the date
// and the change count stay as they were.
TEST_F(CalendarGridTest, DatePartsRefuseSilentlyOrWithTheEncoderError) {
    TSpyGrid* g = NewMonthGrid(Ymd(2021, 1, 31));
    g->SetDay(0);
    g->SetMonth(13);
    g->SetDay(-4);
    g->SetDatePart(4, 3);
    EXPECT_EQ(g->GetDatePart(0), -1);
    EXPECT_EQ(g->GetDatePart(4), -1);
    EXPECT_EQ(Changes.Count, 0);
    try {
        g->SetMonth(2);
        FAIL();
    } catch (const vcl::EConvertError& e) {
        EXPECT_STREQ(e.what(), "Ungültiges Argument für Datumskodierung");
    }
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 1, 31));
    EXPECT_THROW(g->SetYear(10000), vcl::EConvertError);
    EXPECT_THROW(g->SetYear(65535), vcl::EConvertError);
    // Cut to 16 bits, 65536 + 2021 would become 2021, a valid year, and would not throw.
    EXPECT_THROW(g->SetYear(65536 + 2021), vcl::EConvertError);  // never cut to 16 bits
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 1, 31));
    EXPECT_EQ(Changes.Count, 0);

    // Setting day 28 first makes February a valid month for this date; each of the two steps fires
    // one change.
    g->SetDay(28);
    g->SetMonth(2);
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 2, 28));
    EXPECT_EQ(Changes.Count, 2);
}

// The handler runs only after Day, the caption of the current cell and the repaint of the old and
// new cells are all up to date.
TEST_F(CalendarGridTest, HandlersSeeTheNewDateInPlace) {
    TSpyGrid* g = NewMonthGrid(Ymd(2021, 1, 15));
    g->OnChange = [&](vcl::TObject*) {
        EXPECT_EQ(g->Day(), 20);
        EXPECT_EQ(g->GetCellCaption(g->Col(), g->Row()), "20");
        EXPECT_TRUE(g->PendingRegion().IsEmpty());  // the two cells are painted already
        ++Changes.Count;
    };
    g->SetDay(20);
    EXPECT_EQ(Changes.Count, 1);
}

// What a change handler finds when it runs: the new date placed on the current cell, with a
// fresh month offset, and the repaint done (an update) or still pending (an invalidate).
struct StepCase {
    // Start year, month and day, the step in months, then the expected year, month and day.
    int y, m, d, step, ey, em, ed;
};

// The day is kept unless the target month is shorter, in which case it is clamped: 31 January plus
// one month gives 28 February in 2021 and 29 February in leap 2024. A step across a year boundary
// changes the year. A step before year 1 or after 9999 throws and leaves the date and the change
// count as they were.
TEST_F(CalendarGridTest, StepMonthClampsTheDay) {
    const StepCase cases[] = {
        {2021, 1, 31, 1, 2021, 2, 28},  {2024, 1, 31, 1, 2024, 2, 29},
        {2021, 3, 31, -1, 2021, 2, 28}, {2021, 1, 15, -1, 2020, 12, 15},
        {2020, 12, 15, 1, 2021, 1, 15},
    };
    TSpyGrid* g = NewMonthGrid(Ymd(2000, 1, 1));
    for (const StepCase& c : cases) {
        g->SetSelectedDate(Ymd(c.y, c.m, c.d));
        Changes.Count = 0;
        g->StepMonth(c.step);
        EXPECT_EQ(g->SelectedDate(), Ymd(c.ey, c.em, c.ed)) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(Changes.Count, 1);
    }
    g->SetSelectedDate(Ymd(1, 1, 20));
    Changes.Count = 0;
    EXPECT_THROW(g->StepMonth(-1), vcl::EConvertError);
    g->SetSelectedDate(Ymd(9999, 12, 20));
    Changes.Count = 0;
    EXPECT_THROW(g->StepMonth(1), vcl::EConvertError);
    EXPECT_EQ(g->SelectedDate(), Ymd(9999, 12, 20));
    EXPECT_EQ(Changes.Count, 0);
}

// A change within the shown month repaints the old cell and then the new one at once. A change of
// month only invalidates the whole client rect, and Settle then paints every cell: 8 columns by 7
// rows give 56.
TEST_F(CalendarGridTest, ADayChangeRepaintsExactlyTheOldAndTheNewCell) {
    TSpyGrid* g = NewMonthGrid(Ymd(2021, 1, 15));
    g->Drawn.clear();
    g->SetDay(20);
    // 15 and 20 January 2021 with week numbers and Sunday start: (6,3) and (4,4).
    std::vector<std::pair<int, int>> expected{{6, 3}, {4, 4}};
    EXPECT_EQ(g->Drawn, expected);

    // Another day of the month as a whole date: the same two-cell update.
    g->Drawn.clear();
    g->SetSelectedDate(Ymd(2021, 1, 15));
    EXPECT_EQ(g->Drawn.size(), 2u);

    // Another month repaints the whole grid later.
    g->Drawn.clear();
    g->SetSelectedDate(Ymd(2021, 2, 15));
    EXPECT_TRUE(g->Drawn.empty());
    EXPECT_EQ(g->PendingRegion().Bounds(), g->ClientRect());
    vcl::test::Settle();
    EXPECT_EQ(g->Drawn.size(), 56u);
}

// Each operation must go through the overridable methods counted by the spy, so a subclass that
// overrides DaysInShownMonth, DaysInMonth or RefreshView changes what these operations compute.
TEST_F(CalendarGridTest, EveryCallerReachesTheVirtualOperations) {
    TSpyGrid* g = NewMonthGrid(Ymd(2021, 1, 15));
    g->ShownMonthCalls = g->MonthCalls = g->RefreshCalls = 0;
    g->SetDay(20);  // checks the day against the shown month
    EXPECT_GT(g->ShownMonthCalls, 0);
    g->StepMonth(1);  // month lengths
    EXPECT_GT(g->MonthCalls, 0);
    g->SetStartOfWeek(TDayOfWeek::Monday);  // refreshes
    // A new start of the week refreshes the view once and only once.
    EXPECT_EQ(g->RefreshCalls, 1);
    g->ShownMonthCalls = 0;
    g->GetCellType(3, 3);  // the cell map
    EXPECT_GT(g->ShownMonthCalls, 0);
}

// Month view does not show the year caption, so a new caption invalidates nothing. In year view
// only row 0 is invalidated, 140 pixels wide (the grid width) and 19 high (the day row height at
// 142 by 139).
TEST_F(CalendarGridTest, CaptionChangeRepaintsOnlyTheYearCaptionRow) {
    TSpyGrid* g = NewMonthGrid(Ymd(2021, 1, 15));
    g->SetCaption4Year("Select month");
    EXPECT_TRUE(g->PendingRegion().IsEmpty());
    g->SetCalendarView(TCalendarView::cvYearView);
    vcl::test::Settle();
    g->SetCaption4Year("Pick");
    EXPECT_EQ(g->PendingRegion().Bounds(), vcl::Rect(0, 0, 140, 19));
}
