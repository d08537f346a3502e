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

#include "platform/CustomGridTestSupport.h"
#include "qt/QtControlWidget.h"
#include "support/QtTestSupport.h"

using namespace vcl;
using namespace customgridtest;

namespace {

// Adds a helper for aiming the mouse. The pixel checks in these tests read as cells 40 wide and 20
// high with no lines, 200 by 100 in all, inside a client area of 220 by 110.
class CustomGridTest : public CustomGridFixture {
protected:
    // Returns the middle of a cell, so a point never lands on a cell edge. For example, At(3, 2)
    // is (140, 50), inside column 3 (120 to 159) and row 2 (40 to 59).
    static QPoint At(int col, int row) { return QPoint(col * 40 + 20, row * 20 + 10); }
};

}  // namespace

TEST_F(CustomGridTest, DefaultDrawingOffLeavesTheCanvasToTheCells) {
    // With default drawing off, the grid paints no cell background. What each cell shows, and the
    // brush it leaves behind, come from the hook alone.
    grid->SetDefaultDrawing(false);
    // The brush encodes the cell in its red and green parts, so a pixel or a recorded brush names
    // its cell: cell (4, 4) paints RGB(4, 4, 7).
    grid->CellBrush = [](int col, int row) { return RGB(std::uint8_t(col), std::uint8_t(row), 7); };
    Settle();
    // Settling first finishes the initial paint, so after the clear, Drawn holds only the calls of
    // the Repaint below.
    grid->Drawn.clear();
    grid->Repaint();
    // There are 25 calls, one per cell of the 5 by 5 grid, fixed cells included. This is asserted
    // because the loop below reads Drawn[i - 1].
    ASSERT_EQ(grid->Drawn.size(), 25u);
    // Each cell finds the brush the cell before it left; the first finds the grid's colour
    // that the strips of the previous paint left.
    EXPECT_EQ(grid->Drawn[0].BrushAtEntry, GridColor);
    for (std::size_t i = 1; i < grid->Drawn.size(); ++i) {
        const TDrawn& before = grid->Drawn[i - 1];
        EXPECT_EQ(grid->Drawn[i].BrushAtEntry,
                  RGB(std::uint8_t(before.Col), std::uint8_t(before.Row), 7));
    }
    // The strips are filled after the cells, so each paint ends with the canvas brush on
    // GridColor.
    EXPECT_EQ(grid->Canvas()->Brush().Color, GridColor);

    // The strips right of and below the cells take the grid's colour; the cells keep theirs.
    QImage image = test::Grab(grid);
    // (210, 5) and (210, 99) lie right of the 200 pixels of columns, (5, 105) lies below the 100
    // pixels of rows, and (215, 108) is where the two strips meet.
    EXPECT_EQ(test::PixelAt(image, 210, 5), GridColor);
    EXPECT_EQ(test::PixelAt(image, 210, 99), GridColor);
    EXPECT_EQ(test::PixelAt(image, 5, 105), GridColor);
    EXPECT_EQ(test::PixelAt(image, 215, 108), GridColor);
    // (199, 99) is the last pixel of cell (4, 4) and (0, 0) the first of cell (0, 0), so the cells
    // reach exactly to the strips.
    EXPECT_EQ(test::PixelAt(image, 199, 99), RGB(4, 4, 7));
    EXPECT_EQ(test::PixelAt(image, 0, 0), RGB(0, 0, 7));
}

TEST_F(CustomGridTest, DefaultDrawingFillsTheCellsBeforeTheHook) {
    // With default drawing on, the brush at the hook's entry is what the grid filled the cell
    // with: Fixed for fixed cells, GridColor for the rest.
    Place(2, 3);
    grid->SetFocus();
    grid->Drawn.clear();
    grid->Repaint();
    EXPECT_EQ(grid->DrawnAt(0, 0)->BrushAtEntry, Fixed);
    EXPECT_EQ(grid->DrawnAt(1, 1)->BrushAtEntry, GridColor);
    EXPECT_EQ(grid->DrawnAt(2, 3)->BrushAtEntry, GridColor);  // focused: not highlighted
    QImage image = test::Grab(grid);
    // (20, 10) is the middle of fixed cell (0, 0) and (60, 30) the middle of cell (1, 1). The
    // grid's fill, which the hook left untouched, is what appears on screen.
    EXPECT_EQ(test::PixelAt(image, 20, 10), Fixed);
    EXPECT_EQ(test::PixelAt(image, 60, 30), GridColor);

    // goDrawFocusSelected makes the focused current cell take the highlight brush, like any other
    // selected cell.
    grid->SetOptions(grid->Options() + TGridOptions{TGridOption::goDrawFocusSelected});
    grid->Drawn.clear();
    grid->Repaint();
    EXPECT_EQ(grid->DrawnAt(2, 3)->BrushAtEntry, clHighlight);
}

