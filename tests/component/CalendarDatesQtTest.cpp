// SPDX-License-Identifier: MIT
// Date arithmetic, week numbers and the cell map of the calendar grid.
#include <cmath>
#include <gtest/gtest.h>
#include <tuple>

#include "CalendarDatesTestSupport.h"
#include "CalendarTestSupport.h"
#include "support/QtTestSupport.h"

using namespace wy;
using namespace wy::test;
using datestest::CalendarCellMap;
using vcl::TDateTime;

TEST_F(CalendarCellMap, LongNamesAreCountedInCharacters) {
    vcl::SetFormatSettings(vcl::FormatSettingsForLocale("de_DE.UTF-8"));
    TCalendarGrid* g = NewGrid(Ymd(2001, 5, 3), TDayOfWeek::Sunday, false);
    g->SetCalendarView(TCalendarView::cvYearView);
    EXPECT_EQ(g->GetCellCaption(2, 1), "März");
    EXPECT_EQ(g->GetCellCaption(0, 1), "Jan.");
    EXPECT_EQ(g->GetCellCaption(3, 3), "Dez.");
}

// At the ends of the range the cells beyond it show nothing: painting them and pressing on them
// raise nothing; only asking for their date does.
TEST_F(CalendarCellMap, CellsBeyondTheRangeEndsShowNothingAndRaiseOnlyWhenAskedForTheirDate) {
    TCalendarGrid* first = NewGrid(Ymd(1, 1, 1), TDayOfWeek::Sunday, true);
    // 1 January 0001 is a Monday: row 1 holds the Sunday before it.
    EXPECT_EQ(first->GetCellCaption(1, 1), "");
    EXPECT_EQ(first->GetCellCaption(0, 1), "");
    EXPECT_EQ(first->GetCellCaption(2, 1), "1");
    EXPECT_THROW(first->CellToDate(1, 1), vcl::EConvertError);
    TCalendarGrid* last = NewGrid(Ymd(9999, 12, 31), TDayOfWeek::Sunday, true);
    last->SetLeft(150);  // beside the first: an opaque grid on top would hide all of it
    EXPECT_EQ(last->GetCellCaption(7, 6), "");
    EXPECT_EQ(last->GetCellCaption(0, 6), "");

    for (TCalendarGrid* g : {first, last}) {
        const int paints = g->PaintCount();
        g->Repaint();
        EXPECT_EQ(g->PaintCount(), paints + 1);
        EXPECT_EQ(g->LastPaintRegion().Bounds(), g->ClientRect());
    }
    // A press and release on 31 December 0000 and on 1 January 10000.
    for (auto [g, col, row] : {std::tuple{first, 1, 1}, std::tuple{last, 7, 5}}) {
        const TDateTime before = g->SelectedDate();
        const vcl::TRect r = g->CellRect(col, row);
        vcl::test::Click(g, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        EXPECT_EQ(g->SelectedDate(), before);
    }
    EXPECT_TRUE(vcl::test::RecordedExceptions().empty());
}
