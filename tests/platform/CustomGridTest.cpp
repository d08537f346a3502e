// SPDX-License-Identifier: MIT
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "wyntra/vcl/controls/CustomGrid.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/Timer.h"

#include "platform/CustomGridTestSupport.h"
#include "support/TestSupport.h"

using namespace vcl;
using namespace customgridtest;

using CustomGridTest = CustomGridFixture;

TEST_F(CustomGridTest, StartsWithTheBaseDefaults) {
    // A grid with no owner or parent shows its own defaults rather than the test's settings.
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
    // The current cell and the selection start on (1, 1), just past the single fixed column and
    // row.
    EXPECT_EQ((TGridCoord{g.Col(), g.Row()}), (TGridCoord{1, 1}));
    EXPECT_EQ(g.Selection(), (TGridRect{1, 1, 1, 1}));
    EXPECT_EQ(g.TopRow(), 1);
    EXPECT_EQ(g.LeftCol(), 1);
    EXPECT_TRUE(g.TabStop());

    // Set properties are streamed by these names: bit n is the option of ordinal n.
    EXPECT_EQ(GridOptionInfo.ValueOf("goDrawFocusSelected"), 5);
    EXPECT_EQ(GridDrawStateInfo.ValueOf("gdFixed"), 2);
    EXPECT_EQ(ScrollStyleInfo.ValueOf("ssNone"), 0);
    // TabStop's value of true counts as its property default.
    const TPropInfo* tabStop = TProbeGrid::StaticClass().FindProperty("TabStop");
    ASSERT_NE(tabStop, nullptr);
    EXPECT_TRUE(tabStop->HasDefaultValue(g));
}

TEST_F(CustomGridTest, MoveAsksTheVetoAndMarksExactlyTheOldAndTheNewCell) {
    ASSERT_TRUE(grid->PendingRegion().IsEmpty());

    grid->Refused = {{3, 3}};
    // The veto is asked about (3, 3) and refuses it, so the current cell stays put and nothing is
    // marked for repaint.
    grid->MoveColRow(3, 3, true, false);
    EXPECT_EQ(grid->Log, std::vector<std::string>{"select 3,3"});
    EXPECT_EQ(Current(), (TGridCoord{1, 1}));
    EXPECT_TRUE(grid->PendingRegion().IsEmpty());

    grid->MoveColRow(2, 3, true, false);
    EXPECT_EQ(Current(), (TGridCoord{2, 3}));
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 3, 2, 3}));
    // Two rectangles, one per cell, rather than their bounding box, which would also cover the
    // cells between them.
    EXPECT_EQ(grid->PendingRegion().Rects().size(), 2u);
    EXPECT_EQ(PendingCells(), (std::set<TCell>{{1, 1}, {2, 3}}));

    // Update paints those two cells at once and nothing else, in block order.
    int paints = grid->PaintCount();
    grid->Drawn.clear();
    grid->Update();
    // One paint serves both marked cells.
    EXPECT_EQ(grid->PaintCount(), paints + 1);
    EXPECT_EQ(grid->DrawnCells(), (std::vector<TCell>{{1, 1}, {2, 3}}));
    EXPECT_TRUE(grid->PendingRegion().IsEmpty());

    // Moving onto the current cell still repaints it: its content may have changed.
    grid->MoveColRow(2, 3, true, false);
    // The old and new cell coincide, so a single rectangle is marked.
    EXPECT_EQ(PendingCells(), (std::set<TCell>{{2, 3}}));
}