TEST_F(CustomGridTest, LinesFillTheGapsBetweenCells) {
    grid->SetGridLineWidth(1);
    // With only goVertLine and a width of 1, column 0 covers x 0 to 39 and its gap is x 40. Column
    // 1 covers 41 to 80, and its line is at x 81.
    grid->SetOptions({TGridOption::goVertLine});
    grid->SetDefaultDrawing(false);
    grid->CellBrush = [](int, int) { return clBlue; };
    QImage image = test::Grab(grid);
    EXPECT_EQ(test::PixelAt(image, 81, 30), clSilver);  // after column 1, in row 1
    // The gap after the fixed column still exists, but it is filled with the fixed colour because
    // goFixedVertLine is off.
    EXPECT_EQ(test::PixelAt(image, 40, 30), Fixed);     // fixed column: its line is off
    EXPECT_EQ(test::PixelAt(image, 60, 30), clBlue);
    EXPECT_EQ(test::PixelAt(image, 60, 20), clBlue);  // no horizontal lines: rows touch
}

// At a fractional scale every line is as wide as every other, and the cells beside it do not
// cover it: a line between columns 40 + 1 pixels apart would otherwise alternate.
TEST_F(CustomGridTest, LinesKeepOneWidthAtFractionalScales) {
    grid->SetGridLineWidth(1);
    // With both line options set, every one of the five columns has a line after it, the fixed one
    // included.
    grid->SetOptions({TGridOption::goVertLine, TGridOption::goFixedVertLine});
    grid->SetDefaultDrawing(false);
    grid->CellBrush = [](int, int) { return clBlue; };
    QWidget* widget = qt::WidgetOf(grid);
    // Each ratio is paired with the width in device pixels that every line must have.
    for (const auto& [ratio, w] : {std::pair{1.25, 1}, {1.5, 2}, {1.75, 2}}) {
        SCOPED_TRACE(ratio);
        // This is the 220 by 110 client in device pixels, for example 275 by 137 at 1.25.
        QImage img(int(220 * ratio), int(110 * ratio), QImage::Format_RGB32);
        img.setDevicePixelRatio(ratio);
        widget->render(&img);
        std::vector<int> lines;  // widths of the runs of line colour across row 1
        TColor before = clNone;
        for (int x = 0; x < img.width(); ++x) {
            const TColor color = test::PixelAt(img, x, int(30 * ratio));
            if (color == clSilver || color == clBlack) {
                // A run starts whenever a line colour follows any other colour, so two touching
                // lines of different colours count as two runs.
                if (color != before) lines.push_back(0);
                ++lines.back();
            }
            before = color;
        }
        // Five runs, one per column, all of the same width.
        EXPECT_EQ(lines, std::vector<int>(5, w));
    }
}

// ---- Input ------------------------------------------------------------------------------

TEST_F(CustomGridTest, LeftClickMovesOnPressAndClicksOnRelease) {
    test::Click(grid, At(3, 2));
    // The press asks the veto ("select") and moves before the down event. The click comes on
    // release, before the up event.
    EXPECT_EQ(grid->Log, (std::vector<std::string>{"select 3,2", "down", "click", "up"}));
    EXPECT_EQ(Current(), (TGridCoord{3, 2}));
    EXPECT_TRUE(grid->Focused());
    EXPECT_FALSE(grid->Selecting());
    // The release ends the drag: selecting stops, and the timer that extends it is off.
    EXPECT_FALSE(grid->SelectionTimer()->Enabled());

    struct Case {
        const char* name;
        QPoint at;
        Qt::MouseButton button;
        std::vector<std::string> log;
    };
    // Each case re-arms the veto on (4, 4). Refused, fixed, off-grid and right-button presses all
    // leave the current cell at (3, 2).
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
    // The first press and release of a double click act as a single click. The second press yields
    // dblclick, then down and up, with neither a move nor a click.
    EXPECT_EQ(grid->Log, (std::vector<std::string>{"select 2,2", "down", "click", "up", "dblclick",
                                                   "down", "up"}));
    grid->Log.clear();
    test::DoubleClick(grid, At(0, 0));  // fixed cells too
    EXPECT_EQ(grid->Log, (std::vector<std::string>{"down", "up", "dblclick", "down", "up"}));
    EXPECT_EQ(Current(), (TGridCoord{2, 2}));
}

