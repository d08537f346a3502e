// SPDX-License-Identifier: MIT
// Date arithmetic, week numbers and the cell map of the calendar grid.
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <tuple>

#include "CalendarDatesTestSupport.h"
#include "CalendarTestSupport.h"

using namespace wy;
using namespace wy::test;
using datestest::CalendarCellMap;
using vcl::TDateTime;

namespace {

// One date and the ISO week it must map to; the same table drives the serial, integer and
// selected-date week tests below.
struct WeekCase {
    int y, m, d, week;
};

// The rows cluster at turns of the year, where a day takes its week from the neighbouring year.
// For example 2005-01-01 and 2005-01-02 (Saturday, Sunday) still belong to week 53 of 2004,
// 2007-12-31 already to week 1 of 2008, and 9999-12-31 closes the range in week 52.
const WeekCase WeekTable[] = {
    {2001, 6, 15, 24}, {2001, 1, 1, 1},  {2004, 12, 31, 53}, {2005, 1, 1, 53},   {2005, 1, 2, 53},
    {2005, 1, 3, 1},   {2006, 1, 1, 52}, {2007, 12, 31, 1},  {2008, 12, 29, 1},  {2009, 12, 31, 53},
    {2010, 1, 3, 53},  {1999, 1, 1, 53}, {2000, 1, 1, 52},   {9999, 12, 31, 52},
};

// ISO 8601 straight from its definition: the Thursday of the date's week decides the year.
int IsoWeek(TDateTime date) {
    // vcl::DayOfWeek counts Sunday 1 to Saturday 7, so adding 5 modulo 7 maps Monday 2 to 0 and
    // Sunday 1 to 6.
    const int dow = (vcl::DayOfWeek(date) + 5) % 7;  // Monday 0 .. Sunday 6
    // Stepping back dow days reaches the week's Monday, and three more reach its Thursday. For
    // Saturday 2005-01-01, dow is 5 and the Thursday is 2004-12-30.
    const TDateTime thursday = date - dow + 3;
    std::uint16_t y, m, d;
    vcl::DecodeDate(thursday, y, m, d);
    // Whole weeks from 1 January of the Thursday's year, plus one. 2004-12-30 lies 364 days after
    // 2004-01-01, and 364 / 7 + 1 = 53.
    return static_cast<int>(thursday - vcl::EncodeDate(y, 1, 1)) / 7 + 1;
}

}  // namespace

// WeekOfDate takes a serial that may carry a fraction or lie outside the date range; every such
// case must give a number or 0, never an exception.
TEST(CalendarDates, WeekOfDateGivesTheWorkedResults) {
    for (const WeekCase& c : WeekTable)
        EXPECT_EQ(TCalendarGrid::WeekOfDate(Ymd(c.y, c.m, c.d)), c.week)
            << c.y << "-" << c.m << "-" << c.d;
    // One day past either end of the range, an enormous serial and NaN all answer 0 rather than a
    // week.
    EXPECT_EQ(TCalendarGrid::WeekOfDate(Ymd(9999, 12, 31) + 1), 0);
    EXPECT_EQ(TCalendarGrid::WeekOfDate(Ymd(1, 1, 1) - 1), 0);
    EXPECT_EQ(TCalendarGrid::WeekOfDate(1e300), 0);
    EXPECT_EQ(TCalendarGrid::WeekOfDate(std::nan("")), 0);
    // A time of day is dropped toward zero, as the date decoder drops it.
    EXPECT_EQ(TCalendarGrid::WeekOfDate(Ymd(2004, 12, 31) + 0.75), 53);
    // The serials of the first days are negative, so dropping half a day toward zero lands on 1
    // January 0001 itself, in week 1, not on the day before the range.
    EXPECT_EQ(TCalendarGrid::WeekOfDate(Ymd(1, 1, 1) - 0.5), 1);
    // 0.99 of the last day still decodes as 31 December 9999, so the fraction must not push it out
    // of the range.
    EXPECT_EQ(TCalendarGrid::WeekOfDate(Ymd(9999, 12, 31) + 0.99), 52);
}