TEST_F(CustomGridTest, MoveOutsideTheCountsRaisesTheGridIndexError) {
    // The counts are 5 by 5, so -1 and 5 lie outside on each axis.
    for (TCell cell : std::vector<TCell>{{-1, 1}, {5, 1}, {1, -1}, {1, 5}}) {
        SCOPED_TRACE(std::to_string(cell.first) + "," + std::to_string(cell.second));
        EXPECT_EQ(Message([&] { grid->MoveColRow(cell.first, cell.second, true, false); }),
                  "Gitterindex außerhalb des zulässigen Bereichs");
    }
    // The range check comes first, so no out-of-range move asked the veto.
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

    // The veto refuses everything and the top row is scrolled to 2. Raising the fixed columns to 2
    // still resets the current cell and the scroll position to (2, 1), the first scrollable cell,
    // without asking the veto.
    grid->RefuseAll = true;
    grid->SetTopRow(2);
    grid->SetFixedCols(2);
    EXPECT_EQ(Current(), (TGridCoord{2, 1}));
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 1, 2, 1}));
    EXPECT_EQ(grid->LeftCol(), 2);
    EXPECT_EQ(grid->TopRow(), 1);
    EXPECT_TRUE(grid->Log.empty());
    // The whole client area is marked, because every cell may have moved.
    EXPECT_EQ(grid->PendingRegion().Bounds(), grid->ClientRect());

    // Three fixed rows put the first scrollable cell at (2, 3).
    grid->SetFixedRows(3);
    EXPECT_EQ(Current(), (TGridCoord{2, 3}));

    // Fixed counts must stay below the counts (5 each) and must not be negative. A rejected value
    // leaves the old counts of 2 and 3.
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
        // fixed is set first and start is the current cell then. count is the new count, refuse
        // makes the veto refuse everything, and asked lists the cells the veto is asked about.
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
    // If the fixed count reaches the new count, it is lowered, and the current cell resets without
    // the veto: to column 0 when no scrollable column is left. A current cell past the new end is
    // moved to the last column through the veto. If the veto refuses, the cell stays at column 4.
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
            // Cases are written as columns; for rows, each cell's coordinates swap places.
            auto swap = [&](TCell cell) { return rows ? TCell{cell.second, cell.first} : cell; };
            TProbeGrid g(form);
            g.SetParent(form);
            // std::invoke calls the chosen setter member on g, picking rows or columns at run
            // time.
            std::invoke(rows ? &TCustomGrid::SetFixedRows : &TCustomGrid::SetFixedCols, g, c.fixed);
            TCell start = swap(c.start);
            g.MoveColRow(start.first, start.second, true, false);
            // The log is cleared so that only the veto calls made by the count change are
            // compared.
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
            // The last column or row, new or kept, has the default size: 64 wide or 24 high.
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
    // 40 is already the default width, yet setting it again resets columns 0 and 4 to 40 and marks
    // the whole client area. Row heights are untouched.
    grid->SetDefaultColWidth(40);
    EXPECT_EQ(grid->ColWidths(0), 40);
    EXPECT_EQ(grid->ColWidths(4), 40);
    EXPECT_EQ(grid->RowHeights(1), 5);
    EXPECT_EQ(grid->PendingRegion().Bounds(), grid->ClientRect());

    // In the same way, every row height, row 1's 5 included, becomes 30.
    grid->SetDefaultRowHeight(30);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(grid->RowHeights(r), 30);

    const String indexError = "Gitterindex außerhalb des zulässigen Bereichs";
    // Index 5 is one past the last column or row and -1 lies before the first. Getters and setters
    // both check the index.
    EXPECT_EQ(Message([&] { grid->ColWidths(5); }), indexError);
    EXPECT_EQ(Message([&] { grid->SetColWidths(-1, 3); }), indexError);
    EXPECT_EQ(Message([&] { grid->SetRowHeights(5, 3); }), indexError);
}

TEST_F(CustomGridTest, HugeSizesAreClampedAndTheGeometryStaysInsideInt) {
    grid->SetGridLineWidth(INT32_MAX);
    grid->SetDefaultColWidth(INT32_MAX);
    grid->SetDefaultRowHeight(INT32_MAX);
    // Each oversized value is clamped to MaxControlExtent rather than stored as given.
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
    // One fixed column of the largest width already fills every pixel, so only one column and one
    // row count as visible.
    EXPECT_EQ(grid->VisibleColCount(), 1);
    EXPECT_EQ(grid->VisibleRowCount(), 1);
    EXPECT_EQ(grid->CellRect(0, 0), Rect(0, 0, MaxControlExtent, MaxControlExtent));
    EXPECT_EQ(grid->MouseCoord(10, 10), (TGridCoord{0, 0}));
    // Repaint walks this geometry, and the test passes only if it returns.
    grid->Repaint();
}

