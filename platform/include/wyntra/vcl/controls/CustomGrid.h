// SPDX-License-Identifier: MIT
// The grid base: rows and columns of cells, leading ones fixed, a current cell that moves
// through an overridable veto, and painting that hands each visible cell to a draw hook.
#pragma once

#include <cstdint>
#include <vector>

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/controls/WinControl.h"

namespace vcl {

class TTimer;

// What a grid draws and allows.
enum class TGridOption {
    goFixedVertLine,     // lines between the fixed columns
    goFixedHorzLine,     // lines between the fixed rows
    goVertLine,          // lines between the other columns
    goHorzLine,          // lines between the other rows
    goRangeSelect,       // the selection may span a block of cells
    goDrawFocusSelected  // the focused cell paints as selected
};
// A set of grid options.
using TGridOptions = TSet<TGridOption, std::uint16_t>;

// The options of a new grid.
inline constexpr TGridOptions DefaultGridOptions{
    TGridOption::goFixedVertLine, TGridOption::goFixedHorzLine, TGridOption::goVertLine,
    TGridOption::goHorzLine, TGridOption::goRangeSelect};

// How a cell is painted: selected, the focused current cell, or fixed.
enum class TGridDrawFlag { gdSelected, gdFocused, gdFixed };
// The flags a cell is painted with (DrawCell).
using TGridDrawState = TSet<TGridDrawFlag, std::uint8_t>;

// The scroll bars a grid would show; stored only.
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// The names of TGridOption's values, as form files write them.
extern VCL_EXPORT const TEnumInfo GridOptionInfo;
// The names of TGridDrawFlag's values.
extern VCL_EXPORT const TEnumInfo GridDrawStateInfo;
// The names of TScrollStyle's values.
extern VCL_EXPORT const TEnumInfo ScrollStyleInfo;

// A cell's column (X) and row (Y).
struct TGridCoord {
    int X = 0;                                           // the column
    int Y = 0;                                           // the row
    bool operator==(const TGridCoord&) const = default;  // the same cell
};

// A block of cells, both corners inside it.
struct TGridRect {
    int Left = 0;                                       // the first column
    int Top = 0;                                        // the first row
    int Right = 0;                                      // the last column
    int Bottom = 0;                                     // the last row
    bool operator==(const TGridRect&) const = default;  // the same block
};

// The grid base: columns and rows of cells, some fixed at the top and left, a current cell, a
// selection, scrolling by keys and clicks, and painting cell by cell (DrawCell). TDrawGrid
// publishes it; the calendar's grid derives from it.
class VCL_EXPORT TCustomGrid : public TCustomControl {
    VCL_CLASS(TCustomGrid, TCustomControl)

    // 5 x 5 cells of 64 x 24 pixels, one fixed column and row, current cell (1, 1).
    explicit TCustomGrid(TComponent* owner);
    ~TCustomGrid() override;

