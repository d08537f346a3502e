// SPDX-License-Identifier: MIT
// The calendar's cell model as the grid works it out (TCalendarGrid::Cells): pages at the ends
// of the calendar's dates, a range that cuts a page, the week under either rule. The selected
// day and today, which move without a new page, are in CalendarCellsQtTest.cpp.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

#include "CalendarCellsTestSupport.h"
#include "CalendarTestSupport.h"

using namespace wy;
using namespace wy::test;
using cellstest::CalendarCellsTest;
using vcl::TDateTime;

namespace {

const TDateTime NoDate = std::numeric_limits<double>::quiet_NaN();

struct CellCase {
    int Col, Row;
    TTypeOfCell Type;
    const char* Caption;
    TDateTime First;  // NoDate for a cell without a date
    int Week;
    bool OutOfRange, Selectable;
};

struct PageCase {
    const char* Name;
    TDateTime Selected;
    TCalendarView View;
    TWeekNumberRule Rule;
    TDateTime Min, Max;
    std::vector<CellCase> Cells;
};

}  // namespace

TEST_F(CalendarCellsTest, PagesAtTheEndsOfTheDatesAndInARange) {
    using enum TTypeOfCell;
    using enum TCalendarView;
    using enum TWeekNumberRule;
    const TDateTime first = TCalendarGrid::FirstDay, last = TCalendarGrid::LastDay;
    const TDateTime june10 = Ymd(2001, 6, 10), june20 = Ymd(2001, 6, 20);
    const PageCase pages[] = {
        // 1 January 0001 is a Monday: the Sunday before it does not exist.
        {"January 0001",
         Ymd(1, 1, 1),
         cvMonthView,
         wrFirstDayOfRow,
         first,
         last,
         {{1, 1, tcTrailingDay, "", NoDate, 0, false, false},
          {0, 1, tcWeekNumber, "", NoDate, 0, false, false},
          {2, 1, tcDay, "1", Ymd(1, 1, 1), 1, false, true}}},
        {"January 0001, week of the row's Wednesday",
         Ymd(1, 1, 1),
         cvMonthView,
         wrIsoMajority,
         first,
         last,
         {{0, 1, tcWeekNumber, "1", NoDate, 1, false, true}}},
        // 31 December 9999 is a Friday: its Saturday and the whole last row lie beyond. A day
        // tells its row's week: this row begins on Sunday 26 December, in week 51.
        {"December 9999",
         Ymd(9999, 12, 31),
         cvMonthView,
         wrFirstDayOfRow,
         first,
         last,
         {{6, 5, tcDay, "31", Ymd(9999, 12, 31), 51, false, true},
          {7, 5, tcTrailingDay, "", NoDate, 0, false, false},
          {0, 6, tcWeekNumber, "", NoDate, 0, false, false}}},
        // 1 June 2001 is a Friday; 10 June a Sunday. The rows begin on Sundays, which end
        // their ISO weeks: each day tells its row's week.
        {"June 2001 from the 10th to the 20th",
         Ymd(2001, 6, 15),
         cvMonthView,
         wrFirstDayOfRow,
         june10,
         june20,
         {{5, 1, tcTrailingDay, "31", Ymd(2001, 5, 31), 21, true, false},
          {7, 2, tcDay, "9", Ymd(2001, 6, 9), 22, true, false},
          {1, 3, tcDay, "10", june10, 23, false, true},
          {4, 4, tcDay, "20", june20, 24, false, true},
          {5, 4, tcDay, "21", Ymd(2001, 6, 21), 24, true, false},
          {0, 3, tcWeekNumber, "23", NoDate, 23, false, true}}},
        {"the year 2001 from 10 to 20 June",
         Ymd(2001, 6, 15),
         cvYearView,
         wrFirstDayOfRow,
         june10,
         june20,
         {{0, 2, tcMonth, "May", Ymd(2001, 5, 1), 0, true, false},
          {1, 2, tcMonth, "June", Ymd(2001, 6, 1), 0, false, true},
          {2, 2, tcMonth, "July", Ymd(2001, 7, 1), 0, true, false},
          {0, 0, tcHeader, "", NoDate, 0, false, false}}},
        // Row 2 runs from Sunday 3 January (ISO week 53 of 2020) to Saturday 9 January.
        {"January 2021",
         Ymd(2021, 1, 15),
         cvMonthView,
         wrFirstDayOfRow,
         first,
         last,
         {{0, 2, tcWeekNumber, "53", NoDate, 53, false, true}}},
        {"January 2021, week of the row's Wednesday",
         Ymd(2021, 1, 15),
         cvMonthView,
         wrIsoMajority,
         first,
         last,
         {{0, 2, tcWeekNumber, "1", NoDate, 1, false, true}}},
    };
    for (const PageCase& p : pages) {
        SCOPED_TRACE(p.Name);
        TCalendarGrid* g = NewGrid(p.Selected);
        g->SetDateRange(p.Min, p.Max);
        g->SetWeekNumberRule(p.Rule);
        g->SetCalendarView(p.View);
        const TCalendarPage& page = g->Cells();
        for (const CellCase& c : p.Cells) {
            SCOPED_TRACE(testing::Message() << c.Col << ", " << c.Row);
            const TCalendarCell& cell = page.At(c.Col, c.Row);
            EXPECT_EQ(cell.Type, c.Type);
            EXPECT_EQ(cell.Caption, c.Caption);
            if (std::isnan(c.First)) {
                EXPECT_FALSE(cell.HasDate);
            } else {
                EXPECT_TRUE(cell.HasDate);
                EXPECT_EQ(cell.First, c.First);
            }
            EXPECT_EQ(cell.Week, c.Week);
            EXPECT_EQ(cell.OutOfRange, c.OutOfRange);
            EXPECT_EQ(cell.Selectable(), c.Selectable);
            // The grid's own questions give the model's answers.
            EXPECT_EQ(g->GetCellType(c.Col, c.Row), c.Type);
            EXPECT_EQ(g->GetCellCaption(c.Col, c.Row), c.Caption);
            EXPECT_EQ(g->IsOutOfRangeCell(c.Col, c.Row), c.OutOfRange);
        }
        delete g;
    }
}

// A month cell stands for all its days; a place beyond the page follows the same rules.
TEST_F(CalendarCellsTest, MonthsSpanTheirDaysAndPlacesBeyondThePageFollowTheRules) {
    TCalendarGrid* g = NewGrid(Ymd(2024, 2, 10));
    EXPECT_EQ(g->CellToDayIndex(9, 2), g->CellToDayIndex(2, 2) + 7);
    EXPECT_EQ(g->GetCellType(3, 12), TTypeOfCell::tcTrailingDay);
    g->SetCalendarView(TCalendarView::cvYearView);
    const TCalendarCell& february = g->Cells().At(1, 1);
    EXPECT_EQ(february.Month, 2);
    EXPECT_EQ(february.First, Ymd(2024, 2, 1));
    EXPECT_EQ(february.Last, Ymd(2024, 2, 29));
    EXPECT_TRUE(february.Selected);
    EXPECT_EQ(g->GetCellType(6, 9), TTypeOfCell::tcMonth);
    EXPECT_EQ(g->GetCellCaption(6, 9), "");
}
