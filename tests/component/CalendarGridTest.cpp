// SPDX-License-Identifier: MIT
// The calendar grid: construction, layout, the selected date, views and input.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

#include "wyntra/vcl/classes/FormReader.h"

#include "CalendarTestSupport.h"

using namespace wy;
using namespace wy::test;
using vcl::TDateTime;

namespace {

// Sees every call of the grid's virtual operations.
class TSpyGrid : public TCalendarGrid {
    VCL_CLASS(TSpyGrid, TCalendarGrid)
public:
    explicit TSpyGrid(vcl::TComponent* owner) : TCalendarGrid(owner, StaticClass()) {}
    mutable int ShownMonthCalls = 0;
    mutable int MonthCalls = 0;
    int RefreshCalls = 0;
    int Changes = 0;
    std::vector<std::pair<int, int>> Drawn;

    int DaysInShownMonth() const override {
        ++ShownMonthCalls;
        return TCalendarGrid::DaysInShownMonth();
    }
    int DaysInMonth(int y, int m) const override {
        ++MonthCalls;
        return TCalendarGrid::DaysInMonth(y, m);
    }
    void RefreshView() override {
        ++RefreshCalls;
        TCalendarGrid::RefreshView();
    }

protected:
    void DoChange() override {
        ++Changes;
        TCalendarGrid::DoChange();
    }
    void DrawCell(int col, int row, vcl::TRect rect, vcl::TGridDrawState state) override {
        Drawn.emplace_back(col, row);
        TCalendarGrid::DrawCell(col, row, rect, state);
    }
};

const vcl::TClassInfo& TSpyGrid::StaticClass() {
    static const vcl::TClassInfo info = vcl::TClassBuilder<TSpyGrid>("TSpyGrid").Build();
    return info;
}

class CalendarGridTest : public CalendarFixture {
protected:
    TSpyGrid* NewGrid(int width = 142, int height = 139) {
        auto* g = new TSpyGrid(Form);
        g->SetParent(Form);
        g->SetBounds(0, 0, width, height);
        g->OnChange = Changes.Handler();
        g->OnViewChange = ViewChanges.Handler();
        vcl::test::Settle();
        return g;
    }
    TSpyGrid* NewMonthGrid(TDateTime date) {
        TSpyGrid* g = NewGrid();
        g->SetCalendarView(TCalendarView::cvMonthView);
        g->SetSelectedDate(date);
        vcl::test::Settle();
        Changes.Count = ViewChanges.Count = 0;
        return g;
    }
    // The client point in the middle of a cell.
    static QPoint CellCenter(TCalendarGrid* g, int col, int row) {
        vcl::TRect r = g->CellRect(col, row);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }

    // Changes for tables of cases, by property or by real input.
    using Action = std::function<void(TSpyGrid*)>;
    static Action SetDayTo(int v) {
        return [=](TSpyGrid* g) { g->SetDay(v); };
    }
    static Action SetMonthTo(int v) {
        return [=](TSpyGrid* g) { g->SetMonth(v); };
    }
    static Action SetYearTo(int v) {
        return [=](TSpyGrid* g) { g->SetYear(v); };
    }
    static Action SelectDate(int y, int m, int d) {
        return [=](TSpyGrid* g) { g->SetSelectedDate(Ymd(y, m, d)); };
    }
    static Action StepMonthBy(int step) {
        return [=](TSpyGrid* g) { g->StepMonth(step); };
    }
    static Action ClickOn(int col, int row) {
        return [=](TSpyGrid* g) { vcl::test::Click(g, CellCenter(g, col, row)); };
    }
    static Action DoubleClickOn(int col, int row) {
        return [=](TSpyGrid* g) { vcl::test::DoubleClick(g, CellCenter(g, col, row)); };
    }
    static Action PressKey(int qtKey) {
        return [=](TSpyGrid* g) { vcl::test::Key(g, qtKey); };
    }
    // A grid in a view on a date, painted and settled.
    TSpyGrid* NewGridOn(TCalendarView view, int y, int m, int d) {
        TSpyGrid* g = NewGrid();
        g->SetCalendarView(view);
        g->SetSelectedDate(Ymd(y, m, d));
        vcl::test::Settle();
        return g;
    }