// The integer entry point answers as the serial does, and has no week outside the range.
TEST(CalendarDates, WeekOfDayTakesTheSerialsDayCount) {
    // The truncated serial is the day count WeekOfDay expects, so both entry points must agree row
    // for row.
    for (const WeekCase& c : WeekTable)
        EXPECT_EQ(TCalendarGrid::WeekOfDay(static_cast<int>(Ymd(c.y, c.m, c.d))), c.week)
            << c.y << "-" << c.m << "-" << c.d;
    // The int limits check that the range test comes before any arithmetic that could overflow.
    for (int outside : {vcl::FirstDateSerial - 1, vcl::LastDateSerial + 1, INT_MIN, INT_MAX})
        EXPECT_EQ(TCalendarGrid::WeekOfDay(outside), 0) << outside;
}

TEST(CalendarDates, WeekOfDateIsIsoForEveryDayOfTheRange) {
    for (TDateTime date = Ymd(1, 1, 4); date <= Ymd(9999, 12, 31); date += 1) {
        ASSERT_EQ(TCalendarGrid::WeekOfDate(date), IsoWeek(date)) << date;
        ASSERT_EQ(TCalendarGrid::WeekOfDay(static_cast<int>(date)), IsoWeek(date)) << date;
    }
    // The first three days of year 1 belong to its week 1 (1 January 0001 is a Monday).
    for (int d = 1; d <= 3; ++d) EXPECT_EQ(TCalendarGrid::WeekOfDate(Ymd(1, 1, d)), 1);
}

// 1 March 2021 is a Monday and the week starts on Monday, so the month begins in column 0 of row
// 2. Row 1 is then filled entirely with the end of February, and 15 March lands two rows lower in
// the same column.
TEST_F(CalendarCellMap, MonthStartingInTheFirstColumnShowsAFullRowBefore) {
    TCalendarGrid* g = NewGrid(Ymd(2021, 3, 15), TDayOfWeek::Monday, false);
    EXPECT_EQ(g->FirstDayOffset(), 1);
    EXPECT_EQ(RowText(g, 1), "[22] [23] [24] [25] [26] [27] [28]");
    EXPECT_EQ(RowText(g, 2), "1 2 3 4 5 6 7");
    EXPECT_EQ(RowText(g, 6), "29 30 31 [1] [2] [3] [4]");
    EXPECT_EQ(g->CellToDate(0, 2), Ymd(2021, 3, 1));
    EXPECT_EQ(g->CellToDate(0, 4), Ymd(2021, 3, 15));
    EXPECT_EQ(g->CellToDate(2, 6), Ymd(2021, 3, 31));
    EXPECT_EQ(g->Col(), 0);
    EXPECT_EQ(g->Row(), 4);
}

// 1 January 2022 is a Saturday, the last column when Sunday comes first. 31 days from there need
// rows 1 to 6, with the 31st in column 1 of row 6.
TEST_F(CalendarCellMap, LongMonthStartingInTheLastColumnNeedsSixRows) {
    TCalendarGrid* g = NewGrid(Ymd(2022, 1, 10), TDayOfWeek::Sunday, false);
    EXPECT_EQ(g->FirstDayOffset(), -5);
    EXPECT_EQ(RowText(g, 1), "[26] [27] [28] [29] [30] [31] 1");
    EXPECT_EQ(RowText(g, 6), "30 31 [1] [2] [3] [4] [5]");
    EXPECT_EQ(g->CellToDate(0, 1), Ymd(2021, 12, 26));
    EXPECT_EQ(g->CellToDate(6, 6), Ymd(2022, 2, 5));

    // Without trailing days the cells before the 1st keep their trailing type but get empty
    // captions, so RowText brackets them as "[]".
    TCalendarGrid* bare = NewGrid(Ymd(2022, 1, 10), TDayOfWeek::Sunday, false, false);
    EXPECT_EQ(RowText(bare, 1), "[] [] [] [] [] [] 1");
}

