// SPDX-License-Identifier: MIT
// Today's mark: it moves when the date changes, midnight included, repainting only the two
// cells concerned; all calendars share one timer; a calendar may have a clock of its own.
#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/Timer.h"

#include "CalendarTestSupport.h"
#include "CalendarTodayTestSupport.h"

using namespace wy;
using namespace wy::test;
using namespace todaytest;

namespace {

using CalendarTodayTest = CalendarTodayTestFixture;

}  // namespace

TEST_F(CalendarTodayTest, OnlyTheCellsOfTodayThatAreShownArePainted) {
    const struct {
        const char* name;
        TCalendarView view;
        vcl::TDateTime before, after;
        Cells painted;
    } cases[] = {
        {"into the next month", TCalendarView::cvMonthView, Ymd(2001, 6, 30), Ymd(2001, 7, 1),
         Cells{{7, 5}}},
        {"out of the previous month", TCalendarView::cvMonthView, Ymd(2001, 5, 31), Ymd(2001, 6, 1),
         Cells{{6, 1}}},
        {"between months not shown", TCalendarView::cvMonthView, Ymd(2001, 7, 31), Ymd(2001, 8, 1),
         Cells{}},
        {"the year view marks no day", TCalendarView::cvYearView, Ymd(2001, 6, 15),
         Ymd(2001, 6, 16), Cells{}},
        {"the same day", TCalendarView::cvMonthView, Ymd(2001, 6, 15), Ymd(2001, 6, 15), Cells{}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Today = k.before;
        TWyCalendar* c = NewCalendar(k.view);
        const int paints = c->Grid()->PaintCount();
        ClockReaches(k.after);
        EXPECT_EQ(SortedDrawn(), k.painted);
        if (k.painted.empty()) {
            EXPECT_EQ(c->Grid()->PaintCount(), paints);
        }
        delete c;
    }
}