TEST_F(CustomGridTest, StylesAndOptionsThatNameNothingAreIgnored) {
    // Settling after valid values means any marking below could only come from the invalid ones.
    grid->SetBorderStyle(TBorderStyle::bsSingle);
    grid->SetScrollBars(TScrollStyle::ssNone);
    Settle();
    // 2 and -1 name no border style and 4 names no scroll style. Each is ignored: the property
    // keeps its value and nothing is marked.
    grid->SetBorderStyle(static_cast<TBorderStyle>(2));
    grid->SetBorderStyle(static_cast<TBorderStyle>(-1));
    grid->SetScrollBars(static_cast<TScrollStyle>(4));
    EXPECT_EQ(grid->BorderStyle(), TBorderStyle::bsSingle);
    EXPECT_EQ(grid->ScrollBars(), TScrollStyle::ssNone);
    EXPECT_TRUE(grid->PendingRegion().IsEmpty());
    grid->SetOptions(TGridOptions::FromBits(0xFFFF));
    // Only the six defined options survive; bits above 0x3F are dropped.
    EXPECT_EQ(grid->Options().Bits(), 0x3F);
}

TEST_F(CustomGridTest, CellsAtPointsAndRectangles) {
    struct Case {
        int x, y;
        TGridCoord cell;
    };
    // The points sit at the last pixel of one cell, the first pixel of the next, and just beyond
    // the grid on each side.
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
        // MouseToCell reports the same cell as MouseCoord, -1, -1 included.
        grid->MouseToCell(c.x, c.y, col, row);
        EXPECT_EQ((TGridCoord{col, row}), c.cell);
    }
    // Five columns of 40 and five rows of 20, with no lines yet.
    EXPECT_EQ(grid->GridWidth(), 200);
    EXPECT_EQ(grid->GridHeight(), 100);
    EXPECT_EQ(grid->CellRect(2, 3), Rect(80, 60, 120, 80));
    EXPECT_EQ(grid->BoxRect(1, 0, 3, 0), Rect(40, 0, 160, 20));
    // Column 5 does not exist, so its rectangle is empty.
    EXPECT_EQ(grid->CellRect(5, 0), TRect{});

    // Scrolled: rows 1 and 2 are hidden, row 3 follows the fixed row.
    grid->SetTopRow(3);
    // A cell scrolled out of view has an empty rectangle.
    EXPECT_EQ(grid->CellRect(1, 1), TRect{});
    EXPECT_EQ(grid->CellRect(1, 3), Rect(40, 20, 80, 40));
    EXPECT_EQ(grid->MouseCoord(50, 30), (TGridCoord{1, 3}));
    // A box from row 1 to row 4 keeps only the visible rows 3 and 4: y 20 to 60.
    EXPECT_EQ(grid->BoxRect(1, 1, 1, 4), Rect(40, 20, 80, 60));
    grid->SetTopRow(1);

    // Lines take their width after each cell along an axis whose options hold lines; a point
    // on a line belongs to the cell before it.
    grid->SetGridLineWidth(1);
    // The options hold lines on both axes, so a 1-pixel gap follows every column and row, and cell
    // (1, 1) starts at (41, 21).
    EXPECT_EQ(grid->CellRect(1, 1), Rect(41, 21, 81, 41));
    // (40, 20) lies on the lines after cell (0, 0).
    EXPECT_EQ(grid->MouseCoord(40, 20), (TGridCoord{0, 0}));
    // 5 * 40 + 5 lines of 1 = 205.
    EXPECT_EQ(grid->GridWidth(), 205);
    grid->SetOptions({TGridOption::goVertLine});
    // Without horizontal lines, the rows keep their tops.
    EXPECT_EQ(grid->CellRect(1, 1), Rect(41, 20, 81, 40));

    // A single border puts the cells inside the frame.
    grid->SetOptions({});
    grid->SetBorderStyle(TBorderStyle::bsSingle);
    // A 3D single border shifts the cells by 2 pixels and a flat one by 1. The point (0, 0) then
    // lies on the frame, which is no cell.
    EXPECT_EQ(grid->CellRect(0, 0), Rect(2, 2, 42, 22));
    grid->SetCtl3D(false);
    EXPECT_EQ(grid->CellRect(0, 0), Rect(1, 1, 41, 21));
    EXPECT_EQ(grid->MouseCoord(0, 0), (TGridCoord{-1, -1}));
}

TEST_F(CustomGridTest, GrowingPullsScrolledRowsBack) {
    grid->SetRowCount(20);
    grid->SetTopRow(16);  // rows 16 to 19 fill the 90 pixels below the fixed row
    // At height 150, six rows of 20 fit below the fixed row, so the top row drops to 14 to fill
    // the space without passing row 19. Shrinking again keeps it there.
    grid->SetHeight(150);
    EXPECT_EQ(grid->TopRow(), 14);
    grid->SetHeight(110);
    EXPECT_EQ(grid->TopRow(), 14);
}