    EventCounter Changes, ViewChanges;
};

}  // namespace

TEST_F(CalendarGridTest, ConstructionState) {
    auto* g = new TCalendarGrid(Form);
    EXPECT_EQ(g->CalendarView(), TCalendarView::cvYearView);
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

struct MetricsCase {
    int w, h, dayCol, dayRow, weekCol, monthCol, monthRow, col0;
};

TEST_F(CalendarGridTest, MetricsFollowTheClientSize) {
    const MetricsCase cases[] = {
        {142, 139, 20, 19, 17, 35, 40, 23},
        {320, 120, 45, 17, 40, 80, 34, 40},
        {0, 139, 0, 19, 0, 0, 40, 0},
    };
    TSpyGrid* g = NewGrid();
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
    g->SetCalOptions(g->CalOptions() - TCalendarOptions{TCalOption::coShowWeekNumbers});
    EXPECT_EQ(g->ColCount(), 7);
    EXPECT_EQ(g->FixedCols(), 0);
    EXPECT_EQ(g->GridWidth(), 140);  // 2 pixels right of the last column stay free
    EXPECT_EQ(g->RowHeights(6), 19);
    g->SetCalendarView(TCalendarView::cvYearView);
    EXPECT_EQ(g->RowHeights(0), 19);
    EXPECT_EQ(g->RowHeights(3), 40);
    EXPECT_EQ(g->ColWidths(3), 35);
}

// The grid base makes every grid 320 x 120 pixels while it constructs it; a grid that keeps
// that size still lays its view out for it when it is placed, however it was made.
TEST_F(CalendarGridTest, AGridAtItsFirstSizeIsLaidOutWhenPlaced) {
    RegisterCalendarClasses();
    auto inCode = [&] {
        auto* g = new TCalendarGrid(Form);
        g->SetParent(Form);
        return g;
    };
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
        c->SetBounds(0, 0, 336, 151);  // 8-pixel margins and the 15-pixel title bar
        c->SetParent(Form);
        return c->Grid();
    };
    for (const auto& make :
         std::vector<std::function<TCalendarGrid*()>>{inCode, readFromFile, panelsOwn}) {
        TCalendarGrid* g = make();
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->ClientWidth(), 320);
        ASSERT_EQ(g->ClientHeight(), 120);
        EXPECT_EQ(g->DayRowHeight(), 17);
        EXPECT_EQ(g->MonthColWidth(), 80);
        EXPECT_EQ(g->MonthRowHeight(), 34);
        EXPECT_EQ(g->FixedCols(), 0);  // January, May and September can be chosen
        EXPECT_EQ(g->ColCount(), 4);
        EXPECT_EQ(g->RowCount(), 4);
    }
    vcl::test::Settle();
    TCalendarGrid* g = inCode();
    const vcl::TRect january = g->CellRect(0, 1);
    vcl::test::WindowClick(g, QPoint((january.Left + january.Right) / 2, january.Top + 5));
    EXPECT_EQ(g->Month(), 1);
}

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

