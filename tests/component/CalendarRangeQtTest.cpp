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

#include "CalendarRangeTestSupport.h"
#include "CalendarTestSupport.h"
#include "support/QtTestSupport.h"

using namespace wy;
using namespace wy::test;
using vcl::TDateTime;
using namespace rangetest;

namespace {

class CalendarRangeTest : public CalendarRangeTestFixture {
protected:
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
};

}  // namespace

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
