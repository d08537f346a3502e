// SPDX-License-Identifier: MIT
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>

#include "wyntra/vcl/controls/CustomGrid.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/Timer.h"

#include "qt/QtControlWidget.h"
#include "support/QtTestSupport.h"

using namespace vcl;
using vcl::test::Settle;

namespace {

using TCell = std::pair<int, int>;  // (column, row)

struct TDrawn {
    int Col;
    int Row;
    TRect Rect;
    TGridDrawState State;
    TColor BrushAtEntry;
};

// A grid that records its veto questions, drawn cells and click hooks.
class TProbeGrid : public TCustomGrid {
    VCL_CLASS(TProbeGrid, TCustomGrid)
public:
    explicit TProbeGrid(TComponent* owner) : TCustomGrid(owner) {}

    std::vector<std::string> Log;
    std::set<TCell> Refused;
    bool RefuseAll = false;
    std::vector<TDrawn> Drawn;
    // Brush colour that DrawCell leaves on the canvas after filling its cell; none: untouched.
    std::function<TColor(int col, int row)> CellBrush;

    using TCustomGrid::IsActiveControl;
    using TCustomGrid::Selecting;
    using TCustomGrid::SelectionTimer;

    std::vector<TCell> DrawnCells() const {
        std::vector<TCell> cells;
        for (const TDrawn& d : Drawn) cells.emplace_back(d.Col, d.Row);
        return cells;
    }
    const TDrawn* DrawnAt(int col, int row) const {
        for (const TDrawn& d : Drawn)
            if (d.Col == col && d.Row == row) return &d;
        return nullptr;
    }

protected:
    bool SelectCell(int col, int row) override {
        Log.push_back("select " + std::to_string(col) + "," + std::to_string(row));
        return !RefuseAll && !Refused.count({col, row}) && TCustomGrid::SelectCell(col, row);
    }
    void DrawCell(int col, int row, TRect rect, TGridDrawState state) override {
        Drawn.push_back({col, row, rect, state, Canvas()->Brush().Color});
        if (CellBrush) {
            Canvas()->Brush().Color = CellBrush(col, row);
            Canvas()->FillRect(rect);
        }
    }
    void Click() override {
        Log.push_back("click");
        TCustomGrid::Click();
    }
    void DblClick() override {
        Log.push_back("dblclick");
        TCustomGrid::DblClick();
    }
};

const TClassInfo& TProbeGrid::StaticClass() {
    static const TClassInfo info = TClassBuilder<TProbeGrid>("TProbeGrid").Build();
    return info;
}

String Message(const std::function<void()>& f) {
    try {
        f();
    } catch (const EInvalidOperation& e) {
        return e.what();
    }
    return "no error";
}

// Cells of a block, rows top-down, columns left to right within a row.
std::vector<TCell> Block(int col0, int col1, int row0, int row1) {
    std::vector<TCell> cells;
    for (int r = row0; r <= row1; ++r)
        for (int c = col0; c <= col1; ++c) cells.emplace_back(c, r);
    return cells;
}

std::vector<TCell> Join(std::initializer_list<std::vector<TCell>> blocks) {
    std::vector<TCell> all;
    for (const auto& b : blocks) all.insert(all.end(), b.begin(), b.end());
    return all;
}

constexpr TColor GridColor = RGB(200, 10, 10);
constexpr TColor Fixed = RGB(10, 200, 30);

// A shown form with a 5 x 5 grid of 40 x 20 cells, no lines, no border, in a client area of
// 220 x 110: 20 pixels are left right of the cells and 10 below them.
class CustomGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::RecordedExceptions().clear();
        form = new TForm(nullptr);
        form->SetBounds(10, 10, 400, 300);
        grid = new TProbeGrid(form);
        grid->SetParent(form);
        grid->SetBorderStyle(TBorderStyle::bsNone);
        grid->SetGridLineWidth(0);
        grid->SetDefaultColWidth(40);
        grid->SetDefaultRowHeight(20);
        grid->SetBounds(0, 0, 220, 110);
        grid->SetColor(GridColor);
        grid->SetFixedColor(Fixed);
        grid->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
            grid->Log.push_back("down");
        };
        grid->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
            grid->Log.push_back("up");
        };
        form->Show();
        QApplication::setActiveWindow(qt::WidgetOf(form));
        Settle();
        grid->Log.clear();
    }
    void TearDown() override {
        delete form;
        EXPECT_TRUE(test::RecordedExceptions().empty());
    }

    static QPoint At(int col, int row) { return QPoint(col * 40 + 20, row * 20 + 10); }
    void Place(int col, int row) {
        grid->MoveColRow(col, row, true, false);
        grid->Log.clear();
    }
    TGridCoord Current() const { return TGridCoord{grid->Col(), grid->Row()}; }
    std::set<TCell> PendingCells() const {
        std::set<TCell> cells;
        for (const TRect& r : grid->PendingRegion().Rects())
            for (int c = 0; c < grid->ColCount(); ++c)
                for (int row = 0; row < grid->RowCount(); ++row)
                    if (r == grid->CellRect(c, row)) cells.insert({c, row});
        return cells;
    }

    TForm* form = nullptr;
    TProbeGrid* grid = nullptr;
};

}  // namespace