TEST_F(CalendarGridTest, OptionsKeepAllTwelveBits) {
    TSpyGrid* g = NewGrid();
    g->SetCalOptions(TCalendarOptions::FromBits(0xFFF));
    EXPECT_EQ(g->CalOptions().Bits(), 0xFFF);
    g->SetCalOptions(TCalendarOptions::FromBits(0x030));
    EXPECT_EQ(g->CalOptions().Bits(), 0x030);
}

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
    EXPECT_THROW(g->SetYear(65536 + 2021), vcl::EConvertError);  // never cut to 16 bits
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 1, 31));
    EXPECT_EQ(Changes.Count, 0);

    g->SetDay(28);
    g->SetMonth(2);
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 2, 28));
    EXPECT_EQ(Changes.Count, 2);
}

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
namespace {

enum class Placement { Painted, Pending };

struct HandlerCase {
    const char* name;
    TCalendarView view;
    int y, m, d;
    std::function<void(TSpyGrid*)> act;
    bool viewEvent;  // the handler sits on OnViewChange, not on OnChange
    Placement placement;
};

struct HandlerSight {
    int col, row, offset;
    bool cellHoldsDate = false;
    bool pendingEmpty = false;
    bool pendingWhole = false;
    bool cellPainted = false;
};

}  // namespace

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
        TSpyGrid* g = NewGridOn(c.view, c.y, c.m, c.d);
        g->SetFocus();
        std::vector<HandlerSight> seen;
        auto look = [&seen, g](vcl::TObject*) {
            const int col = g->Col(), row = g->Row();
            HandlerSight s{col, row, g->FirstDayOffset()};
            if (g->CalendarView() == cvMonthView)
                s.cellHoldsDate = g->GetCellType(col, row) == TTypeOfCell::tcDay &&
                                  g->CellToDate(col, row) == g->SelectedDate();
            else
                s.cellHoldsDate = row >= 1 && row <= 3 && (row - 1) * 4 + col + 1 == g->Month();
            s.pendingEmpty = g->PendingRegion().IsEmpty();
            s.pendingWhole = g->PendingRegion().Bounds() == g->ClientRect();
            s.cellPainted = g->LastPaintRegion().Intersects(g->CellRect(col, row));
            seen.push_back(s);
        };
        (c.viewEvent ? g->OnViewChange : g->OnChange) = look;
        c.act(g);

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
        EXPECT_EQ(seen.back().col, g->Col());
        EXPECT_EQ(seen.back().row, g->Row());
        EXPECT_EQ(seen.back().offset, g->FirstDayOffset());
        delete g;
    }
}

struct StepCase {
    int y, m, d, step, ey, em, ed;
};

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

// Which cells a change repaints at once, or whether it leaves the whole grid for the next
// paint cycle. Cells are (column, row) of the month view with week numbers and Sunday first, or
// of the year view.
namespace {

using Cells = std::vector<std::pair<int, int>>;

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
        g->Drawn.clear();
        c.act(g);
        ASSERT_NE(g->SelectedDate(), Ymd(c.y, c.m, c.d));
        if (c.atOnce.empty()) {
            EXPECT_TRUE(g->Drawn.empty());
            EXPECT_EQ(g->PendingRegion().Bounds(), g->ClientRect());
            vcl::test::Settle();
            EXPECT_EQ(g->Drawn.size(), std::size_t(g->ColCount() * g->RowCount()));
        } else {
            std::sort(g->Drawn.begin(), g->Drawn.end());
            EXPECT_EQ(g->Drawn, c.atOnce);
            EXPECT_TRUE(g->PendingRegion().IsEmpty());
        }
        delete g;
    }
}

