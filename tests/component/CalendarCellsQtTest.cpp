// SPDX-License-Identifier: MIT
// The calendar's cell model as the grid works it out (TCalendarGrid::Cells): the selected day,
// moved by a real key, and today move without a new page.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

#include "CalendarCellsTestSupport.h"
#include "CalendarTestSupport.h"
#include "support/QtTestSupport.h"

using namespace wy;
using namespace wy::test;
using cellstest::CalendarCellsTest;
using vcl::TDateTime;

// A day step moves the selected cell and leaves every other cell as it was; a new today moves
// today's cell as soon as the grid asks for it.
TEST_F(CalendarCellsTest, TheSelectedDayAndTodayMoveOnThePage) {
    // 15 June 2001 is a Friday, the 16th a Saturday; today is the 15th.
    TCalendarGrid* g = NewGrid(Ymd(2001, 6, 15));
    const TCalendarPage& page = g->Cells();
    ASSERT_TRUE(g->IsTodayCell(6, 3));
    EXPECT_TRUE(page.At(6, 3).Selected);
    EXPECT_TRUE(page.At(6, 3).Today);
    EXPECT_EQ(page.SelectedCell(), (vcl::TGridCoord{6, 3}));

    vcl::test::Key(g, Qt::Key_Right);
    EXPECT_FALSE(page.At(6, 3).Selected);
    EXPECT_TRUE(page.At(7, 3).Selected);
    EXPECT_EQ(page.SelectedCell(), (vcl::TGridCoord{7, 3}));
    EXPECT_EQ(page.At(7, 3).Caption, "16");

    Today = Ymd(2001, 6, 16);
    EXPECT_TRUE(g->IsTodayCell(7, 3));
    EXPECT_TRUE(page.At(7, 3).Today);
    EXPECT_FALSE(page.At(6, 3).Today);
}