TEST_F(CustomGridTest, StartsWithTheBaseDefaults) {
    TProbeGrid g(nullptr);
    EXPECT_EQ(g.Options(), DefaultGridOptions);
    EXPECT_FALSE(g.Options().Contains(TGridOption::goDrawFocusSelected));
    EXPECT_EQ(g.ColCount(), 5);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.DefaultColWidth(), 64);
    EXPECT_EQ(g.DefaultRowHeight(), 24);
    EXPECT_EQ(g.ColWidths(4), 64);
    EXPECT_EQ(g.RowHeights(4), 24);
    EXPECT_EQ(g.GridLineWidth(), 1);
    EXPECT_EQ(g.BorderStyle(), TBorderStyle::bsSingle);
    EXPECT_EQ(g.ScrollBars(), TScrollStyle::ssBoth);
    EXPECT_EQ(g.FixedColor(), clBtnFace);
    EXPECT_TRUE(g.DefaultDrawing());
    EXPECT_EQ((TGridCoord{g.Col(), g.Row()}), (TGridCoord{1, 1}));
    EXPECT_EQ(g.Selection(), (TGridRect{1, 1, 1, 1}));
    EXPECT_EQ(g.TopRow(), 1);
    EXPECT_EQ(g.LeftCol(), 1);
    EXPECT_TRUE(g.TabStop());

    // Set properties are streamed by these names: bit n is the option of ordinal n.
    EXPECT_EQ(GridOptionInfo.ValueOf("goDrawFocusSelected"), 5);
    EXPECT_EQ(GridDrawStateInfo.ValueOf("gdFixed"), 2);
    EXPECT_EQ(ScrollStyleInfo.ValueOf("ssNone"), 0);
    const TPropInfo* tabStop = TProbeGrid::StaticClass().FindProperty("TabStop");
    ASSERT_NE(tabStop, nullptr);
    EXPECT_TRUE(tabStop->HasDefaultValue(g));
}

TEST_F(CustomGridTest, MoveAsksTheVetoAndMarksExactlyTheOldAndTheNewCell) {
    ASSERT_TRUE(grid->PendingRegion().IsEmpty());

    grid->Refused = {{3, 3}};
    grid->MoveColRow(3, 3, true, false);
    EXPECT_EQ(grid->Log, std::vector<std::string>{"select 3,3"});
    EXPECT_EQ(Current(), (TGridCoord{1, 1}));
    EXPECT_TRUE(grid->PendingRegion().IsEmpty());

    grid->MoveColRow(2, 3, true, false);
    EXPECT_EQ(Current(), (TGridCoord{2, 3}));
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 3, 2, 3}));
    EXPECT_EQ(grid->PendingRegion().Rects().size(), 2u);
    EXPECT_EQ(PendingCells(), (std::set<TCell>{{1, 1}, {2, 3}}));

    // Update paints those two cells at once and nothing else, in block order.
    int paints = grid->PaintCount();
    grid->Drawn.clear();
    grid->Update();
    EXPECT_EQ(grid->PaintCount(), paints + 1);
    EXPECT_EQ(grid->DrawnCells(), (std::vector<TCell>{{1, 1}, {2, 3}}));
    EXPECT_TRUE(grid->PendingRegion().IsEmpty());

    // Moving onto the current cell still repaints it: its content may have changed.
    grid->MoveColRow(2, 3, true, false);
    EXPECT_EQ(PendingCells(), (std::set<TCell>{{2, 3}}));
}

TEST_F(CustomGridTest, MoveOutsideTheCountsRaisesTheGridIndexError) {
    for (TCell cell : std::vector<TCell>{{-1, 1}, {5, 1}, {1, -1}, {1, 5}}) {
        SCOPED_TRACE(std::to_string(cell.first) + "," + std::to_string(cell.second));
        EXPECT_EQ(Message([&] { grid->MoveColRow(cell.first, cell.second, true, false); }),
                  "Gitterindex außerhalb des zulässigen Bereichs");
    }
    EXPECT_TRUE(grid->Log.empty());
    EXPECT_EQ(Current(), (TGridCoord{1, 1}));
    // Fixed cells are inside the counts.
    grid->MoveColRow(0, 0, true, false);
    EXPECT_EQ(Current(), (TGridCoord{0, 0}));
}

TEST_F(CustomGridTest, ChangedFixedCountResetsTheCurrentCellWithoutTheVeto) {
    Place(3, 3);
    Settle();
    grid->SetFixedCols(1);  // unchanged: nothing happens
    EXPECT_EQ(Current(), (TGridCoord{3, 3}));
    EXPECT_TRUE(grid->PendingRegion().IsEmpty());

    grid->RefuseAll = true;
    grid->SetTopRow(2);
    grid->SetFixedCols(2);
    EXPECT_EQ(Current(), (TGridCoord{2, 1}));
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 1, 2, 1}));
    EXPECT_EQ(grid->LeftCol(), 2);
    EXPECT_EQ(grid->TopRow(), 1);
    EXPECT_TRUE(grid->Log.empty());
    EXPECT_EQ(grid->PendingRegion().Bounds(), grid->ClientRect());

    grid->SetFixedRows(3);
    EXPECT_EQ(Current(), (TGridCoord{2, 3}));

    EXPECT_EQ(Message([&] { grid->SetFixedCols(5); }),
              "Anzahl fester Spalten muss kleiner als die Spaltenanzahl sein");
    EXPECT_EQ(Message([&] { grid->SetFixedRows(7); }),
              "Anzahl fester Zeilen muss kleiner als die Zeilenanzahl sein");
    EXPECT_EQ(Message([&] { grid->SetFixedCols(-1); }),
              "Gitterindex außerhalb des zulässigen Bereichs");
    EXPECT_EQ(grid->FixedCols(), 2);
    EXPECT_EQ(grid->FixedRows(), 3);
}

