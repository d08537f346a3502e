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
#include "support/QtTestSupport.h"

using namespace wy;
using namespace wy::test;
using vcl::TDateTime;
using namespace gridtest;

namespace {

// Mouse and key actions are built as Action objects, so that table-driven cases can apply them to
// any grid the fixture makes.
class CalendarGridTest : public CalendarGridTestFixture {
protected:
    // The client point in the middle of a cell.
    static QPoint CellCenter(TCalendarGrid* g, int col, int row) {
        // The middle of the cell, by integer halving of its bounds.
        vcl::TRect r = g->CellRect(col, row);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    static Action ClickOn(int col, int row) {
        // col and row are captured by value, so the action stays valid after ClickOn returns.
        return [=](TSpyGrid* g) { vcl::test::Click(g, CellCenter(g, col, row)); };
    }
    static Action DoubleClickOn(int col, int row) {
        return [=](TSpyGrid* g) { vcl::test::DoubleClick(g, CellCenter(g, col, row)); };
    }
    static Action PressKey(int qtKey) {
        return [=](TSpyGrid* g) { vcl::test::Key(g, qtKey); };
    }
};

}  // namespace

// The grid base makes every grid 320 x 120 pixels while it constructs it; a grid that keeps
// that size still lays its view out for it when it is placed, however it was made.
TEST_F(CalendarGridTest, AGridAtItsFirstSizeIsLaidOutWhenPlaced) {
    // Registration lets ReadComponent create a TCalendarGrid from its class name in the text
    // below.
    RegisterCalendarClasses();
    auto inCode = [&] {
        auto* g = new TCalendarGrid(Form);
        g->SetParent(Form);
        return g;
    };
    // Components read into fromFile belong to it and go when it leaves scope.
    vcl::TForm fromFile(nullptr);
    auto readFromFile = [&] {
        vcl::ReadComponent(
            "object Form2: TForm\n"
            "  object Grid1: TCalendarGrid\n    Width = 320\n    Height = 120\n  end\n"
            "end\n",
            fromFile);
        return dynamic_cast<TCalendarGrid*>(fromFile.FindComponent("Grid1"));
    };
    auto panelsOwn = [&] {
        auto* c = new TWyCalendar(Form);
        // 336 = 320 + 2 * 8 and 151 = 120 + 2 * 8 + 15, which leaves the inner grid at 320 x 120.
        c->SetBounds(0, 0, 336, 151);  // 8-pixel margins and the 15-pixel title bar
        c->SetParent(Form);
        return c->Grid();
    };
    // All three ways of making a grid must end with the same year-view layout.
    for (const auto& make :
         std::vector<std::function<TCalendarGrid*()>>{inCode, readFromFile, panelsOwn}) {
        TCalendarGrid* g = make();
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->ClientWidth(), 320);
        ASSERT_EQ(g->ClientHeight(), 120);
        // These match 320 / 4 = 80, 120 / 7 = 17 and (120 - 17) / 3 = 34, each rounded down.
        EXPECT_EQ(g->DayRowHeight(), 17);
        EXPECT_EQ(g->MonthColWidth(), 80);
        EXPECT_EQ(g->MonthRowHeight(), 34);
        EXPECT_EQ(g->FixedCols(), 0);  // January, May and September can be chosen
        EXPECT_EQ(g->ColCount(), 4);
        EXPECT_EQ(g->RowCount(), 4);
    }
    // Settle shows the form, so WindowClick can go through the real window. Clicking 5 pixels
    // below the cell's top checks that the laid-out rows, not stale ones, map the point to
    // January.
    vcl::test::Settle();
    TCalendarGrid* g = inCode();
    const vcl::TRect january = g->CellRect(0, 1);
    vcl::test::WindowClick(g, QPoint((january.Left + january.Right) / 2, january.Top + 5));
    EXPECT_EQ(g->Month(), 1);
}