    // ---- Layout. Counts below 1 become 1; fixed counts must stay below the counts.
    // The number of columns.
    int ColCount() const { return FColCount; }
    void SetColCount(int value);
    // The number of rows.
    int RowCount() const { return FRowCount; }
    void SetRowCount(int value);
    // A changed fixed count puts the current cell, the anchor and the top-left cell on the
    // first non-fixed cell without asking SelectCell. Raises EInvalidOperation for a count
    // below 0 or not below the column (row) count.
    int FixedCols() const { return FFixedCols; }
    void SetFixedCols(int value);
    // The rows fixed at the top; see FixedCols.
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int value);
    // Setting a default, even the one held, discards every individual width (height).
    int DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int value);
    // The height of rows without a height of their own; see DefaultColWidth.
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int value);
    // Index outside the count: EInvalidOperation(SGridIndexOutOfRange).
    int ColWidths(int index) const;
    // Gives one column its own width.
    void SetColWidths(int index, int value);
    // A row's height; index outside the count: EInvalidOperation(SGridIndexOutOfRange).
    int RowHeights(int index) const;
    // Gives one row its own height.
    void SetRowHeights(int index, int value);
    // Pixels after each cell, taken only along an axis whose line options hold one.
    int GridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int value);
    // The lines drawn and the selection allowed (TGridOption).
    TGridOptions Options() const { return FOptions; }
    void SetOptions(TGridOptions value);
    // bsSingle frames the control; the cells start inside the frame.
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    // Stored only: the grid draws no scroll bars.
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);
    // The background of the fixed cells.
    TColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(TColor value);
    // Off: the base hands the cells to DrawCell without setting font or brush, filling,
    // drawing edges or a focus rectangle.
    bool DefaultDrawing() const { return FDefaultDrawing; }
    void SetDefaultDrawing(bool value);

    // ---- Current cell and scrolling.
    // The current cell's column; setting it moves there as MoveColRow does.
    int Col() const { return FCurrent.X; }
    void SetCol(int value);
    // The current cell's row; setting it moves there as MoveColRow does.
    int Row() const { return FCurrent.Y; }
    void SetRow(int value);
    // From the anchor to the current cell; the current cell alone without goRangeSelect.
    TGridRect Selection() const;
    // The first non-fixed row (column) shown.
    int TopRow() const { return FTopLeft.Y; }
    void SetTopRow(int value);
    // The first non-fixed column shown.
    int LeftCol() const { return FTopLeft.X; }
    void SetLeftCol(int value);
    // Scrollable columns (rows) shown in full from LeftCol (TopRow); at least 1.
    int VisibleColCount() const;
    // Scrollable rows shown in full from TopRow; at least 1.
    int VisibleRowCount() const;
    // Raises EInvalidOperation(SGridIndexOutOfRange) outside the counts; otherwise asks
    // SelectCell and, if allowed, moves there and marks the old and the new selection (the
    // old and the new current cell) for repainting. The anchor follows when moveAnchor is
    // set or range selection is off; show scrolls the cell into view.
    void MoveColRow(int col, int row, bool moveAnchor, bool show);

    // ---- Geometry, in client pixels. Right to left (RightToLeft()), the grid is the mirror
    // image of its left-to-right self: column numbers stay, column 0 lies at the right edge,
    // and the arrow keys move the way they point.
    // Empty for a cell scrolled off, starting beyond the client area or outside the counts.
    TRect CellRect(int col, int row) const;
    // What is shown of a block of cells.
    TRect BoxRect(int left, int top, int right, int bottom) const;
    // -1, -1 off all cells.
    void MouseToCell(int x, int y, int& col, int& row) const;
    // The cell at a client point; -1, -1 off all cells.
    TGridCoord MouseCoord(int x, int y) const;
    // Right (bottom) edge of the last column (row) shown, never beyond the client area; right
    // to left, the distance of the last column's left edge from the right edge.
    int GridWidth() const;
    // The bottom edge of the last row shown, never beyond the client area.
    int GridHeight() const;

    // Marks one cell for repainting.
    void InvalidateCell(int col, int row);
    // Marks a row's shown cells for repainting.
    void InvalidateRow(int row);
    // Marks a column's shown cells for repainting.
    void InvalidateCol(int col);
    // Marks the whole grid for repainting.
    void InvalidateGrid() { Invalidate(); }

    // ---- Accessibility: a table of cells; fixed rows head the columns below them, fixed
    // columns the rows beside them.
    TAccessibleRole GetAccessibleRole() const override { return TAccessibleRole::arTable; }
    // What the cell at (col, row) is. The base knows its role and its states (selectable,
    // selected, focusable, focused); descendants name it.
    virtual TAccessibleCell GetAccessibleCell(int col, int row) const;
    // The block of cells that (col, row) belongs to as one accessible cell, which its top-left
    // cell stands for; in the base every cell stands alone.
    virtual TGridRect GetAccessibleCellBox(int col, int row) const { return {col, row, col, row}; }

protected:
    // Whether a cell may become current; the base allows every cell.
    virtual bool SelectCell(int col, int row);
    // Paints one cell; the rectangle is a copy. The base draws nothing of its own here.
    virtual void DrawCell(int col, int row, TRect rect, TGridDrawState state);
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    void DoEnter() override;
    void DoExit() override;
    // Growing pulls scrolled rows and columns back, so that no room is left empty.
    void WMSize(TWMSize& message) override;

    // A rectangle of the left-to-right layout where it lies on screen: itself, or mirrored
    // about the middle of the client area right to left.
    TRect Mirrored(const TRect& r) const;

    // The grid is its form's active control (without a form: it holds the focus).
    bool IsActiveControl() const;
    // From a left press on a non-fixed cell until the next release.
    bool Selecting() const { return FSelecting; }
    // The 60 ms timer of the selecting state; null before the first such press.
    TTimer* SelectionTimer() const { return FTimer; }
    // Tells assistive technology where the current cell stands. With cellsChanged every cell
    // may stand for something new; otherwise the cell announced before lost the selection.
    // The current cell is announced as selected and, while the grid has the focus, focused.
    void AnnounceCurrentCell(bool cellsChanged);

private:
    struct TAxis;
    TAxis HorzAxis() const;
    TAxis VertAxis() const;
    int BorderSize() const;
    // A client x of the screen in the left-to-right layout.
    int LayoutX(int x) const;
    void ResetCurrent();
    void ChangeSize(int colCount, int rowCount);
    void ScrollInView(int col, int row);
    void InvalidateSelection(const TGridRect& sel);
    void TrackPointer(int x, int y);
    void TimerTick(TObject* sender);
    void StopTimer();
    void PaintBorder();
    void PaintBlock(const std::vector<std::pair<int, int>>& cols,
                    const std::vector<std::pair<int, int>>& rows, bool fixed);

    int FColCount = 5;
    int FRowCount = 5;
    int FFixedCols = 1;
    int FFixedRows = 1;
    int FDefaultColWidth = 64;
    int FDefaultRowHeight = 24;
    std::vector<int> FColWidths;
    std::vector<int> FRowHeights;
    int FGridLineWidth = 1;
    TGridOptions FOptions = DefaultGridOptions;
    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
    TScrollStyle FScrollBars = TScrollStyle::ssBoth;
    TColor FFixedColor = clBtnFace;
    bool FDefaultDrawing = true;
    TGridCoord FCurrent{1, 1};
    TGridCoord FAnchor{1, 1};
    TGridCoord FTopLeft{1, 1};
    bool FSelecting = false;
    TPoint FPointer;
    TTimer* FTimer = nullptr;
    TGridCoord FAnnouncedCell{-1, -1};
};

}  // namespace vcl