// February 2015 starts on a Sunday and has 28 days. With the same offset of 1 as March 2021, a
// whole row of January comes first, February fills rows 2 to 5, and row 6 is all March.
TEST_F(CalendarCellMap, FebruaryFillingFourRowsExactly) {
    TCalendarGrid* g = NewGrid(Ymd(2015, 2, 1), TDayOfWeek::Sunday, false);
    EXPECT_EQ(g->FirstDayOffset(), 1);
    EXPECT_EQ(RowText(g, 1), "[25] [26] [27] [28] [29] [30] [31]");
    EXPECT_EQ(RowText(g, 5), "22 23 24 25 26 27 28");
    EXPECT_EQ(RowText(g, 6), "[1] [2] [3] [4] [5] [6] [7]");
}

// With week numbers, column 0 holds the numbers and columns 1 to 7 the days, Monday to Sunday
// here. 10 January 2021 is a Sunday, so the selected cell is (7, 2). Row 1 carries week 53 because
// its Monday, 28 December 2020, lies in 2020's last week.
TEST_F(CalendarCellMap, WeekNumbersWithMondayStart) {
    TCalendarGrid* g = NewGrid(Ymd(2021, 1, 10), TDayOfWeek::Monday, true);
    EXPECT_EQ(g->FirstDayOffset(), -3);
    EXPECT_EQ(g->GetCellCaption(0, 0), "");
    EXPECT_EQ(g->GetCellCaption(1, 0), "Mon");
    EXPECT_EQ(g->GetCellCaption(7, 0), "Sun");
    EXPECT_EQ(g->GetCellType(0, 1), TTypeOfCell::tcWeekNumber);
    EXPECT_EQ(g->GetCellCaption(0, 1), "53");
    EXPECT_EQ(RowText(g, 1), "[28] [29] [30] [31] 1 2 3");
    EXPECT_EQ(g->GetCellCaption(0, 2), "1");
    EXPECT_EQ(g->GetCellCaption(0, 6), "5");
    EXPECT_EQ(RowText(g, 6), "[1] [2] [3] [4] [5] [6] [7]");
    EXPECT_EQ(g->Col(), 7);
    EXPECT_EQ(g->Row(), 2);
}

// With Sunday first, row 1 starts on 26 December 2004 (week 52). Row 2 starts on 2 January 2005,
// which is still week 53 of 2004, and row 3 on 9 January (week 1).
TEST_F(CalendarCellMap, WeekNumbersWithSundayStartShowTheWeekOfTheSunday) {
    TCalendarGrid* g = NewGrid(Ymd(2005, 1, 5), TDayOfWeek::Sunday, true);
    EXPECT_EQ(g->GetCellCaption(0, 1), "52");
    EXPECT_EQ(RowText(g, 1), "[26] [27] [28] [29] [30] [31] 1");
    EXPECT_EQ(g->GetCellCaption(0, 2), "53");
    EXPECT_EQ(g->GetCellCaption(0, 3), "1");
}

// In the year view row 0 is a header and rows 1 to 3 hold four months each: month = (row - 1) * 4
// + col + 1, so May is (0, 2). The header cells answer the selected date, and no month cell counts
// as today.
TEST_F(CalendarCellMap, YearViewMonthsAndCaptionRow) {
    TCalendarGrid* g = NewGrid(Ymd(2001, 5, 3), TDayOfWeek::Sunday, false);
    g->SetCalendarView(TCalendarView::cvYearView);
    EXPECT_EQ(g->Col(), 0);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->GetCellCaption(3, 3), "Dec.");
    EXPECT_EQ(g->GetCellCaption(0, 2), "May");  // four characters or fewer: in full
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(g->GetCellType(col, 0), TTypeOfCell::tcHeader);
        EXPECT_EQ(g->GetCellCaption(col, 0), "");
        EXPECT_EQ(g->CellToDate(col, 1), g->SelectedDate());
    }
    EXPECT_EQ(g->GetCellType(1, 1), TTypeOfCell::tcMonth);
    EXPECT_EQ(g->GetCellCaption(0, 4), "");  // no month below row 3
    EXPECT_FALSE(g->IsTodayCell(1, 2));
}