namespace {

// Painted: the handler finds the current cell drawn and nothing pending. Pending: it finds the
// whole client area invalidated for the next paint cycle.
enum class Placement { Painted, Pending };

struct HandlerCase {
    const char* name;
    TCalendarView view;
    int y, m, d;
    std::function<void(TSpyGrid*)> act;
    bool viewEvent;  // the handler sits on OnViewChange, not on OnChange
    Placement placement;
};

// What a handler saw at the moment it ran: the current cell, the first-day offset, and the state
// of painting.
struct HandlerSight {
    int col, row, offset;
    bool cellHoldsDate = false;
    bool pendingEmpty = false;
    bool pendingWhole = false;
    bool cellPainted = false;
};

}  // namespace

// Handlers must never observe a half-applied change: a current cell that disagrees with the
// selected date, or a paint that has not happened yet.
TEST_F(CalendarGridTest, HandlersFindTheChangeCompleteWhenTheyRun) {
    using enum TCalendarView;
    using enum Placement;
    const HandlerCase cases[] = {
        {"whole date, same month", cvMonthView, 2021, 1, 15, SelectDate(2021, 1, 20), false,
         Painted},
        {"whole date, another month", cvMonthView, 2021, 1, 15, SelectDate(2021, 3, 10), false,
         Pending},
        {"whole date, year view", cvYearView, 2021, 1, 15, SelectDate(2021, 7, 10), false, Pending},
        {"month step", cvMonthView, 2021, 1, 15, StepMonthBy(1), false, Pending},
        {"right arrow, year view", cvYearView, 2021, 1, 15, PressKey(Qt::Key_Right), false,
         Pending},
        {"left arrow on the 1st", cvMonthView, 2021, 5, 1, PressKey(Qt::Key_Left), false, Pending},
        {"Month, month view", cvMonthView, 2021, 1, 15, SetMonthTo(3), false, Pending},
        {"Year", cvMonthView, 2021, 1, 15, SetYearTo(2022), false, Pending},
        // 27 December 2020, a trailing day.
        {"trailing-day click", cvMonthView, 2021, 1, 15, ClickOn(1, 1), false, Pending},
        // February from 31 March: first the day, then the month.
        {"month click, year view", cvYearView, 2021, 3, 31, ClickOn(1, 1), false, Painted},
        // March, from July.
        {"double-click on a month", cvYearView, 2021, 7, 15, DoubleClickOn(2, 1), true, Pending},
    };
    for (const HandlerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own grid, so no state carries over between cases.
        TSpyGrid* g = NewGridOn(c.view, c.y, c.m, c.d);
        g->SetFocus();
        std::vector<HandlerSight> seen;
        auto look = [&seen, g](vcl::TObject*) {
            const int col = g->Col(), row = g->Row();
            HandlerSight s{col, row, g->FirstDayOffset()};
            // In the year view the current cell must name the selected month. For example (3, 2)
            // gives (2 - 1) * 4 + 3 + 1 = 8, August.
            if (g->CalendarView() == cvMonthView)
                s.cellHoldsDate = g->GetCellType(col, row) == TTypeOfCell::tcDay &&
                                  g->CellToDate(col, row) == g->SelectedDate();
            else
                s.cellHoldsDate = row >= 1 && row <= 3 && (row - 1) * 4 + col + 1 == g->Month();
            s.pendingEmpty = g->PendingRegion().IsEmpty();
            s.pendingWhole = g->PendingRegion().Bounds() == g->ClientRect();
            // A paint that touched the current cell before the handler ran shows that painting
            // preceded the event.
            s.cellPainted = g->LastPaintRegion().Intersects(g->CellRect(col, row));
            seen.push_back(s);
        };
        (c.viewEvent ? g->OnViewChange : g->OnChange) = look;
        c.act(g);

        // Some actions fire more than once (the year-view click changes the day, then the month);
        // every firing is checked, and at least one must occur.
        ASSERT_FALSE(seen.empty());
        ASSERT_NE(g->SelectedDate(), Ymd(c.y, c.m, c.d));
        for (const HandlerSight& s : seen) {
            EXPECT_TRUE(s.cellHoldsDate) << "current cell (" << s.col << ", " << s.row << ")";
            if (c.placement == Painted) {
                EXPECT_TRUE(s.pendingEmpty);
                EXPECT_TRUE(s.cellPainted);
            } else {
                EXPECT_TRUE(s.pendingWhole);
            }
        }
        // The last sighting must equal the final state, so nothing moved after the last handler
        // ran.
        EXPECT_EQ(seen.back().col, g->Col());
        EXPECT_EQ(seen.back().row, g->Row());
        EXPECT_EQ(seen.back().offset, g->FirstDayOffset());
        delete g;
    }
}