TEST_F(CustomGridTest, CountChangesKeepTheFixedCountsAndTheCurrentCellInside) {
    // Given for columns; the same case runs for rows with the coordinates swapped.
    struct Case {
        const char* name;
        int fixed;
        TCell start;
        int count;
        bool refuse;
        int expectCount;
        int expectFixed;
        TCell expectCurrent;
        std::vector<TCell> asked;
    };
    const std::vector<Case> cases{
        {"below 1 becomes 1, fixed lowered", 1, {3, 2}, 0, false, 1, 0, {0, 1}, {}},
        {"fixed not below the count is lowered", 2, {3, 2}, 2, false, 2, 1, {1, 1}, {}},
        {"current outside moves in through the veto", 1, {4, 3}, 3, false, 3, 1, {2, 3}, {{2, 3}}},
        {"refused move leaves the current cell", 1, {4, 3}, 3, true, 3, 1, {4, 3}, {{2, 3}}},
        {"current inside stays", 1, {2, 3}, 3, false, 3, 1, {2, 3}, {}},
        {"growing keeps everything", 1, {2, 3}, 8, false, 8, 1, {2, 3}, {}},
    };
    for (bool rows : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(rows ? "rows: " : "cols: ") + c.name);
            auto swap = [&](TCell cell) { return rows ? TCell{cell.second, cell.first} : cell; };
            TProbeGrid g(form);
            g.SetParent(form);
            std::invoke(rows ? &TCustomGrid::SetFixedRows : &TCustomGrid::SetFixedCols, g, c.fixed);
            TCell start = swap(c.start);
            g.MoveColRow(start.first, start.second, true, false);
            g.Log.clear();
            g.RefuseAll = c.refuse;

            std::invoke(rows ? &TCustomGrid::SetRowCount : &TCustomGrid::SetColCount, g, c.count);

            EXPECT_EQ(rows ? g.RowCount() : g.ColCount(), c.expectCount);
            EXPECT_EQ(rows ? g.FixedRows() : g.FixedCols(), c.expectFixed);
            EXPECT_EQ(TCell(g.Col(), g.Row()), swap(c.expectCurrent));
            std::vector<std::string> asked;
            for (TCell a : c.asked)
                asked.push_back("select " + std::to_string(swap(a).first) + "," +
                                std::to_string(swap(a).second));
            EXPECT_EQ(g.Log, asked);
            int last = c.expectCount - 1;
            EXPECT_EQ(rows ? g.RowHeights(last) : g.ColWidths(last), rows ? 24 : 64);
        }
    }
}

TEST_F(CustomGridTest, DefaultSizeDiscardsIndividualSizesEvenWhenUnchanged) {
    grid->SetColWidths(0, 10);
    grid->SetColWidths(4, 7);
    grid->SetRowHeights(1, 5);
    Settle();
    grid->SetDefaultColWidth(40);
    EXPECT_EQ(grid->ColWidths(0), 40);
    EXPECT_EQ(grid->ColWidths(4), 40);
    EXPECT_EQ(grid->RowHeights(1), 5);
    EXPECT_EQ(grid->PendingRegion().Bounds(), grid->ClientRect());

    grid->SetDefaultRowHeight(30);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(grid->RowHeights(r), 30);

    const String indexError = "Gitterindex außerhalb des zulässigen Bereichs";
    EXPECT_EQ(Message([&] { grid->ColWidths(5); }), indexError);
    EXPECT_EQ(Message([&] { grid->SetColWidths(-1, 3); }), indexError);
    EXPECT_EQ(Message([&] { grid->SetRowHeights(5, 3); }), indexError);
}

TEST_F(CustomGridTest, HugeSizesAreClampedAndTheGeometryStaysInsideInt) {
    grid->SetGridLineWidth(INT32_MAX);
    grid->SetDefaultColWidth(INT32_MAX);
    grid->SetDefaultRowHeight(INT32_MAX);
    EXPECT_EQ(grid->GridLineWidth(), MaxControlExtent);
    EXPECT_EQ(grid->DefaultColWidth(), MaxControlExtent);
    EXPECT_EQ(grid->DefaultRowHeight(), MaxControlExtent);
    grid->SetColWidths(1, INT32_MAX);
    EXPECT_EQ(grid->ColWidths(1), MaxControlExtent);
    // Many fixed columns of the largest width, far more than the grid shows.
    grid->SetColCount(300);
    grid->SetFixedCols(299);
    grid->SetRowCount(300);
    grid->SetFixedRows(299);
    EXPECT_EQ(grid->VisibleColCount(), 1);
    EXPECT_EQ(grid->VisibleRowCount(), 1);
    EXPECT_EQ(grid->CellRect(0, 0), Rect(0, 0, MaxControlExtent, MaxControlExtent));
    EXPECT_EQ(grid->MouseCoord(10, 10), (TGridCoord{0, 0}));
    grid->Repaint();
}