TEST_F(CustomGridTest, RowAndColumnInvalidation) {
    grid->InvalidateRow(2);
    // Row 2 spans y 40 to 60 across the 200 pixels of columns, not the whole client width.
    EXPECT_EQ(grid->PendingRegion().Bounds(), Rect(0, 40, 200, 60));
    Settle();
    grid->InvalidateCol(3);
    // Column 3 spans x 120 to 160 down the 100 pixels of rows.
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
             // Column 0 takes what the seven day columns leave of 142: 142 - 7 * 17 = 23.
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
        // No border and no lines, so the cells abut from (0, 0) and each rectangle is a plain sum
        // of sizes.
        g->SetBorderStyle(TBorderStyle::bsNone);
        g->SetGridLineWidth(0);
        g->SetOptions({TGridOption::goDrawFocusSelected});
        g->SetDefaultDrawing(false);
        g->SetBounds(0, 0, 142, 139);
        c.apply(*g);
        Settle();
        g->Drawn.clear();
        g->Repaint();
        // The blocks are the fixed corner, the fixed row, the fixed column, then the rest. With no
        // fixed column, only two blocks remain.
        ASSERT_EQ(g->DrawnCells(), c.order);
        for (const TDrawn& d : g->Drawn) {
            int left = 0, top = 0;
            // For example, cell (2, 1) in the week-number layout has left 23 + 17 = 40, top 19,
            // and a size of 17 by 19.
            for (int i = 0; i < d.Col; ++i) left += c.widths[std::size_t(i)];
            for (int i = 0; i < d.Row; ++i) top += c.heights[std::size_t(i)];
            EXPECT_EQ(d.Rect, Bounds(left, top, c.widths[std::size_t(d.Col)],
                                     c.heights[std::size_t(d.Row)]));
            // Row 0 is fixed in every layout, because no layout changes the fixed row count from
            // 1.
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
    // y 45 falls in row 2 (38 to 56), and x 10 to 29 meets column 0 (0 to 22) and column 1 (23 to
    // 39).
    g->InvalidateRect(Rect(10, 45, 30, 46));
    g->Update();
    EXPECT_EQ(g->DrawnCells(), (std::vector<TCell>{{0, 2}, {1, 2}}));
}

TEST_F(CustomGridTest, DrawStateMarksFixedSelectedAndFocusedCells) {
    // A second control to take the focus later.
    auto* other = new TCustomControl(form);
    other->SetParent(form);
    other->SetBounds(0, 150, 50, 20);
    Place(2, 3);
    grid->SetFocus();
    ASSERT_TRUE(grid->IsActiveControl());
    grid->Drawn.clear();
    grid->Repaint();
    using S = TGridDrawState;
    // While the grid is the active control, the current cell is both selected and focused.
    EXPECT_EQ(grid->DrawnAt(2, 3)->State, (S{TGridDrawFlag::gdSelected, TGridDrawFlag::gdFocused}));
    // Fixed cells carry only gdFixed, even where they share the current cell's column or row.
    EXPECT_EQ(grid->DrawnAt(0, 0)->State, S{TGridDrawFlag::gdFixed});
    EXPECT_EQ(grid->DrawnAt(2, 0)->State, S{TGridDrawFlag::gdFixed});
    EXPECT_EQ(grid->DrawnAt(0, 3)->State, S{TGridDrawFlag::gdFixed});
    EXPECT_EQ(grid->DrawnAt(1, 1)->State, S{});

    other->SetFocus();
    EXPECT_FALSE(grid->IsActiveControl());
    grid->Drawn.clear();
    grid->Repaint();
    // Losing focus drops gdFocused but keeps gdSelected.
    EXPECT_EQ(grid->DrawnAt(2, 3)->State, S{TGridDrawFlag::gdSelected});

    // With range selection the block from the anchor to the current cell is selected.
    grid->MoveColRow(3, 4, false, false);
    grid->Drawn.clear();
    grid->Repaint();
    for (const TDrawn& d : grid->Drawn)
        EXPECT_EQ(d.State.Contains(TGridDrawFlag::gdSelected),
                  d.Col >= 2 && d.Col <= 3 && d.Row >= 3 && d.Row <= 4);
    // Turning range selection off collapses the selection onto the current cell.
    grid->SetOptions(grid->Options() - TGridOptions{TGridOption::goRangeSelect});
    EXPECT_EQ(grid->Selection(), (TGridRect{3, 4, 3, 4}));
}