// Which cells a change repaints at once, or whether it leaves the whole grid for the next
// paint cycle. Cells are (column, row) of the month view with week numbers and Sunday first, or
// of the year view.
namespace {

using Cells = std::vector<std::pair<int, int>>;

// A change, the grid it starts from, and the cells it must repaint at once.
struct RepaintCase {
    const char* name;
    TCalendarView view;
    int y, m, d;
    std::function<void(TSpyGrid*)> act;
    Cells atOnce;  // empty: the whole grid, later
};

}  // namespace

TEST_F(CalendarGridTest, EachChangeRepaintsAsMuchAsItMust) {
    using enum TCalendarView;
    const Cells whole;
    // Month view with Sunday first and week numbers: 15 January 2021 (a Friday) is (6, 3) and the
    // 20th is (4, 4). Year view: July is (2, 2), March is (2, 1) and February is (1, 1).
    const Cells jan15and20{{4, 4}, {6, 3}}, julAndMar{{2, 1}, {2, 2}}, julAndFeb{{1, 1}, {2, 2}};
    const RepaintCase cases[] = {
        {"Day, month view", cvMonthView, 2021, 1, 15, SetDayTo(20), jan15and20},
        {"Day, year view", cvYearView, 2021, 7, 15, SetDayTo(20), Cells{{2, 2}}},
        {"Month, year view", cvYearView, 2021, 7, 15, SetMonthTo(3), julAndMar},
        {"month click, year view", cvYearView, 2021, 7, 15, ClickOn(1, 1), julAndFeb},
        {"Month, month view", cvMonthView, 2021, 1, 15, SetMonthTo(3), whole},
        {"Year, month view", cvMonthView, 2021, 1, 15, SetYearTo(2022), whole},
        {"Year, year view", cvYearView, 2021, 7, 15, SetYearTo(2022), whole},
        {"date, same month, month view", cvMonthView, 2021, 1, 15, SelectDate(2021, 1, 20),
         jan15and20},
        {"date, another month, month view", cvMonthView, 2021, 1, 15, SelectDate(2021, 2, 15),
         whole},
        {"date, same month, year view", cvYearView, 2021, 7, 15, SelectDate(2021, 7, 20), whole},
        {"date, another month, year view", cvYearView, 2021, 7, 15, SelectDate(2021, 3, 15), whole},
        {"month step, month view", cvMonthView, 2021, 1, 15, StepMonthBy(1), whole},
        {"month step, year view", cvYearView, 2021, 7, 15, StepMonthBy(-1), whole},
        {"trailing-day click", cvMonthView, 2021, 1, 15, ClickOn(1, 1), whole},
    };
    for (const RepaintCase& c : cases) {
        SCOPED_TRACE(c.name);
        TSpyGrid* g = NewGridOn(c.view, c.y, c.m, c.d);
        // Clearing Drawn drops the cells painted while the grid was set up.
        g->Drawn.clear();
        c.act(g);
        ASSERT_NE(g->SelectedDate(), Ymd(c.y, c.m, c.d));
        if (c.atOnce.empty()) {
            // Nothing may be drawn at once; after Settle every cell must be drawn exactly once,
            // ColCount * RowCount in all.
            EXPECT_TRUE(g->Drawn.empty());
            EXPECT_EQ(g->PendingRegion().Bounds(), g->ClientRect());
            vcl::test::Settle();
            EXPECT_EQ(g->Drawn.size(), std::size_t(g->ColCount() * g->RowCount()));
        } else {
            // Sorting makes the comparison independent of the order in which cells were painted.
            std::sort(g->Drawn.begin(), g->Drawn.end());
            EXPECT_EQ(g->Drawn, c.atOnce);
            EXPECT_TRUE(g->PendingRegion().IsEmpty());
        }
        delete g;
    }
}

