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
#include "support/QtTestSupport.h"

using namespace wy;
using namespace wy::test;
using vcl::test::PixelAt;
using namespace todaytest;

namespace {

class CalendarTodayTest : public CalendarTodayTestFixture {
protected:
    static bool Marked(TWyCalendar* c, int col, int row) {
        const QImage image = vcl::test::Grab(c);
        const vcl::TRect r = c->Grid()->CellRect(col, row);
        // Inside both frames, above the number.
        return PixelAt(image, c->Grid()->Left() + r.Left + 2, c->Grid()->Top() + r.Top + 3) ==
               c->Colors()->TodaysColor();
    }
};

}  // namespace

TEST_F(CalendarTodayTest, AtMidnightTheMarkMovesAndExactlyTwoCellsArePainted) {
    TWyCalendar* c = NewCalendar();
    ASSERT_TRUE(Marked(c, 6, 3));  // 15 June
    Drawn.clear();
    const int paints = c->Grid()->PaintCount();
    ClockReaches(Ymd(2001, 6, 16));
    EXPECT_EQ(c->Grid()->PaintCount(), paints + 1);
    EXPECT_EQ(SortedDrawn(), (Cells{{6, 3}, {7, 3}}));
    const vcl::TRect both = c->Grid()->BoxRect(6, 3, 7, 3);
    EXPECT_EQ(c->Grid()->LastPaintRegion().Bounds(), both);
    EXPECT_FALSE(Marked(c, 6, 3));
    EXPECT_TRUE(Marked(c, 7, 3));
    EXPECT_TRUE(c->Grid()->IsTodayCell(7, 3));
    EXPECT_EQ(c->Day(), 20);  // the selected date stays
}

TEST_F(CalendarTodayTest, EveryCalendarListensOnTheOneSharedTimer) {
    vcl::TDateChangeNotifier& notifier = vcl::Application()->DateChangeNotifier();
    const int before = notifier.ListenerCount();
    vcl::TTimer* timer = notifier.Timer();
    std::vector<TWyCalendar*> calendars;
    for (int i = 0; i < 3; ++i) calendars.push_back(NewCalendar());
    EXPECT_EQ(notifier.ListenerCount(), before + 3);
    EXPECT_EQ(notifier.Timer(), timer);
    EXPECT_TRUE(timer->Running());
    // No calendar keeps a timer of its own: a grid makes its selection timer at a press.
    for (TWyCalendar* c : calendars) EXPECT_EQ(c->Grid()->ComponentCount(), 0);

    ClockReaches(Ymd(2001, 6, 16));
    EXPECT_EQ(Drawn.size(), 6u);
    for (TWyCalendar* c : calendars) EXPECT_TRUE(Marked(c, 7, 3));

    for (TWyCalendar* c : calendars) delete c;
    EXPECT_EQ(notifier.ListenerCount(), before);
    if (before == 0) {
        EXPECT_FALSE(timer->Enabled());
    }
}

TEST_F(CalendarTodayTest, ACalendarWithAClockOfItsOwnShowsItsOwnToday) {
    TWyCalendar* shared = NewCalendar();
    TWyCalendar* own = NewCalendar();
    own->SetTodaySource([] { return Ymd(2001, 6, 10); });
    vcl::test::Settle();
    EXPECT_EQ(SortedDrawn(), (Cells{{1, 3}, {6, 3}}));  // 10 and 15 June of the second
    EXPECT_EQ(own->Grid()->Today(), Ymd(2001, 6, 10));
    EXPECT_TRUE(Marked(own, 1, 3));
    EXPECT_FALSE(Marked(own, 6, 3));
    EXPECT_TRUE(Marked(shared, 6, 3));

    // Midnight moves the platform's today only.
    Drawn.clear();
    ClockReaches(Ymd(2001, 6, 16));
    EXPECT_EQ(SortedDrawn(), (Cells{{6, 3}, {7, 3}}));
    EXPECT_TRUE(Marked(own, 1, 3));
    EXPECT_TRUE(Marked(shared, 7, 3));

    // Without its own clock the calendar follows the platform's again.
    Drawn.clear();
    own->SetTodaySource({});
    vcl::test::Settle();
    EXPECT_EQ(SortedDrawn(), (Cells{{1, 3}, {7, 3}}));
    EXPECT_TRUE(Marked(own, 7, 3));
}