// For every month of a year, every start of week and both week-number settings the cell map
// agrees with itself: 42 consecutive dates, weekdays under their heading, the selected cell.
TEST_F(CalendarCellMap, RulesAgreeForEveryMonthAndStartOfWeek) {
    // w is both the week-number flag and the column of the first day, 0 or 1.
    for (int weekNumbers = 0; weekNumbers <= 1; ++weekNumbers) {
        TCalendarGrid* g = NewGrid(Ymd(2024, 1, 1), TDayOfWeek::Sunday, weekNumbers == 1);
        const int w = weekNumbers;
        for (int start = 0; start < 7; ++start) {
            g->SetStartOfWeek(static_cast<TDayOfWeek>(start));
            for (int month = 1; month <= 12; ++month) {
                // Day month + 10 runs from 11 to 22, which exists in every month and is captioned
                // by its plain number.
                g->SetSelectedDate(Ymd(2024, month, month + 10));
                // The date in the first day cell of row 1; the next 41 cells must follow it one
                // day at a time.
                TDateTime first = g->CellToDate(w, 1);
                for (int i = 0; i < 42; ++i) {
                    const int col = i % 7 + w, row = i / 7 + 1;
                    ASSERT_EQ(g->CellToDate(col, row), first + i);
                    // The cast at 234 makes start 0 Sunday, matching DayOfWeek - 1. Each column
                    // therefore holds the weekday start + column offset; with start 1 (Monday),
                    // the first day column holds Mondays.
                    ASSERT_EQ(vcl::DayOfWeek(first + i) - 1, (start + i % 7) % 7);
                }
                ASSERT_EQ(g->GetCellType(g->Col(), g->Row()), TTypeOfCell::tcDay);
                ASSERT_EQ(g->CellToDate(g->Col(), g->Row()), g->SelectedDate());
                ASSERT_EQ(g->GetCellCaption(g->Col(), g->Row()), std::to_string(month + 10));
            }
        }
    }
}

namespace {

// Today's date, the selected date and the view, the cell that holds today's date, and whether that
// cell must be marked as today.
struct TodayCase {
    int ty, tm, td;  // today
    int sy, sm, sd;  // the selected date
    TCalendarView view;
    int col, row;  // the cell that stands for today
    bool today;
};

}  // namespace

TEST_F(CalendarCellMap, TodayIsADayCellOfTheShownMonth) {
    using enum TCalendarView;
    // Monday first, no week numbers.
    const TodayCase cases[] = {
        {2021, 3, 30, 2021, 3, 1, cvMonthView, 1, 6, true},
        {2021, 3, 30, 2021, 4, 1, cvMonthView, 1, 1, false},  // a trailing day of April's view
        {2021, 4, 1, 2021, 3, 1, cvMonthView, 3, 6, false},   // a trailing day of March's view
        {2021, 3, 30, 2021, 3, 30, cvYearView, 2, 1, false},  // March, a month cell
    };
    // The first ASSERT confirms the cell really holds today's date, so a false result comes from
    // the rule (trailing cells and month cells are never today), not from a wrong cell.
    TCalendarGrid* g = NewGrid(Ymd(2021, 3, 1), TDayOfWeek::Monday, false);
    for (const TodayCase& c : cases) {
        // Today is the fixture's date that the grid takes as the current day; assigning it moves
        // "today" without touching the clock.
        Today = Ymd(c.ty, c.tm, c.td);
        g->SetCalendarView(c.view);
        g->SetSelectedDate(Ymd(c.sy, c.sm, c.sd));
        ASSERT_EQ(g->CellToDate(c.col, c.row), Today) << c.sm << "-" << c.sd;
        EXPECT_EQ(g->IsTodayCell(c.col, c.row), c.today) << c.sm << "-" << c.sd;
    }
}

// WeekNumber reports the selected date's ISO week even though rows here start on Sunday.
TEST_F(CalendarCellMap, WeekNumberFollowsTheSelectedDate) {
    TCalendarGrid* g = NewGrid(Today, TDayOfWeek::Sunday, true);
    for (const WeekCase& c : WeekTable) {
        g->SetSelectedDate(Ymd(c.y, c.m, c.d));
        EXPECT_EQ(g->WeekNumber(), c.week) << c.y << "-" << c.m << "-" << c.d;
    }
}