// ---- Input with real Qt events ------------------------------------------------------------

TEST_F(CalendarGridTest, ClickingDaysFiresOncePerChange) {
    TSpyGrid* g = NewMonthGrid(Ymd(2021, 1, 15));
    vcl::test::Click(g, CellCenter(g, 6, 3));  // the 15th: selected already
    EXPECT_EQ(Changes.Count, 0);
    vcl::test::Click(g, CellCenter(g, 4, 4));  // the 20th
    EXPECT_EQ(Changes.Count, 1);
    EXPECT_EQ(g->Day(), 20);
}

// A trailing-day click changes the month only when both coShowTrailingDays and
// coPerformTrailingDay are set.
TEST_F(CalendarGridTest, ClickingATrailingDayJumpsOnlyWithBothOptions) {
    TSpyGrid* g = NewMonthGrid(Ymd(2021, 1, 15));
    vcl::test::Click(g, CellCenter(g, 1, 1));  // 27 December 2020
    EXPECT_EQ(g->SelectedDate(), Ymd(2020, 12, 27));
    EXPECT_EQ(Changes.Count, 1);

    for (TCalOption off : {TCalOption::coShowTrailingDays, TCalOption::coPerformTrailingDay}) {
        g->SetSelectedDate(Ymd(2021, 1, 15));
        // Starts from the bits 0x36F with one of the two options removed, so each is shown to be
        // needed on its own.
        g->SetCalOptions(TCalendarOptions::FromBits(0x36F) - TCalendarOptions{off});
        Changes.Count = 0;
        vcl::test::Click(g, CellCenter(g, 1, 1));
        EXPECT_EQ(g->SelectedDate(), Ymd(2021, 1, 15));
        EXPECT_EQ(Changes.Count, 0);
    }
}

// The press on the 20th followed by the move to 31 January selects the 31st. The release on 1
// February, a trailing cell, then jumps.
TEST_F(CalendarGridTest, DragOntoATrailingDaySelectsThenJumps) {
    TSpyGrid* g = NewMonthGrid(Ymd(2021, 1, 15));
    vcl::test::Press(g, CellCenter(g, 4, 4));
    vcl::test::Move(g, CellCenter(g, 1, 6), Qt::LeftButton);  // 31 January
    vcl::test::Move(g, CellCenter(g, 2, 6), Qt::LeftButton);  // 1 February, trailing
    vcl::test::Release(g, CellCenter(g, 2, 6));
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 2, 1));
    EXPECT_EQ(Changes.Count, 2);  // the 31st by the click, then the jump
}

// Choosing February from 31 March clamps the day to 28, because 2021 is not a leap year. That
// takes two changes: the day, then the month.
TEST_F(CalendarGridTest, YearViewClickClampsTheDayAndDoubleClickOpensTheMonth) {
    TSpyGrid* g = NewGrid();
    g->SetSelectedDate(Ymd(2021, 3, 31));
    Changes.Count = 0;
    vcl::test::Click(g, CellCenter(g, 1, 1));  // February
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 2, 28));
    EXPECT_EQ(Changes.Count, 2);

    Changes.Count = 0;
    // The first click of the double-click selects August, keeping the clamped 28. The second click
    // switches to the month view.
    vcl::test::DoubleClick(g, CellCenter(g, 3, 2));  // August
    EXPECT_EQ(g->CalendarView(), TCalendarView::cvMonthView);
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 8, 28));
    EXPECT_EQ(ViewChanges.Count, 1);
    EXPECT_EQ(Changes.Count, 1);  // the month, by the first click
}