TEST_F(CustomGridTest, DragMovesThroughTheVetoAndReleaseClicksOnce) {
    grid->Refused = {{3, 1}};
    // Pressing a scrollable cell starts a drag and arms the selection timer with an interval of
    // 60.
    test::Press(grid, At(1, 1));
    EXPECT_TRUE(grid->Selecting());
    EXPECT_TRUE(grid->SelectionTimer()->Enabled());
    EXPECT_EQ(grid->SelectionTimer()->Interval(), 60u);
    test::Move(grid, At(1, 1) + QPoint(5, 0), Qt::LeftButton);  // same cell: nothing asked
    test::Move(grid, At(2, 1), Qt::LeftButton);
    test::Move(grid, At(3, 1), Qt::LeftButton);
    // The veto was asked about (3, 1) but refused it, so the current cell stays at (2, 1).
    EXPECT_EQ(Current(), (TGridCoord{2, 1}));
    test::Move(grid, At(0, 3), Qt::LeftButton);  // over a fixed cell: no move
    // Release over a scrollable cell repeats the move step, so the veto is asked about (3, 3)
    // before the single click.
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
    // x 210 lies beyond column 4's right edge at 200, so the move alone reaches no cell.
    test::Move(grid, QPoint(210, At(2, 2).y()), Qt::LeftButton);  // right of the last column
    EXPECT_EQ(Current(), (TGridCoord{2, 2}));
    // Each tick steps one column toward the pointer. The third tick finds column 4, the last, and
    // stops there.
    timer->Tick();
    EXPECT_EQ(Current(), (TGridCoord{3, 2}));
    timer->Tick();
    timer->Tick();
    EXPECT_EQ(Current(), (TGridCoord{4, 2}));

    // The fixed corner lies beyond both the left and top edges of the scrollable cells, so each
    // tick steps one column left and one row up until row 1 and column 1 stop it: (3, 1), then (2,
    // 1), then (1, 1).
    test::Move(grid, QPoint(5, 5), Qt::LeftButton);  // over the fixed corner: up and left
    timer->Tick();
    EXPECT_EQ(Current(), (TGridCoord{3, 1}));
    timer->Tick();
    timer->Tick();
    EXPECT_EQ(Current(), (TGridCoord{1, 1}));

    test::Release(grid, QPoint(5, 5));
    EXPECT_FALSE(timer->Enabled());
    // Ticks only move; the whole drag clicks once, on release.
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
    // OnEnter hands the focus straight back, so the grid gains and loses focus within the press.
    grid->OnEnter = [other](TObject*) { other->SetFocus(); };
    test::Click(grid, At(3, 3));
    // The press is dropped entirely: no veto, no move, no down event and no click. Only the
    // release reaches the grid.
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
    // Four full rows of 20 fit below the fixed row, so a page is four rows. Starting at row 9
    // scrolls the top row to 6, and page up then moves both back by four.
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
        // Each case rebuilds its state with the veto cleared, so the start cell is always reached.
        // Only then is (3, 2) refused.
        grid->SetRowCount(c.rowCount);
        grid->SetTopRow(1);
        grid->Refused = {};
        grid->MoveColRow(c.start.first, c.start.second, true, true);
        grid->Refused = {{3, 2}};
        grid->Log.clear();
        test::Key(grid, c.key, c.modifiers);
        EXPECT_EQ(TCell(grid->Col(), grid->Row()), c.expect);
        // A key that moves, or whose move is refused, clicks once. One that hits an edge, or that
        // only scrolls, clicks none.
        EXPECT_EQ(int(std::count(grid->Log.begin(), grid->Log.end(), "click")), c.clicks);
        EXPECT_EQ(grid->TopRow(), c.topRow);
    }
}

TEST_F(CustomGridTest, KeyEventFiresFirstAndMayTakeTheKey) {
    grid->SetFocus();
    // OnKeyDown runs before the grid's own handling, and setting the key to 0 swallows it.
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
    // The layout stays right to left for as long as rtl is in scope.
    test::RightToLeftLayout rtl;
    // Column 0 lies at the right edge; the 20 pixels the columns leave lie at the left.
    EXPECT_EQ(grid->CellRect(0, 0), Rect(180, 0, 220, 20));
    // Columns count from the right, 40 each: column 2 spans 220 - 3 * 40 = 100 to 140.
    EXPECT_EQ(grid->CellRect(2, 3), Rect(100, 60, 140, 80));
    EXPECT_EQ(grid->BoxRect(1, 0, 3, 0), Rect(60, 0, 180, 20));
    struct Case {
        int x, y;
        TGridCoord cell;
    };
    // x 180 is column 0's left edge and 179 column 1's right edge. x 20 is column 4's left edge,
    // and 19 falls in the spare strip.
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
    // The hook receives each cell's mirrored rectangle, the same one CellRect reports.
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
    // Arrows follow the screen: Left moves to the higher column (2 to 3), and two presses of Right
    // come back to column 1.
    test::Key(grid, Qt::Key_Left);
    EXPECT_EQ(Current(), (TGridCoord{3, 3}));
    test::Key(grid, Qt::Key_Right);
    test::Key(grid, Qt::Key_Right);
    EXPECT_EQ(Current(), (TGridCoord{1, 3}));
    test::Press(grid, QPoint(150, 30));
    EXPECT_EQ(Current(), (TGridCoord{1, 1}));
    // x 10 lies in the strip left of the last column, so a tick steps toward higher columns, from
    // 1 to 2.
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
        // Turning the layout right to left marks the whole client area, because every cell moves.
        EXPECT_EQ(grid->PendingRegion().Bounds(), grid->ClientRect());
        Settle();
    }
    // Leaving the scope turns the layout back, which marks everything again and puts column 0 on
    // the left.
    EXPECT_EQ(grid->PendingRegion().Bounds(), grid->ClientRect());
    EXPECT_EQ(grid->CellRect(0, 0), Rect(0, 0, 40, 20));
}