TEST_F(CalendarGridTest, EveryCallerReachesTheVirtualOperations) {
    TSpyGrid* g = NewMonthGrid(Ymd(2021, 1, 15));
    g->ShownMonthCalls = g->MonthCalls = g->RefreshCalls = 0;
    g->SetDay(20);  // checks the day against the shown month
    EXPECT_GT(g->ShownMonthCalls, 0);
    g->StepMonth(1);  // month lengths
    EXPECT_GT(g->MonthCalls, 0);
    g->SetStartOfWeek(TDayOfWeek::Monday);  // refreshes
    EXPECT_EQ(g->RefreshCalls, 1);
    g->ShownMonthCalls = 0;
    g->GetCellType(3, 3);  // the cell map
    EXPECT_GT(g->ShownMonthCalls, 0);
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

TEST_F(CalendarGridTest, ClickingATrailingDayJumpsOnlyWithBothOptions) {
    TSpyGrid* g = NewMonthGrid(Ymd(2021, 1, 15));
    vcl::test::Click(g, CellCenter(g, 1, 1));  // 27 December 2020
    EXPECT_EQ(g->SelectedDate(), Ymd(2020, 12, 27));
    EXPECT_EQ(Changes.Count, 1);

    for (TCalOption off : {TCalOption::coShowTrailingDays, TCalOption::coPerformTrailingDay}) {
        g->SetSelectedDate(Ymd(2021, 1, 15));
        g->SetCalOptions(TCalendarOptions::FromBits(0x36F) - TCalendarOptions{off});
        Changes.Count = 0;
        vcl::test::Click(g, CellCenter(g, 1, 1));
        EXPECT_EQ(g->SelectedDate(), Ymd(2021, 1, 15));
        EXPECT_EQ(Changes.Count, 0);
    }
}

TEST_F(CalendarGridTest, DragOntoATrailingDaySelectsThenJumps) {
    TSpyGrid* g = NewMonthGrid(Ymd(2021, 1, 15));
    vcl::test::Press(g, CellCenter(g, 4, 4));
    vcl::test::Move(g, CellCenter(g, 1, 6), Qt::LeftButton);  // 31 January
    vcl::test::Move(g, CellCenter(g, 2, 6), Qt::LeftButton);  // 1 February, trailing
    vcl::test::Release(g, CellCenter(g, 2, 6));
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 2, 1));
    EXPECT_EQ(Changes.Count, 2);  // the 31st by the click, then the jump
}

TEST_F(CalendarGridTest, YearViewClickClampsTheDayAndDoubleClickOpensTheMonth) {
    TSpyGrid* g = NewGrid();
    g->SetSelectedDate(Ymd(2021, 3, 31));
    Changes.Count = 0;
    vcl::test::Click(g, CellCenter(g, 1, 1));  // February
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 2, 28));
    EXPECT_EQ(Changes.Count, 2);

    Changes.Count = 0;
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

TEST_F(CalendarGridTest, TheReleaseOfASwitchingDoubleClickNeverJumps) {
    TSpyGrid* g = NewGrid();
    g->SetSelectedDate(Ymd(2021, 3, 15));
    // The top of the January cell; in the month view of January 2021 that point lies on
    // 27 December 2020, a trailing day.
    const QPoint p(30, 25);
    vcl::test::DoubleClick(g, p);
    ASSERT_EQ(g->CalendarView(), TCalendarView::cvMonthView);
    int col, row;
    g->MouseToCell(p.x(), p.y(), col, row);
    ASSERT_TRUE(g->IsTrailingCell(col, row));
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 1, 15));
}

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
    vcl::test::Key(g, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 1, 10));
    vcl::test::Key(g, Qt::Key_Down);
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 1, 17));
}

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
    EXPECT_EQ(vcl::test::RecordedExceptions()[0], "Ungültiges Argument für Datumskodierung");
    EXPECT_THROW(g->SetSelectedDate(Ymd(1, 1, 1) - 1), vcl::EConvertError);
}

TEST_F(CalendarGridTest, RightAndMiddleReleasesNeverJump) {
    TSpyGrid* g = NewMonthGrid(Ymd(2021, 1, 15));
    vcl::test::Click(g, CellCenter(g, 1, 1), Qt::RightButton);
    vcl::test::Click(g, CellCenter(g, 1, 1), Qt::MiddleButton);
    vcl::test::Click(g, CellCenter(g, 1, 0));  // the heading row
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 1, 15));
    EXPECT_EQ(Changes.Count, 0);
}

TEST_F(CalendarGridTest, CaptionChangeRepaintsOnlyTheYearCaptionRow) {
    TSpyGrid* g = NewMonthGrid(Ymd(2021, 1, 15));
    g->SetCaption4Year("Select month");
    EXPECT_TRUE(g->PendingRegion().IsEmpty());
    g->SetCalendarView(TCalendarView::cvYearView);
    vcl::test::Settle();
    g->SetCaption4Year("Pick");
    EXPECT_EQ(g->PendingRegion().Bounds(), vcl::Rect(0, 0, 140, 19));
}