TEST_F(CalendarGridTest, DoubleClickWithoutViewChangeOnlySelects) {
    TSpyGrid* g = NewGrid();
    g->SetCalOptions(g->CalOptions() - TCalendarOptions{TCalOption::coAllowViewChange});
    vcl::test::DoubleClick(g, CellCenter(g, 3, 2));
    EXPECT_EQ(g->CalendarView(), TCalendarView::cvYearView);
    EXPECT_EQ(g->Month(), 8);
    EXPECT_EQ(ViewChanges.Count, 0);
}

// A release must not act on the new view's cell under the pointer after a double-click has
// switched the view.
TEST_F(CalendarGridTest, TheReleaseOfASwitchingDoubleClickNeverJumps) {
    TSpyGrid* g = NewGrid();
    g->SetSelectedDate(Ymd(2021, 3, 15));
    // The top of the January cell; in the month view of January 2021 that point lies on
    // 27 December 2020, a trailing day.
    const QPoint p(30, 25);
    vcl::test::DoubleClick(g, p);
    ASSERT_EQ(g->CalendarView(), TCalendarView::cvMonthView);
    int col, row;
    // This confirms the point really lies on a trailing cell, so the unchanged date shows the jump
    // was suppressed rather than missed.
    g->MouseToCell(p.x(), p.y(), col, row);
    ASSERT_TRUE(g->IsTrailingCell(col, row));
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 1, 15));
}

// The suppression applies only to that one release; a later ordinary click on a trailing day jumps
// again.
TEST_F(CalendarGridTest, AfterASwitchingDoubleClickTrailingDaysJumpAgain) {
    TSpyGrid* g = NewGrid();
    g->SetSelectedDate(Ymd(2021, 3, 15));
    vcl::test::DoubleClick(g, CellCenter(g, 0, 1));  // January
    ASSERT_EQ(g->CalendarView(), TCalendarView::cvMonthView);
    ASSERT_EQ(g->SelectedDate(), Ymd(2021, 1, 15));
    Changes.Count = 0;
    vcl::test::Click(g, CellCenter(g, 1, 1));  // 27 December 2020
    EXPECT_EQ(g->SelectedDate(), Ymd(2020, 12, 27));
    EXPECT_EQ(Changes.Count, 1);
}

// A double-click in the month view ends as a single click on the same cell would.
TEST_F(CalendarGridTest, DoubleClickInTheMonthViewOnlySelects) {
    // Days of January 2021 on cells that, read as year-view cells, would name July, May and
    // December: 1 January (6, 1), 3 January (1, 2), 13 January (4, 3). And 27 December 2020
    // (1, 1), a trailing day: the first click jumps there, and the release that ends the
    // double-click must not jump again from the new month's cell under the pointer.
    const std::pair<int, int> cells[] = {{6, 1}, {1, 2}, {4, 3}, {1, 1}};
    // Each cell is tried on two fresh grids, one clicked once and one double-clicked, and their
    // resulting dates are compared.
    for (auto [col, row] : cells) {
        TSpyGrid* single = NewMonthGrid(Ymd(2021, 1, 20));
        vcl::test::Click(single, CellCenter(single, col, row));
        TSpyGrid* dbl = NewMonthGrid(Ymd(2021, 1, 20));
        vcl::test::DoubleClick(dbl, CellCenter(dbl, col, row));
        EXPECT_EQ(dbl->SelectedDate(), single->SelectedDate()) << col << ", " << row;
        EXPECT_EQ(dbl->CalendarView(), TCalendarView::cvMonthView);
        EXPECT_EQ(Changes.Count, 1);
        EXPECT_EQ(ViewChanges.Count, 0);
        delete single;
        delete dbl;
    }
}