namespace {

// A month, a start of week and a row, with the caption column 0 must show under each rule.
struct WeekRuleCase {
    int y, m;
    TDayOfWeek start;
    int row;
    int firstDayWeek, majorityWeek;
};

}  // namespace

// A row's number by either rule, across the turns of 2020/2021 and 2026/2027 (both years of 53
// weeks) with the week starting on Monday, Sunday, Saturday, Friday and Thursday.
TEST_F(CalendarCellMap, WeekNumberRules) {
    using enum TDayOfWeek;
    // Take {2021, 1, Sunday, 2, 53, 1}: row 2 runs from Sunday 3 January to Saturday 9 January
    // 2021. Its Sunday is in week 53 of 2020, but six of its seven days are in week 1, so the two
    // rules disagree.
    const WeekRuleCase cases[] = {
        {2021, 1, Monday, 1, 53, 53},   {2021, 1, Monday, 2, 1, 1},
        {2021, 1, Sunday, 1, 52, 53},   {2021, 1, Sunday, 2, 53, 1},
        {2021, 1, Sunday, 6, 4, 5},     {2021, 1, Saturday, 2, 53, 1},
        {2020, 12, Sunday, 6, 53, 1},   {2027, 1, Monday, 1, 53, 53},
        {2027, 1, Sunday, 1, 52, 53},   {2027, 1, Sunday, 2, 53, 1},
        {2027, 1, Saturday, 1, 52, 53}, {2027, 1, Friday, 1, 52, 53},
        {2027, 1, Friday, 2, 53, 1},    {2026, 12, Thursday, 6, 53, 53},
    };
    TCalendarGrid* g = NewGrid(Ymd(2021, 1, 1), Sunday, true);
    // A new grid numbers rows by their first day.
    EXPECT_EQ(g->WeekNumberRule(), TWeekNumberRule::wrFirstDayOfRow);
    // The date is set before the rules are swapped, so both captions are read from the same
    // layout.
    for (const WeekRuleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << " from "
                                        << static_cast<int>(c.start) << ", row " << c.row);
        g->SetStartOfWeek(c.start);
        g->SetSelectedDate(Ymd(c.y, c.m, 15));
        g->SetWeekNumberRule(TWeekNumberRule::wrFirstDayOfRow);
        EXPECT_EQ(g->GetCellCaption(0, c.row), std::to_string(c.firstDayWeek));
        g->SetWeekNumberRule(TWeekNumberRule::wrIsoMajority);
        EXPECT_EQ(g->GetCellCaption(0, c.row), std::to_string(c.majorityWeek));
    }

    // At the start of the range the first row's Sunday lies before it, its Wednesday not.
    g->SetStartOfWeek(Sunday);
    // 1 January 0001 is a Monday, so the Sunday-first row 1 starts on a day before the range. The
    // rule is still wrIsoMajority from the last loop pass, and it gives week 1.
    g->SetSelectedDate(Ymd(1, 1, 1));
    EXPECT_EQ(g->GetCellCaption(0, 1), "1");
    g->SetWeekNumberRule(TWeekNumberRule::wrFirstDayOfRow);
    // Under the first-day rule the row's first day has no week, so the caption is empty.
    EXPECT_EQ(g->GetCellCaption(0, 1), "");
}

// Settle empties the pending region, so afterwards it holds only what the rule change invalidated:
// the week column across rows 0 to 6.
TEST_F(CalendarCellMap, ChangingTheWeekNumberRuleRepaintsTheWeekColumn) {
    TCalendarGrid* g = NewGrid(Ymd(2021, 1, 15), TDayOfWeek::Sunday, true);
    vcl::test::Settle();
    g->SetWeekNumberRule(TWeekNumberRule::wrIsoMajority);
    EXPECT_EQ(g->PendingRegion().Bounds(), g->BoxRect(0, 0, 0, 6));
    // A value outside the enumeration leaves the previous rule in place.
    g->SetWeekNumberRule(static_cast<TWeekNumberRule>(7));  // names nothing: ignored
    EXPECT_EQ(g->WeekNumberRule(), TWeekNumberRule::wrIsoMajority);
}