TEST_F(CustomGridTest, StylesAndOptionsThatNameNothingAreIgnored) {
    grid->SetBorderStyle(TBorderStyle::bsSingle);
    grid->SetScrollBars(TScrollStyle::ssNone);
    Settle();
    grid->SetBorderStyle(static_cast<TBorderStyle>(2));
    grid->SetBorderStyle(static_cast<TBorderStyle>(-1));
    grid->SetScrollBars(static_cast<TScrollStyle>(4));
    EXPECT_EQ(grid->BorderStyle(), TBorderStyle::bsSingle);
    EXPECT_EQ(grid->ScrollBars(), TScrollStyle::ssNone);
    EXPECT_TRUE(grid->PendingRegion().IsEmpty());
    grid->SetOptions(TGridOptions::FromBits(0xFFFF));
    EXPECT_EQ(grid->Options().Bits(), 0x3F);
}

TEST_F(CustomGridTest, CellsAtPointsAndRectangles) {
    struct Case {
        int x, y;
        TGridCoord cell;
    };
    for (const Case& c : std::vector<Case>{{0, 0, {0, 0}},
                                           {39, 19, {0, 0}},
                                           {40, 20, {1, 1}},
                                           {199, 99, {4, 4}},
                                           {200, 50, {-1, -1}},  // right of the last column
                                           {50, 100, {-1, -1}},  // below the last row
                                           {-1, 5, {-1, -1}}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(grid->MouseCoord(c.x, c.y), c.cell);
        int col = 0, row = 0;
        grid->MouseToCell(c.x, c.y, col, row);
        EXPECT_EQ((TGridCoord{col, row}), c.cell);
    }
    EXPECT_EQ(grid->GridWidth(), 200);
    EXPECT_EQ(grid->GridHeight(), 100);
    EXPECT_EQ(grid->CellRect(2, 3), Rect(80, 60, 120, 80));
    EXPECT_EQ(grid->BoxRect(1, 0, 3, 0), Rect(40, 0, 160, 20));
    EXPECT_EQ(grid->CellRect(5, 0), TRect{});

    // Scrolled: rows 1 and 2 are hidden, row 3 follows the fixed row.
    grid->SetTopRow(3);
    EXPECT_EQ(grid->CellRect(1, 1), TRect{});
    EXPECT_EQ(grid->CellRect(1, 3), Rect(40, 20, 80, 40));
    EXPECT_EQ(grid->MouseCoord(50, 30), (TGridCoord{1, 3}));
    EXPECT_EQ(grid->BoxRect(1, 1, 1, 4), Rect(40, 20, 80, 60));
    grid->SetTopRow(1);

    // Lines take their width after each cell along an axis whose options hold lines; a point
    // on a line belongs to the cell before it.
    grid->SetGridLineWidth(1);
    EXPECT_EQ(grid->CellRect(1, 1), Rect(41, 21, 81, 41));
    EXPECT_EQ(grid->MouseCoord(40, 20), (TGridCoord{0, 0}));
    EXPECT_EQ(grid->GridWidth(), 205);
    grid->SetOptions({TGridOption::goVertLine});
    EXPECT_EQ(grid->CellRect(1, 1), Rect(41, 20, 81, 40));

    // A single border puts the cells inside the frame.
    grid->SetOptions({});
    grid->SetBorderStyle(TBorderStyle::bsSingle);
    EXPECT_EQ(grid->CellRect(0, 0), Rect(2, 2, 42, 22));
    grid->SetCtl3D(false);
    EXPECT_EQ(grid->CellRect(0, 0), Rect(1, 1, 41, 21));
    EXPECT_EQ(grid->MouseCoord(0, 0), (TGridCoord{-1, -1}));
}

TEST_F(CustomGridTest, GrowingPullsScrolledRowsBack) {
    grid->SetRowCount(20);
    grid->SetTopRow(16);  // rows 16 to 19 fill the 90 pixels below the fixed row
    grid->SetHeight(150);
    EXPECT_EQ(grid->TopRow(), 14);
    grid->SetHeight(110);
    EXPECT_EQ(grid->TopRow(), 14);
}

TEST_F(CustomGridTest, RowAndColumnInvalidation) {
    grid->InvalidateRow(2);
    EXPECT_EQ(grid->PendingRegion().Bounds(), Rect(0, 40, 200, 60));
    Settle();
    grid->InvalidateCol(3);
    EXPECT_EQ(grid->PendingRegion().Bounds(), Rect(120, 0, 160, 100));

    TProbeGrid loose(nullptr);  // no window: nothing is marked
    loose.InvalidateRow(1);
    loose.InvalidateCell(1, 1);
    EXPECT_TRUE(loose.PendingRegion().IsEmpty());
}

TEST_F(CustomGridTest, CellsAreDrawnInFourBlocksForTheCalendarLayouts) {
    // The layouts a calendar applies in a client area of 142 x 139, in its order of setters.
    struct Case {
        const char* name;
        std::function<void(TCustomGrid&)> apply;
        std::vector<int> widths, heights;
        int fixedCols;
        std::vector<TCell> order;
    };
    const std::vector<Case> cases{
        {"month view with week numbers",
         [](TCustomGrid& g) {
             g.SetRowCount(7);
             g.SetDefaultRowHeight(19);
             g.SetFixedCols(1);
             g.SetColCount(8);
             g.SetDefaultColWidth(17);
             g.SetColWidths(0, 142 - 7 * 17);
         },
         {23, 17, 17, 17, 17, 17, 17, 17},
         {19, 19, 19, 19, 19, 19, 19},
         1,
         Join({Block(0, 0, 0, 0), Block(1, 7, 0, 0), Block(0, 0, 1, 6), Block(1, 7, 1, 6)})},
        {"month view",
         [](TCustomGrid& g) {
             g.SetRowCount(7);
             g.SetDefaultRowHeight(19);
             g.SetFixedCols(0);
             g.SetColCount(7);
             g.SetDefaultColWidth(20);
         },
         {20, 20, 20, 20, 20, 20, 20},
         {19, 19, 19, 19, 19, 19, 19},
         0,
         Join({Block(0, 6, 0, 0), Block(0, 6, 1, 6)})},
        {"year view",
         [](TCustomGrid& g) {
             g.SetFixedCols(0);
             g.SetColCount(4);
             g.SetRowCount(4);
             g.SetDefaultColWidth(35);
             g.SetDefaultRowHeight(40);
             g.SetRowHeights(0, 19);
         },
         {35, 35, 35, 35},
         {19, 40, 40, 40},
         0,
         Join({Block(0, 3, 0, 0), Block(0, 3, 1, 3)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* g = new TProbeGrid(form);
        g->SetParent(form);
        g->SetBorderStyle(TBorderStyle::bsNone);
        g->SetGridLineWidth(0);
        g->SetOptions({TGridOption::goDrawFocusSelected});
        g->SetDefaultDrawing(false);
        g->SetBounds(0, 0, 142, 139);
        c.apply(*g);
        Settle();
        g->Drawn.clear();
        g->Repaint();
        ASSERT_EQ(g->DrawnCells(), c.order);
        for (const TDrawn& d : g->Drawn) {
            int left = 0, top = 0;
            for (int i = 0; i < d.Col; ++i) left += c.widths[std::size_t(i)];
            for (int i = 0; i < d.Row; ++i) top += c.heights[std::size_t(i)];
            EXPECT_EQ(d.Rect, Bounds(left, top, c.widths[std::size_t(d.Col)],
                                     c.heights[std::size_t(d.Row)]));
            EXPECT_EQ(d.State.Contains(TGridDrawFlag::gdFixed), d.Row == 0 || d.Col < c.fixedCols);
        }
        delete g;
    }

    // A partial repaint draws only the cells meeting it, still in block order: a strip across
    // the fixed week-number cell and the first day of row 2.
    auto* g = new TProbeGrid(form);
    g->SetParent(form);
    g->SetBorderStyle(TBorderStyle::bsNone);
    g->SetBounds(0, 0, 142, 139);
    cases[0].apply(*g);
    Settle();
    g->Drawn.clear();
    g->InvalidateRect(Rect(10, 45, 30, 46));
    g->Update();
    EXPECT_EQ(g->DrawnCells(), (std::vector<TCell>{{0, 2}, {1, 2}}));
}

TEST_F(CustomGridTest, DrawStateMarksFixedSelectedAndFocusedCells) {
    auto* other = new TCustomControl(form);
    other->SetParent(form);
    other->SetBounds(0, 150, 50, 20);
    Place(2, 3);
    grid->SetFocus();
    ASSERT_TRUE(grid->IsActiveControl());
    grid->Drawn.clear();
    grid->Repaint();
    using S = TGridDrawState;
    EXPECT_EQ(grid->DrawnAt(2, 3)->State, (S{TGridDrawFlag::gdSelected, TGridDrawFlag::gdFocused}));
    EXPECT_EQ(grid->DrawnAt(0, 0)->State, S{TGridDrawFlag::gdFixed});
    EXPECT_EQ(grid->DrawnAt(2, 0)->State, S{TGridDrawFlag::gdFixed});
    EXPECT_EQ(grid->DrawnAt(0, 3)->State, S{TGridDrawFlag::gdFixed});
    EXPECT_EQ(grid->DrawnAt(1, 1)->State, S{});

    other->SetFocus();
    EXPECT_FALSE(grid->IsActiveControl());
    grid->Drawn.clear();
    grid->Repaint();
    EXPECT_EQ(grid->DrawnAt(2, 3)->State, S{TGridDrawFlag::gdSelected});

    // With range selection the block from the anchor to the current cell is selected.
    grid->MoveColRow(3, 4, false, false);
    grid->Drawn.clear();
    grid->Repaint();
    for (const TDrawn& d : grid->Drawn)
        EXPECT_EQ(d.State.Contains(TGridDrawFlag::gdSelected),
                  d.Col >= 2 && d.Col <= 3 && d.Row >= 3 && d.Row <= 4);
    grid->SetOptions(grid->Options() - TGridOptions{TGridOption::goRangeSelect});
    EXPECT_EQ(grid->Selection(), (TGridRect{3, 4, 3, 4}));
}

TEST_F(CustomGridTest, DefaultDrawingOffLeavesTheCanvasToTheCells) {
    grid->SetDefaultDrawing(false);
    grid->CellBrush = [](int col, int row) { return RGB(std::uint8_t(col), std::uint8_t(row), 7); };
    Settle();
    grid->Drawn.clear();
    grid->Repaint();
    ASSERT_EQ(grid->Drawn.size(), 25u);
    // Each cell finds the brush the cell before it left; the first finds the grid's colour
    // that the strips of the previous paint left.
    EXPECT_EQ(grid->Drawn[0].BrushAtEntry, GridColor);
    for (std::size_t i = 1; i < grid->Drawn.size(); ++i) {
        const TDrawn& before = grid->Drawn[i - 1];
        EXPECT_EQ(grid->Drawn[i].BrushAtEntry,
                  RGB(std::uint8_t(before.Col), std::uint8_t(before.Row), 7));
    }
    EXPECT_EQ(grid->Canvas()->Brush().Color, GridColor);

    // The strips right of and below the cells take the grid's colour; the cells keep theirs.
    QImage image = test::Grab(grid);
    EXPECT_EQ(test::PixelAt(image, 210, 5), GridColor);
    EXPECT_EQ(test::PixelAt(image, 210, 99), GridColor);
    EXPECT_EQ(test::PixelAt(image, 5, 105), GridColor);
    EXPECT_EQ(test::PixelAt(image, 215, 108), GridColor);
    EXPECT_EQ(test::PixelAt(image, 199, 99), RGB(4, 4, 7));
    EXPECT_EQ(test::PixelAt(image, 0, 0), RGB(0, 0, 7));
}

TEST_F(CustomGridTest, DefaultDrawingFillsTheCellsBeforeTheHook) {
    Place(2, 3);
    grid->SetFocus();
    grid->Drawn.clear();
    grid->Repaint();
    EXPECT_EQ(grid->DrawnAt(0, 0)->BrushAtEntry, Fixed);
    EXPECT_EQ(grid->DrawnAt(1, 1)->BrushAtEntry, GridColor);
    EXPECT_EQ(grid->DrawnAt(2, 3)->BrushAtEntry, GridColor);  // focused: not highlighted
    QImage image = test::Grab(grid);
    EXPECT_EQ(test::PixelAt(image, 20, 10), Fixed);
    EXPECT_EQ(test::PixelAt(image, 60, 30), GridColor);

    grid->SetOptions(grid->Options() + TGridOptions{TGridOption::goDrawFocusSelected});
    grid->Drawn.clear();
    grid->Repaint();
    EXPECT_EQ(grid->DrawnAt(2, 3)->BrushAtEntry, clHighlight);
}

TEST_F(CustomGridTest, LinesFillTheGapsBetweenCells) {
    grid->SetGridLineWidth(1);
    grid->SetOptions({TGridOption::goVertLine});
    grid->SetDefaultDrawing(false);
    grid->CellBrush = [](int, int) { return clBlue; };
    QImage image = test::Grab(grid);
    EXPECT_EQ(test::PixelAt(image, 81, 30), clSilver);  // after column 1, in row 1
    EXPECT_EQ(test::PixelAt(image, 40, 30), Fixed);     // fixed column: its line is off
    EXPECT_EQ(test::PixelAt(image, 60, 30), clBlue);
    EXPECT_EQ(test::PixelAt(image, 60, 20), clBlue);  // no horizontal lines: rows touch
}

// At a fractional scale every line is as wide as every other, and the cells beside it do not
// cover it: a line between columns 40 + 1 pixels apart would otherwise alternate.
TEST_F(CustomGridTest, LinesKeepOneWidthAtFractionalScales) {
    grid->SetGridLineWidth(1);
    grid->SetOptions({TGridOption::goVertLine, TGridOption::goFixedVertLine});
    grid->SetDefaultDrawing(false);
    grid->CellBrush = [](int, int) { return clBlue; };
    QWidget* widget = qt::WidgetOf(grid);
    for (const auto& [ratio, w] : {std::pair{1.25, 1}, {1.5, 2}, {1.75, 2}}) {
        SCOPED_TRACE(ratio);
        QImage img(int(220 * ratio), int(110 * ratio), QImage::Format_RGB32);
        img.setDevicePixelRatio(ratio);
        widget->render(&img);
        std::vector<int> lines;  // widths of the runs of line colour across row 1
        TColor before = clNone;
        for (int x = 0; x < img.width(); ++x) {
            const TColor color = test::PixelAt(img, x, int(30 * ratio));
            if (color == clSilver || color == clBlack) {
                if (color != before) lines.push_back(0);
                ++lines.back();
            }
            before = color;
        }
        EXPECT_EQ(lines, std::vector<int>(5, w));
    }
}

// ---- Input ------------------------------------------------------------------------------

TEST_F(CustomGridTest, LeftClickMovesOnPressAndClicksOnRelease) {
    test::Click(grid, At(3, 2));
    EXPECT_EQ(grid->Log, (std::vector<std::string>{"select 3,2", "down", "click", "up"}));
    EXPECT_EQ(Current(), (TGridCoord{3, 2}));
    EXPECT_TRUE(grid->Focused());
    EXPECT_FALSE(grid->Selecting());
    EXPECT_FALSE(grid->SelectionTimer()->Enabled());

    struct Case {
        const char* name;
        QPoint at;
        Qt::MouseButton button;
        std::vector<std::string> log;
    };
    for (const Case& c : std::vector<Case>{
             // The release repeats the move step, so the veto is asked again.
             {"refused cell: still a click",
              At(4, 4),
              Qt::LeftButton,
              {"select 4,4", "down", "select 4,4", "click", "up"}},
             {"fixed cell", At(0, 2), Qt::LeftButton, {"down", "up"}},
             {"outside all cells", QPoint(210, 50), Qt::LeftButton, {"down", "up"}},
             {"right button", At(1, 1), Qt::RightButton, {"down", "up"}},
         }) {
        SCOPED_TRACE(c.name);
        grid->Refused = {{4, 4}};
        grid->Log.clear();
        test::Click(grid, c.at, c.button);
        EXPECT_EQ(grid->Log, c.log);
        EXPECT_EQ(Current(), (TGridCoord{3, 2}));
    }
}

TEST_F(CustomGridTest, DoubleClickCallsTheHookWithoutMoveOrClick) {
    test::DoubleClick(grid, At(2, 2));
    EXPECT_EQ(grid->Log, (std::vector<std::string>{"select 2,2", "down", "click", "up", "dblclick",
                                                   "down", "up"}));
    grid->Log.clear();
    test::DoubleClick(grid, At(0, 0));  // fixed cells too
    EXPECT_EQ(grid->Log, (std::vector<std::string>{"down", "up", "dblclick", "down", "up"}));
    EXPECT_EQ(Current(), (TGridCoord{2, 2}));
}

TEST_F(CustomGridTest, DragMovesThroughTheVetoAndReleaseClicksOnce) {
    grid->Refused = {{3, 1}};
    test::Press(grid, At(1, 1));
    EXPECT_TRUE(grid->Selecting());
    EXPECT_TRUE(grid->SelectionTimer()->Enabled());
    EXPECT_EQ(grid->SelectionTimer()->Interval(), 60u);
    test::Move(grid, At(1, 1) + QPoint(5, 0), Qt::LeftButton);  // same cell: nothing asked
    test::Move(grid, At(2, 1), Qt::LeftButton);
    test::Move(grid, At(3, 1), Qt::LeftButton);
    EXPECT_EQ(Current(), (TGridCoord{2, 1}));
    test::Move(grid, At(0, 3), Qt::LeftButton);  // over a fixed cell: no move
    test::Release(grid, At(3, 3));
    EXPECT_EQ(grid->Log, (std::vector<std::string>{"select 1,1", "down", "select 2,1", "select 3,1",
                                                   "select 3,3", "click", "up"}));
    EXPECT_EQ(Current(), (TGridCoord{3, 3}));
    // Range selection is on by default: the drag extends the selection from the press.
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 3, 3}));
    EXPECT_FALSE(grid->Selecting());
    EXPECT_FALSE(grid->SelectionTimer()->Enabled());
}

TEST_F(CustomGridTest, TimerTicksMoveTowardAnEdgeThePointerIsBeyond) {
    test::Press(grid, At(2, 2));
    TTimer* timer = grid->SelectionTimer();
    ASSERT_NE(timer, nullptr);
    test::Move(grid, QPoint(210, At(2, 2).y()), Qt::LeftButton);  // right of the last column
    EXPECT_EQ(Current(), (TGridCoord{2, 2}));
    timer->Tick();
    EXPECT_EQ(Current(), (TGridCoord{3, 2}));
    timer->Tick();
    timer->Tick();
    EXPECT_EQ(Current(), (TGridCoord{4, 2}));

    test::Move(grid, QPoint(5, 5), Qt::LeftButton);  // over the fixed corner: up and left
    timer->Tick();
    EXPECT_EQ(Current(), (TGridCoord{3, 1}));
    timer->Tick();
    timer->Tick();
    EXPECT_EQ(Current(), (TGridCoord{1, 1}));

    test::Release(grid, QPoint(5, 5));
    EXPECT_FALSE(timer->Enabled());
    int clicks = int(std::count(grid->Log.begin(), grid->Log.end(), "click"));
    EXPECT_EQ(clicks, 1);
    timer->Tick();  // a late tick after the release changes nothing
    EXPECT_EQ(Current(), (TGridCoord{1, 1}));
}

TEST_F(CustomGridTest, PressIsIgnoredWhenTheGridCannotKeepTheFocus) {
    auto* other = new TCustomControl(form);
    other->SetParent(form);
    other->SetBounds(0, 150, 50, 20);
    other->SetFocus();
    ASSERT_TRUE(other->Focused());
    grid->OnEnter = [other](TObject*) { other->SetFocus(); };
    test::Click(grid, At(3, 3));
    EXPECT_EQ(grid->Log, std::vector<std::string>{"up"});
    EXPECT_EQ(Current(), (TGridCoord{1, 1}));
    EXPECT_EQ(form->ActiveControl(), other);
}

TEST_F(CustomGridTest, KeysMoveTheCurrentCellThroughTheVetoAndClick) {
    struct Case {
        const char* name;
        int rowCount;
        TCell start;
        int key;
        Qt::KeyboardModifiers modifiers;
        TCell expect;
        int clicks;
        int topRow;
    };
    const Qt::KeyboardModifiers none{}, ctrl{Qt::ControlModifier};
    const std::vector<Case> cases{
        {"down", 5, {2, 2}, Qt::Key_Down, none, {2, 3}, 1, 1},
        {"up into the fixed row: nothing", 5, {2, 1}, Qt::Key_Up, none, {2, 1}, 0, 1},
        {"left", 5, {2, 2}, Qt::Key_Left, none, {1, 2}, 1, 1},
        {"right at the last column: nothing", 5, {4, 2}, Qt::Key_Right, none, {4, 2}, 0, 1},
        {"home", 5, {3, 2}, Qt::Key_Home, none, {1, 2}, 1, 1},
        {"end", 5, {2, 2}, Qt::Key_End, none, {4, 2}, 1, 1},
        {"ctrl home", 5, {3, 3}, Qt::Key_Home, ctrl, {1, 1}, 1, 1},
        {"ctrl end", 5, {2, 2}, Qt::Key_End, ctrl, {4, 4}, 1, 1},
        {"page down stops at the last row", 5, {2, 1}, Qt::Key_PageDown, none, {2, 4}, 1, 1},
        {"page down by the rows shown", 20, {2, 1}, Qt::Key_PageDown, none, {2, 5}, 1, 5},
        {"page up", 20, {2, 9}, Qt::Key_PageUp, none, {2, 5}, 1, 2},
        {"down scrolls the new row into view", 20, {2, 4}, Qt::Key_Down, none, {2, 5}, 1, 2},
        {"ctrl down scrolls only", 20, {2, 4}, Qt::Key_Down, ctrl, {2, 4}, 0, 2},
        {"refused target: no move, still a click", 5, {3, 3}, Qt::Key_Up, none, {3, 3}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->SetRowCount(c.rowCount);
        grid->SetTopRow(1);
        grid->Refused = {};
        grid->MoveColRow(c.start.first, c.start.second, true, true);
        grid->Refused = {{3, 2}};
        grid->Log.clear();
        test::Key(grid, c.key, c.modifiers);
        EXPECT_EQ(TCell(grid->Col(), grid->Row()), c.expect);
        EXPECT_EQ(int(std::count(grid->Log.begin(), grid->Log.end(), "click")), c.clicks);
        EXPECT_EQ(grid->TopRow(), c.topRow);
    }
}

TEST_F(CustomGridTest, KeyEventFiresFirstAndMayTakeTheKey) {
    grid->SetFocus();
    grid->OnKeyDown = [this](TObject*, std::uint16_t& key, TShiftState) {
        grid->Log.push_back("key");
        if (key == VK_RIGHT) key = 0;
    };
    test::Key(grid, Qt::Key_Down);
    test::Key(grid, Qt::Key_Right);
    EXPECT_EQ(grid->Log, (std::vector<std::string>{"key", "select 1,2", "click", "key"}));
    EXPECT_EQ(Current(), (TGridCoord{1, 2}));
}

// ---- Right to left ----------------------------------------------------------------------

TEST_F(CustomGridTest, RightToLeftTheGridIsItsMirrorImage) {
    test::RightToLeftLayout rtl;
    // Column 0 lies at the right edge; the 20 pixels the columns leave lie at the left.
    EXPECT_EQ(grid->CellRect(0, 0), Rect(180, 0, 220, 20));
    EXPECT_EQ(grid->CellRect(2, 3), Rect(100, 60, 140, 80));
    EXPECT_EQ(grid->BoxRect(1, 0, 3, 0), Rect(60, 0, 180, 20));
    struct Case {
        int x, y;
        TGridCoord cell;
    };
    for (const Case& c : std::vector<Case>{{219, 0, {0, 0}},
                                           {180, 20, {0, 1}},
                                           {179, 20, {1, 1}},
                                           {20, 99, {4, 4}},
                                           {19, 50, {-1, -1}}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(grid->MouseCoord(c.x, c.y), c.cell);
    }

    // Every cell is drawn where CellRect says; the spare strip is filled on the left.
    grid->SetDefaultDrawing(false);
    grid->CellBrush = [](int col, int row) { return RGB(std::uint8_t(col), std::uint8_t(row), 7); };
    grid->Drawn.clear();
    grid->Repaint();
    ASSERT_EQ(grid->Drawn.size(), 25u);
    for (const TDrawn& d : grid->Drawn) EXPECT_EQ(d.Rect, grid->CellRect(d.Col, d.Row));
    QImage image = test::Grab(grid);
    EXPECT_EQ(test::PixelAt(image, 219, 0), RGB(0, 0, 7));
    EXPECT_EQ(test::PixelAt(image, 20, 99), RGB(4, 4, 7));
    EXPECT_EQ(test::PixelAt(image, 10, 5), GridColor);
    EXPECT_EQ(test::PixelAt(image, 215, 105), GridColor);

    // Input through Qt: the pressed cell, the arrows the way they point, and a drag beyond
    // the left edge that moves on toward the last column.
    test::Click(grid, QPoint(110, 70));
    EXPECT_EQ(Current(), (TGridCoord{2, 3}));
    test::Key(grid, Qt::Key_Left);
    EXPECT_EQ(Current(), (TGridCoord{3, 3}));
    test::Key(grid, Qt::Key_Right);
    test::Key(grid, Qt::Key_Right);
    EXPECT_EQ(Current(), (TGridCoord{1, 3}));
    test::Press(grid, QPoint(150, 30));
    EXPECT_EQ(Current(), (TGridCoord{1, 1}));
    test::Move(grid, QPoint(10, 30), Qt::LeftButton);
    grid->SelectionTimer()->Tick();
    EXPECT_EQ(Current(), (TGridCoord{2, 1}));
    test::Release(grid, QPoint(10, 30));
    EXPECT_EQ(Current(), (TGridCoord{2, 1}));
}

TEST_F(CustomGridTest, ChangingTheDirectionRepaintsTheWholeGrid) {
    Settle();
    {
        test::RightToLeftLayout rtl;
        EXPECT_EQ(grid->PendingRegion().Bounds(), grid->ClientRect());
        Settle();
    }
    EXPECT_EQ(grid->PendingRegion().Bounds(), grid->ClientRect());
    EXPECT_EQ(grid->CellRect(0, 0), Rect(0, 0, 40, 20));
}