// Left on 1 May crosses into April. The keypad plus and minus keys step one day, here across a
// year boundary and back.
TEST_F(CalendarGridTest, ArrowAndKeypadKeys) {
    TSpyGrid* g = NewMonthGrid(Ymd(2021, 5, 1));
    g->SetFocus();
    vcl::test::Key(g, Qt::Key_Left);
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 4, 30));
    g->SetSelectedDate(Ymd(2023, 12, 31));
    vcl::test::Key(g, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(g->SelectedDate(), Ymd(2024, 1, 1));
    vcl::test::Key(g, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(g->SelectedDate(), Ymd(2023, 12, 31));

    // With Shift the base moves within the week row; the click hook selects the day.
    g->SetSelectedDate(Ymd(2021, 1, 13));  // a Wednesday
    vcl::test::Key(g, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 1, 12));
    g->SetSelectedDate(Ymd(2021, 1, 10));  // a Sunday, first day column
    // On the row's first day column Shift+Left has nowhere to go within the row, so the date
    // stays.
    vcl::test::Key(g, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 1, 10));
    // Down moves one row, which is seven days.
    vcl::test::Key(g, Qt::Key_Down);
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 1, 17));
}

// In the year view the arrows step one month and clamp the day to the target month's length: 31
// March or 31 January both give 28 February.
TEST_F(CalendarGridTest, YearViewArrowsStepMonths) {
    TSpyGrid* g = NewGrid();
    g->SetFocus();
    g->SetSelectedDate(Ymd(2021, 3, 31));
    vcl::test::Key(g, Qt::Key_Left);
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 2, 28));
    g->SetSelectedDate(Ymd(2021, 1, 31));
    vcl::test::Key(g, Qt::Key_Right);
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 2, 28));
    g->SetSelectedDate(Ymd(2021, 1, 5));
    vcl::test::Key(g, Qt::Key_Left);
    EXPECT_EQ(g->SelectedDate(), Ymd(2020, 12, 5));
}

// At either end of the range, keys leave the date unchanged and fire no change. The failed date
// encoding is recorded rather than thrown, once per key.
TEST_F(CalendarGridTest, TheDateNeverLeavesTheRange) {
    TSpyGrid* g = NewMonthGrid(Ymd(1, 1, 1));
    g->SetFocus();
    vcl::test::Key(g, Qt::Key_Left);
    EXPECT_EQ(g->SelectedDate(), Ymd(1, 1, 1));
    g->SetSelectedDate(Ymd(9999, 12, 31));
    Changes.Count = 0;
    vcl::test::Key(g, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(g->SelectedDate(), Ymd(9999, 12, 31));
    EXPECT_EQ(Changes.Count, 0);
    ASSERT_EQ(vcl::test::RecordedExceptions().size(), 2u);
    // The first recorded entry is the date-encoding error's message.
    EXPECT_EQ(vcl::test::RecordedExceptions()[0], "Ungültiges Argument für Datumskodierung");
    // Setting an out-of-range date directly does throw, unlike key input.
    EXPECT_THROW(g->SetSelectedDate(Ymd(1, 1, 1) - 1), vcl::EConvertError);
}

// Only a left release acts on a trailing cell, and a click on the heading row selects nothing.
TEST_F(CalendarGridTest, RightAndMiddleReleasesNeverJump) {
    TSpyGrid* g = NewMonthGrid(Ymd(2021, 1, 15));
    vcl::test::Click(g, CellCenter(g, 1, 1), Qt::RightButton);
    vcl::test::Click(g, CellCenter(g, 1, 1), Qt::MiddleButton);
    vcl::test::Click(g, CellCenter(g, 1, 0));  // the heading row
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 1, 15));
    EXPECT_EQ(Changes.Count, 0);
}
