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

using namespace wy;
using namespace wy::test;
using vcl::test::PixelAt;

namespace {

using Cells = std::vector<std::pair<int, int>>;

class CalendarTodayTest : public CalendarFixture {
protected:
    // A calendar on 20 June 2001 in a view, right of the last one made, with every cell it
    // paints recorded. June 2001 starts on a Friday: with week numbers and Sunday first,
    // day d lies in column (d + 4) mod 7 + 1 of row (d + 4) div 7 + 1.
    TWyCalendar* NewCalendar(TCalendarView view = TCalendarView::cvMonthView) {
        Form->SetWidth(std::max(Form->Width(), 160 * (Made + 1)));
        auto* c = new TWyCalendar(Form);
        c->SetLeft(160 * Made++);
        c->SetParent(Form);
        c->SetViewStyle(view);
        c->Grid()->SetSelectedDate(Ymd(2001, 6, 20));
        auto paint = c->Grid()->OnDrawCalendarCell;
        c->Grid()->OnDrawCalendarCell = [this, paint](vcl::TObject* sender, const String& text,
                                                      int col, int row, vcl::TRect rect,
                                                      vcl::TGridDrawState state, TTypeOfCell type) {
            Drawn.emplace_back(col, row);
            paint(sender, text, col, row, rect, state, type);
        };
        vcl::test::Settle();
        Drawn.clear();
        return c;
    }
    // The clock reaches a new day and the shared timer fires.
    void ClockReaches(vcl::TDateTime date) {
        Today = date;
        vcl::Application()->DateChangeNotifier().Timer()->Tick();
        vcl::test::Settle();
    }
    Cells SortedDrawn() {
        std::sort(Drawn.begin(), Drawn.end());
        return Drawn;
    }
    static bool Marked(TWyCalendar* c, int col, int row) {
        const QImage image = vcl::test::Grab(c);
        const vcl::TRect r = c->Grid()->CellRect(col, row);
        // Inside both frames, above the number.
        return PixelAt(image, c->Grid()->Left() + r.Left + 2, c->Grid()->Top() + r.Top + 3) ==
               c->Colors()->TodaysColor();
    }

    Cells Drawn;
    int Made = 0;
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
