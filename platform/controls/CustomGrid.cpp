// SPDX-License-Identifier: MIT
#include "wyntra/vcl/controls/CustomGrid.h"

#include <algorithm>

#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/Timer.h"

namespace vcl {

const TEnumInfo GridOptionInfo{"TGridOption",
                               {"goFixedVertLine", "goFixedHorzLine", "goVertLine", "goHorzLine",
                                "goRangeSelect", "goDrawFocusSelected"}};
const TEnumInfo GridDrawStateInfo{"TGridDrawFlag", {"gdSelected", "gdFocused", "gdFixed"}};
const TEnumInfo ScrollStyleInfo{"TScrollStyle", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}};

namespace {

// Interval of the timer that keeps moving the current cell while the pointer is held past an edge
// during a selection.
constexpr unsigned SelectionInterval = 60;
constexpr TColor FixedLineColor = clBlack;
constexpr TColor LineColor = clSilver;

// Marked noreturn so callers can use it as the failing branch of a range check.
[[noreturn]] void GridIndexError() {
    throw EInvalidOperation(String(SGridIndexOutOfRange));
}

// Drawing of the base's own (lines, frame, edges) must not disturb the canvas state that a
// descendant's DrawCell relies on from cell to cell.
struct TKeepBrushAndPen {
    // Copies of brush and pen are taken on construction and put back on destruction, also when an
    // exception leaves the scope.
    TCanvas& Canvas;
    // Members are initialized in declaration order, so Canvas is bound before Brush and Pen read
    // from it.
    TBrush Brush = Canvas.Brush();
    TPen Pen = Canvas.Pen();
    ~TKeepBrushAndPen() {
        Canvas.Brush() = Brush;
        Canvas.Pen() = Pen;
    }
};

// Leaves the brush solid in the given colour; callers that must not change it hold a
// TKeepBrushAndPen.
void Fill(TCanvas& canvas, const TRect& r, TColor color) {
    canvas.Brush().Color = color;
    canvas.Brush().Style = TBrushStyle::bsSolid;
    canvas.FillRect(r);
}

}  // namespace

// One direction of the grid: the sizes of its items, how many are fixed, the first
// scrollable one shown, and the pixels from Origin up to Limit that it may use.
struct TCustomGrid::TAxis {
    // Sizes refers to the grid's own vector, so an axis is only good until the grid resizes it;
    // Line is the gap after every item, 0 when no line option of the axis is on.
    const std::vector<int>& Sizes;
    int Count;
    int Fixed;
    int First;
    int Origin;
    int Limit;
    int Line;

    // Calls f(index, start) for the items shown: the fixed ones, then the scrollable ones from
    // First, each starting before Limit.
    template <class F>
    void ForShown(F f) const {
        int pos = Origin;
        for (int i = 0; i < Count && pos < Limit; ++i) {
            // The max keeps a First below Fixed from showing a fixed item twice.
            if (i == Fixed) i = std::max(First, Fixed);
            // A First past the last item leaves only the fixed items shown.
            if (i >= Count) break;
            f(i, pos);
            pos += Sizes[i] + Line;
        }
    }
    int Find(int p) const {
        int found = -1;
        // A point in the gap after an item belongs to that item; points outside the range or past
        // the last shown item give -1.
        if (p < Origin || p >= Limit) return -1;
        ForShown([&](int i, int pos) {
            if (p >= pos && p < pos + Sizes[i] + Line) found = i;
        });
        return found;
    }
    int End() const {
        // End of the last shown item including its line, cut at Limit: in the ForShown example
        // with Limit 200 that is 132 + 64 + 1 = 197.
        int end = Origin;
        ForShown([&](int i, int pos) { end = pos + Sizes[i] + Line; });
        return std::min(end, Limit);
    }
    // Fixed items past Limit are not added: many of them, each of the largest size, would
    // overflow, and where they end makes no difference.
    int ScrollStart() const {
        int pos = Origin;
        for (int i = 0; i < Fixed && pos < Limit; ++i) pos += Sizes[i] + Line;
        return pos;
    }
    // Scrollable items shown in full when the first is `first`.
    int FullyShown(int first) const {
        int n = 0;
        for (int i = first, pos = ScrollStart(); i < Count && pos + Sizes[i] <= Limit; ++i) {
            ++n;
            pos += Sizes[i] + Line;
        }
        return n;
    }
    // The last first item that still leaves no room below the last item.
    int MaxFirst() const {
        int room = Limit - ScrollStart();
        int first = Count - 1;
        for (int used = Sizes[first]; first > Fixed && used + Line + Sizes[first - 1] <= room;
             --first)
            used += Line + Sizes[first - 1];
        return std::max(first, Fixed);
    }
    // The first item that shows `index` in full, or as much of it as fits.
    int FirstShowing(int index) const {
        // A fixed item never scrolls, so First stays; an item above the view becomes the first;
        // one below moves First on until it fits in full or becomes the first itself.
        if (index < Fixed) return First;
        if (index < First) return index;
        // Example with the FullyShown numbers above and First 1: index 4 gives 3, since every
        // start shows 2 items in full.
        int first = First;
        while (first < index && FullyShown(first) < index - first + 1) ++first;
        return first;
    }
};

namespace {

// Individual widths (heights) are stored where one differs from the default; a list sets
// the first of them and raises EInvalidOperation for more than there are columns (rows).
std::vector<int> ColWidthList(const TCustomGrid& grid) {
    std::vector<int> widths;
    for (int i = 0; i < grid.ColCount(); ++i) widths.push_back(grid.ColWidths(i));
    return widths;
}
void SetColWidthList(TCustomGrid& grid, const std::vector<int>& widths) {
    for (std::size_t i = 0; i < widths.size(); ++i) grid.SetColWidths(int(i), widths[i]);
}
std::vector<int> RowHeightList(const TCustomGrid& grid) {
    std::vector<int> heights;
    for (int i = 0; i < grid.RowCount(); ++i) heights.push_back(grid.RowHeights(i));
    return heights;
}
void SetRowHeightList(TCustomGrid& grid, const std::vector<int>& heights) {
    for (std::size_t i = 0; i < heights.size(); ++i) grid.SetRowHeights(int(i), heights[i]);
}

}  // namespace

// Descendants publish what they show of the layout; ColWidths and RowHeights come after the
// counts and defaults, which reset them.
const TClassInfo& TCustomGrid::StaticClass() {
    using G = TCustomGrid;
    // TabStop is published from the base with default true; each list is written only when some
    // entry differs from its default.
    static const TClassInfo info =
        TClassBuilder<G>("TCustomGrid", false)
            .Publish("TabStop")
            .Default(true)
            .Protected()
            .Enum("BorderStyle", BorderStyleInfo, &G::BorderStyle, &G::SetBorderStyle)
            .Default(TBorderStyle::bsSingle)
            .Int("ColCount", &G::ColCount, &G::SetColCount)
            .Default(5)
            .Int("DefaultColWidth", &G::DefaultColWidth, &G::SetDefaultColWidth)
            .Default(64)
            .Int("DefaultRowHeight", &G::DefaultRowHeight, &G::SetDefaultRowHeight)
            .Default(24)
            .Bool("DefaultDrawing", &G::DefaultDrawing, &G::SetDefaultDrawing)
            .Default(true)
            .Color("FixedColor", &G::FixedColor, &G::SetFixedColor)
            .Default(clBtnFace)
            .Int("FixedCols", &G::FixedCols, &G::SetFixedCols)
            .Default(1)
            .Int("RowCount", &G::RowCount, &G::SetRowCount)
            .Default(5)
            .Int("FixedRows", &G::FixedRows, &G::SetFixedRows)
            .Default(1)
            .Int("GridLineWidth", &G::GridLineWidth, &G::SetGridLineWidth)
            .Default(1)
            .Set("Options", GridOptionInfo, &G::Options, &G::SetOptions)
            .Default(DefaultGridOptions)
            .Enum("ScrollBars", ScrollStyleInfo, &G::ScrollBars, &G::SetScrollBars)
            .Default(TScrollStyle::ssBoth)
            .IntList("ColWidths", &ColWidthList, &SetColWidthList)
            .Stored([](const G& g) {
                for (int i = 0; i < g.ColCount(); ++i)
                    if (g.ColWidths(i) != g.DefaultColWidth()) return true;
                return false;
            })
            .IntList("RowHeights", &RowHeightList, &SetRowHeightList)
            .Stored([](const G& g) {
                for (int i = 0; i < g.RowCount(); ++i)
                    if (g.RowHeights(i) != g.DefaultRowHeight()) return true;
                return false;
            })
            .Build();
    return info;
}

TCustomGrid::TCustomGrid(TComponent* owner)
    : TCustomControl(owner),
      FColWidths(std::size_t(FColCount), FDefaultColWidth),
      FRowHeights(std::size_t(FRowCount), FDefaultRowHeight) {
    // Clicks come from the grid's own press and release handling, and the grid paints every
    // pixel it owns.
    SetClickEvents(false);
    SetOpaque(true);
    SetTabStop(true);
    // The object is already a TCustomGrid here, so the size change runs the grid's own WMSize.
    SetBounds(Left(), Top(), 320, 120);
}

TCustomGrid::~TCustomGrid() {
    // The timer's handler points at this grid; it is cleared so the timer has no way left to call
    // TimerTick on it.
    if (FTimer) FTimer->OnTimer = {};
}

TCustomGrid::TAxis TCustomGrid::HorzAxis() const {
    // The axis starts inside the border and ends before it on the far side; Line is the full width
    // when either vertical line option is set, so the gaps stay even when only one kind is drawn.
    int b = BorderSize();
    bool lines = FOptions.Contains(TGridOption::goFixedVertLine) ||
                 FOptions.Contains(TGridOption::goVertLine);
    return TAxis{FColWidths,
                 FColCount,
                 FFixedCols,
                 FTopLeft.X,
                 b,
                 ClientWidth() - b,
                 lines ? FGridLineWidth : 0};
}

TCustomGrid::TAxis TCustomGrid::VertAxis() const {
    int b = BorderSize();
    bool lines = FOptions.Contains(TGridOption::goFixedHorzLine) ||
                 FOptions.Contains(TGridOption::goHorzLine);
    return TAxis{FRowHeights,
                 FRowCount,
                 FFixedRows,
                 FTopLeft.Y,
                 b,
                 ClientHeight() - b,
                 lines ? FGridLineWidth : 0};
}

// Right to left, everything is laid out as from left to right and then mirrored about the
// middle of the client area: the columns keep their numbers and run from the right edge.
TRect TCustomGrid::Mirrored(const TRect& r) const {
    if (!RightToLeft()) return r;
    const int w = ClientWidth();
    // Example: client width 100, a rectangle from 2 to 66 becomes 34 to 98.
    return TRect{w - r.Right, r.Top, w - r.Left, r.Bottom};
}

int TCustomGrid::LayoutX(int x) const {
    // Pixels mirror about their centres, hence the -1: with width 100, x 0 maps to 99.
    return RightToLeft() ? ClientWidth() - 1 - x : x;
}

int TCustomGrid::BorderSize() const {
    if (FBorderStyle == TBorderStyle::bsNone) return 0;
    // Two pixels for the two frames PaintBorder draws in 3D, one otherwise.
    return Ctl3D() ? 2 : 1;
}

// ---- Layout ---------------------------------------------------------------------------

void TCustomGrid::SetColCount(int value) {
    // At least one column; fixed columns are reduced first so FixedCols stays below ColCount,
    // which then also resets the current cell and scrolling.
    value = std::max(1, value);
    if (value == FColCount) return;
    if (FFixedCols >= value) SetFixedCols(value - 1);
    ChangeSize(value, FRowCount);
}

void TCustomGrid::SetRowCount(int value) {
    value = std::max(1, value);
    if (value == FRowCount) return;
    if (FFixedRows >= value) SetFixedRows(value - 1);
    ChangeSize(FColCount, value);
}

void TCustomGrid::ChangeSize(int colCount, int rowCount) {
    FColCount = colCount;
    FRowCount = rowCount;
    // New items get the current default width or height.
    FColWidths.resize(std::size_t(colCount), FDefaultColWidth);
    FRowHeights.resize(std::size_t(rowCount), FDefaultRowHeight);
    // TopLeft stays among the non-fixed items within the new count; the anchor only needs to stay
    // inside.
    FTopLeft.X = std::clamp(FTopLeft.X, FFixedCols, colCount - 1);
    FTopLeft.Y = std::clamp(FTopLeft.Y, FFixedRows, rowCount - 1);
    FAnchor.X = std::min(FAnchor.X, colCount - 1);
    FAnchor.Y = std::min(FAnchor.Y, rowCount - 1);
    Invalidate();
    // Through the veto: if it refuses, the current cell stays outside until a later move.
    if (FCurrent.X >= colCount || FCurrent.Y >= rowCount)
        MoveColRow(std::min(FCurrent.X, colCount - 1), std::min(FCurrent.Y, rowCount - 1), true,
                   true);
}

void TCustomGrid::SetFixedCols(int value) {
    if (value == FFixedCols) return;
    if (value < 0) GridIndexError();
    // At least one non-fixed column must remain.
    if (value >= FColCount)
        throw EInvalidOperation("Anzahl fester Spalten muss kleiner als die Spaltenanzahl sein");
    FFixedCols = value;
    // A new fixed count puts scrolling, current cell and anchor on the first non-fixed cell,
    // without asking SelectCell.
    ResetCurrent();
}

void TCustomGrid::SetFixedRows(int value) {
    if (value == FFixedRows) return;
    if (value < 0) GridIndexError();
    if (value >= FRowCount)
        throw EInvalidOperation("Anzahl fester Zeilen muss kleiner als die Zeilenanzahl sein");
    FFixedRows = value;
    ResetCurrent();
}

void TCustomGrid::ResetCurrent() {
    FTopLeft = TGridCoord{FFixedCols, FFixedRows};
    FCurrent = FTopLeft;
    FAnchor = FTopLeft;
    Invalidate();
}

void TCustomGrid::SetDefaultColWidth(int value) {
    FDefaultColWidth = std::clamp(value, 0, MaxControlExtent);
    // Every individual width is overwritten, which is why the streamed list must come after the
    // default.
    std::fill(FColWidths.begin(), FColWidths.end(), FDefaultColWidth);
    Invalidate();
}

void TCustomGrid::SetDefaultRowHeight(int value) {
    FDefaultRowHeight = std::clamp(value, 0, MaxControlExtent);
    std::fill(FRowHeights.begin(), FRowHeights.end(), FDefaultRowHeight);
    Invalidate();
}

int TCustomGrid::ColWidths(int index) const {
    if (index < 0 || index >= FColCount) GridIndexError();
    return FColWidths[std::size_t(index)];
}

void TCustomGrid::SetColWidths(int index, int value) {
    if (index < 0 || index >= FColCount) GridIndexError();
    value = std::clamp(value, 0, MaxControlExtent);
    // An equal value repaints nothing.
    if (value == FColWidths[std::size_t(index)]) return;
    FColWidths[std::size_t(index)] = value;
    Invalidate();
}

int TCustomGrid::RowHeights(int index) const {
    if (index < 0 || index >= FRowCount) GridIndexError();
    return FRowHeights[std::size_t(index)];
}

void TCustomGrid::SetRowHeights(int index, int value) {
    if (index < 0 || index >= FRowCount) GridIndexError();
    value = std::clamp(value, 0, MaxControlExtent);
    if (value == FRowHeights[std::size_t(index)]) return;
    FRowHeights[std::size_t(index)] = value;
    Invalidate();
}

void TCustomGrid::SetGridLineWidth(int value) {
    value = std::clamp(value, 0, MaxControlExtent);
    if (value == FGridLineWidth) return;
    FGridLineWidth = value;
    Invalidate();
}

void TCustomGrid::SetOptions(TGridOptions value) {
    // The intersection drops any option beyond goDrawFocusSelected.
    value = value * TGridOptions::UpTo(TGridOption::goDrawFocusSelected);
    if (value == FOptions) return;
    FOptions = value;
    // Without range selection the selection collapses onto the current cell.
    if (!value.Contains(TGridOption::goRangeSelect)) FAnchor = FCurrent;
    Invalidate();
}

void TCustomGrid::SetBorderStyle(TBorderStyle value) {
    if (value == FBorderStyle || !InEnumRange(value, TBorderStyle::bsSingle)) return;
    FBorderStyle = value;
    Invalidate();
}

void TCustomGrid::SetScrollBars(TScrollStyle value) {
    // Out-of-range values are ignored; nothing is repainted.
    if (InEnumRange(value, TScrollStyle::ssBoth)) FScrollBars = value;
}

void TCustomGrid::SetFixedColor(TColor value) {
    if (value == FFixedColor) return;
    FFixedColor = value;
    Invalidate();
}

void TCustomGrid::SetDefaultDrawing(bool value) {
    if (value == FDefaultDrawing) return;
    FDefaultDrawing = value;
    Invalidate();
}

// ---- Current cell and scrolling -------------------------------------------------------

void TCustomGrid::SetCol(int value) {
    // Goes through MoveColRow so SelectCell can refuse and the new cell is scrolled into view.
    if (value != FCurrent.X) MoveColRow(value, FCurrent.Y, true, true);
}

void TCustomGrid::SetRow(int value) {
    if (value != FCurrent.Y) MoveColRow(FCurrent.X, value, true, true);
}

TGridRect TCustomGrid::Selection() const {
    // Example: anchor (3, 5) and current (1, 2) give Left 1, Top 2, Right 3, Bottom 5.
    return TGridRect{std::min(FAnchor.X, FCurrent.X), std::min(FAnchor.Y, FCurrent.Y),
                     std::max(FAnchor.X, FCurrent.X), std::max(FAnchor.Y, FCurrent.Y)};
}

void TCustomGrid::SetTopRow(int value) {
    // Clamped only to the non-fixed range; unlike resizing and keys, this may leave room after the
    // last row.
    value = std::clamp(value, FFixedRows, FRowCount - 1);
    if (value == FTopLeft.Y) return;
    FTopLeft.Y = value;
    Invalidate();
}

void TCustomGrid::SetLeftCol(int value) {
    value = std::clamp(value, FFixedCols, FColCount - 1);
    if (value == FTopLeft.X) return;
    FTopLeft.X = value;
    Invalidate();
}

int TCustomGrid::VisibleColCount() const {
    // Never less than 1, even when no scrollable column fits in full.
    return std::max(1, HorzAxis().FullyShown(FTopLeft.X));
}

int TCustomGrid::VisibleRowCount() const {
    return std::max(1, VertAxis().FullyShown(FTopLeft.Y));
}

void TCustomGrid::MoveColRow(int col, int row, bool moveAnchor, bool show) {
    // Indices outside the grid raise; a SelectCell refusal leaves current cell, anchor and view as
    // they were.
    if (col < 0 || row < 0 || col >= FColCount || row >= FRowCount) GridIndexError();
    if (!SelectCell(col, row)) return;
    // The old selection is taken first so both the area left and the area now covered are
    // repainted.
    TGridRect old = Selection();
    FCurrent = TGridCoord{col, row};
    // Without range selection the anchor always follows, so moveAnchor matters only with
    // goRangeSelect.
    if (moveAnchor || !FOptions.Contains(TGridOption::goRangeSelect)) FAnchor = FCurrent;
    if (show) ScrollInView(col, row);
    InvalidateSelection(old);
    InvalidateSelection(Selection());
}

void TCustomGrid::ScrollInView(int col, int row) {
    // Each axis scrolls on its own, only as far as needed.
    TGridCoord topLeft{HorzAxis().FirstShowing(col), VertAxis().FirstShowing(row)};
    if (topLeft == FTopLeft) return;
    FTopLeft = topLeft;
    Invalidate();
}

void TCustomGrid::WMSize(TWMSize& message) {
    // After a resize the view scrolls back where it would leave room after the last item; the base
    // then fires OnResize.
    TGridCoord topLeft{std::min(FTopLeft.X, HorzAxis().MaxFirst()),
                       std::min(FTopLeft.Y, VertAxis().MaxFirst())};
    if (!(topLeft == FTopLeft)) {
        FTopLeft = topLeft;
        Invalidate();
    }
    TCustomControl::WMSize(message);
}

// ---- Geometry -------------------------------------------------------------------------

TRect TCustomGrid::CellRect(int col, int row) const {
    return BoxRect(col, row, col, row);
}

TRect TCustomGrid::BoxRect(int left, int top, int right, int bottom) const {
    // The span of the items of [first, last] shown on one axis; false when none is.
    auto span = [](const TAxis& a, int first, int last, int& from, int& to) {
        bool any = false;
        a.ForShown([&](int i, int pos) {
            if (i < first || i > last) return;
            if (!any) from = pos;
            // The line after each item is not part of the span.
            to = pos + a.Sizes[std::size_t(i)];
            any = true;
        });
        return any;
    };
    TRect r;
    // A range with nothing shown on either axis gives an empty rectangle; a range partly scrolled
    // away gives only its shown part.
    if (!span(HorzAxis(), std::min(left, right), std::max(left, right), r.Left, r.Right) ||
        !span(VertAxis(), std::min(top, bottom), std::max(top, bottom), r.Top, r.Bottom))
        return TRect{};
    return Mirrored(r);
}

void TCustomGrid::MouseToCell(int x, int y, int& col, int& row) const {
    TGridCoord c = MouseCoord(x, y);
    col = c.X;
    row = c.Y;
}

TGridCoord TCustomGrid::MouseCoord(int x, int y) const {
    // Only x is mirrored, for the horizontal axis; a point on a line belongs to the cell before
    // it, and a miss on either axis gives (-1, -1).
    TGridCoord c{HorzAxis().Find(LayoutX(x)), VertAxis().Find(y)};
    if (c.X < 0 || c.Y < 0) return TGridCoord{-1, -1};
    return c;
}

int TCustomGrid::GridWidth() const {
    // Measured from the client edge, so it includes the border.
    return HorzAxis().End();
}

int TCustomGrid::GridHeight() const {
    return VertAxis().End();
}

void TCustomGrid::InvalidateCell(int col, int row) {
    if (HandleAllocated()) InvalidateRect(CellRect(col, row));
}

void TCustomGrid::InvalidateRow(int row) {
    if (HandleAllocated()) InvalidateRect(BoxRect(0, row, FColCount - 1, row));
}

void TCustomGrid::InvalidateCol(int col) {
    if (HandleAllocated()) InvalidateRect(BoxRect(col, 0, col, FRowCount - 1));
}

void TCustomGrid::InvalidateSelection(const TGridRect& sel) {
    if (HandleAllocated()) InvalidateRect(BoxRect(sel.Left, sel.Top, sel.Right, sel.Bottom));
}

// ---- Input ----------------------------------------------------------------------------

bool TCustomGrid::SelectCell(int, int) {
    // Descendants override this to refuse a cell; the base accepts any.
    return true;
}

bool TCustomGrid::IsActiveControl() const {
    // Within a form the form's active control counts, otherwise the focus.
    if (TCustomForm* form = ParentForm()) return form->ActiveControl() == this;
    return Focused();
}

void TCustomGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (CanFocus()) {
        SetFocus();
        // Focus refused (an OnExit or OnEnter moved it elsewhere): the press is not ours.
        if (!IsActiveControl()) return;
    }
    if (button == TMouseButton::mbLeft) {
        // TControl marks double presses with ssDouble; the grid raises DblClick itself because its
        // constructor turned TControl's click events off.
        if (shift.Contains(TShiftFlag::ssDouble)) {
            DblClick();
        } else {
            TGridCoord cell = MouseCoord(x, y);
            // Presses on fixed cells or outside the cells start no selection.
            if (cell.X >= FFixedCols && cell.Y >= FFixedRows) {
                FSelecting = true;
                FPointer = TPoint{LayoutX(x), y};
                // The timer is made on the first selecting press and configured while still
                // disabled, then reused.
                if (!FTimer) {
                    FTimer = new TTimer(this);
                    FTimer->SetEnabled(false);
                    FTimer->SetInterval(SelectionInterval);
                    FTimer->OnTimer = TNotifyEvent(this, &TCustomGrid::TimerTick);
                }
                FTimer->SetEnabled(true);
                // Shift extends only with range selection; otherwise the anchor moves with the
                // cell.
                bool extend = shift.Contains(TShiftFlag::ssShift) &&
                              FOptions.Contains(TGridOption::goRangeSelect);
                MoveColRow(cell.X, cell.Y, !extend, true);
            }
        }
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

void TCustomGrid::TrackPointer(int x, int y) {
    // The pointer is kept in layout coordinates because TimerTick compares it with the axes
    // directly, while MouseCoord mirrors x itself.
    FPointer = TPoint{LayoutX(x), y};
    TGridCoord cell = MouseCoord(x, y);
    // Fixed cells and misses are skipped, leaving scrolling past the edges to the timer.
    if (cell.X >= FFixedCols && cell.Y >= FFixedRows && !(cell == FCurrent))
        MoveColRow(cell.X, cell.Y, !FOptions.Contains(TGridOption::goRangeSelect), true);
}

void TCustomGrid::MouseMove(TShiftState shift, int x, int y) {
    if (FSelecting) TrackPointer(x, y);
    TCustomControl::MouseMove(shift, x, y);
}

void TCustomGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // A release that ends no selection only reaches the base, so Click fires only after a press on
    // a scrollable cell.
    if (!FSelecting) {
        TCustomControl::MouseUp(button, shift, x, y);
        return;
    }
    // The selecting state ends with this release whatever the hooks raise.
    struct TEndSelecting {
        TCustomGrid& Grid;
        ~TEndSelecting() {
            Grid.StopTimer();
            Grid.FSelecting = false;
        }
    } end{*this};
    TrackPointer(x, y);
    // Stopped before Click as well; the guard stops it again and clears FSelecting even if Click
    // or the handlers throw.
    StopTimer();
    Click();
    TCustomControl::MouseUp(button, shift, x, y);
}

void TCustomGrid::StopTimer() {
    if (FTimer) FTimer->SetEnabled(false);
}

void TCustomGrid::TimerTick(TObject*) {
    // A tick after the selection ended only stops the timer.
    if (!FSelecting) {
        StopTimer();
        return;
    }
    // Per axis: one cell on while the pointer lies beyond an edge of the non-fixed cells,
    // else the cell under it.
    auto step = [](const TAxis& a, int p, int current) {
        // Example with current row 4 and Fixed 1: a pointer above the scrollable rows gives row 3,
        // never below 1; past the last shown row gives 5, capped at the last row; over a fixed
        // item the index stays.
        if (p < a.ScrollStart()) return std::max(a.Fixed, current - 1);
        if (p >= a.End()) return std::min(a.Count - 1, current + 1);
        int i = a.Find(p);
        return i >= a.Fixed ? i : current;
    };
    TGridCoord target{step(HorzAxis(), FPointer.X, FCurrent.X),
                      step(VertAxis(), FPointer.Y, FCurrent.Y)};
    if (target.X < FColCount && target.Y < FRowCount && !(target == FCurrent))
        MoveColRow(target.X, target.Y, !FOptions.Contains(TGridOption::goRangeSelect), true);
}

// The base handler runs first; keys not handled below return before KeyUsed.
void TCustomGrid::KeyDown(std::uint16_t& key, TShiftState shift) {
    TCustomControl::KeyDown(key, shift);
    bool ctrl = shift.Contains(TShiftFlag::ssCtrl);
    TGridCoord target = FCurrent;
    TGridCoord topLeft = FTopLeft;
    // Page keys move by the count of fully visible rows, at least one.
    int page = VisibleRowCount();
    // The arrows move the way they point: right to left, the next column lies to the left.
    const int leftward = RightToLeft() ? 1 : -1;
    switch (key) {
        // With Ctrl the arrows scroll the view and leave the current cell.
        case VK_UP:
            (ctrl ? topLeft : target).Y -= 1;
            break;
        case VK_DOWN:
            (ctrl ? topLeft : target).Y += 1;
            break;
        case VK_LEFT:
            (ctrl ? topLeft : target).X += leftward;
            break;
        case VK_RIGHT:
            (ctrl ? topLeft : target).X -= leftward;
            break;
        case VK_PRIOR:
            if (ctrl) {
                // Ctrl+PgUp and Ctrl+PgDn go to the first and last rows of the view as it was
                // before the key, counted by VisibleRowCount.
                target.Y = FTopLeft.Y;
            } else {
                topLeft.Y -= page;
                target.Y -= page;
            }
            break;
        case VK_NEXT:
            if (ctrl) {
                target.Y = FTopLeft.Y + page - 1;
            } else {
                topLeft.Y += page;
                target.Y += page;
            }
            break;
        case VK_HOME:
            target.X = FFixedCols;
            if (ctrl) target.Y = FFixedRows;
            break;
        case VK_END:
            target.X = FColCount - 1;
            if (ctrl) target.Y = FRowCount - 1;
            break;
        default:
            return;
    }
    KeyUsed();
    // The view is clamped so no room is left after the last item.
    topLeft.X = std::clamp(topLeft.X, FFixedCols, HorzAxis().MaxFirst());
    topLeft.Y = std::clamp(topLeft.Y, FFixedRows, VertAxis().MaxFirst());
    if (!(topLeft == FTopLeft)) {
        FTopLeft = topLeft;
        Invalidate();
    }
    // The target stays on scrollable cells; a key that ends on the current cell, such as Ctrl with
    // an arrow, fires no Click.
    target.X = std::clamp(target.X, FFixedCols, FColCount - 1);
    target.Y = std::clamp(target.Y, FFixedRows, FRowCount - 1);
    if (target == FCurrent) return;
    // Shift keeps the anchor, but MoveColRow moves it anyway without goRangeSelect.
    MoveColRow(target.X, target.Y, !shift.Contains(TShiftFlag::ssShift), true);
    Click();
}

void TCustomGrid::DoEnter() {
    // The focused flag of the current cell changes with the focus.
    InvalidateSelection(Selection());
    TCustomControl::DoEnter();
}

void TCustomGrid::DoExit() {
    // The same repaint as DoEnter, for losing the focus.
    InvalidateSelection(Selection());
    TCustomControl::DoExit();
}

// ---- Painting -------------------------------------------------------------------------

void TCustomGrid::DrawCell(int, int, TRect, TGridDrawState) {}

// Draws one-pixel frames; in 3D a second one inside the first, matching the two pixels of
// BorderSize.
void TCustomGrid::PaintBorder() {
    TCanvas& c = *Canvas();
    TKeepBrushAndPen keep{c};
    TRect r = ClientRect();
    auto frame = [&](const TRect& f, TColor topLeft, TColor bottomRight) {
        Fill(c, Rect(f.Left, f.Top, f.Right, f.Top + 1), topLeft);
        Fill(c, Rect(f.Left, f.Top, f.Left + 1, f.Bottom), topLeft);
        Fill(c, Rect(f.Left, f.Bottom - 1, f.Right, f.Bottom), bottomRight);
        Fill(c, Rect(f.Right - 1, f.Top, f.Right, f.Bottom), bottomRight);
    };
    if (!Ctl3D()) {
        frame(r, clWindowFrame, clWindowFrame);
        return;
    }
    frame(r, clBtnShadow, clBtnHighlight);
    InflateRect(r, -1, -1);
    frame(r, cl3DDkShadow, cl3DLight);
}

void TCustomGrid::Paint() {
    TCanvas& c = *Canvas();
    if (FBorderStyle != TBorderStyle::bsNone) PaintBorder();
    // With default drawing each paint starts from the control's font, so DrawCell sees it.
    if (FDefaultDrawing) c.Font().Assign(Font());

    TAxis horz = HorzAxis(), vert = VertAxis();
    std::vector<std::pair<int, int>> fixedCols, cols, fixedRows, rows;
    // Splitting the shown items into fixed and scrollable ones yields four blocks, the first three
    // painted as fixed.
    horz.ForShown(
        [&](int i, int pos) { (i < FFixedCols ? fixedCols : cols).emplace_back(i, pos); });
    vert.ForShown(
        [&](int i, int pos) { (i < FFixedRows ? fixedRows : rows).emplace_back(i, pos); });

    PaintBlock(fixedCols, fixedRows, true);
    PaintBlock(cols, fixedRows, true);
    PaintBlock(fixedCols, rows, true);
    PaintBlock(cols, rows, false);

    // What the cells leave of the client area: right of the last column, then below the
    // last row, in the grid's colour.
    TRect client = ClientRect();
    int b = BorderSize();
    int right = client.Right - b, bottom = client.Bottom - b;
    int gridRight = GridWidth(), gridBottom = GridHeight();
    c.Brush().Color = Color();
    c.Brush().Style = TBrushStyle::bsSolid;
    // Like a cell, each starts where the last line before it ends.
    if (gridRight < right) {
        // The bottom strip spans the full width between the borders and is its own mirror image;
        // only the right one needs mirroring.
        c.SetLineBox(Mirrored(Rect(gridRight - horz.Line, b, right, gridBottom)));
        c.FillRect(Mirrored(Rect(gridRight, b, right, gridBottom)));
    }
    if (gridBottom < bottom) {
        c.SetLineBox(Rect(b, gridBottom - vert.Line, right, bottom));
        c.FillRect(Rect(b, gridBottom, right, bottom));
    }
    // Reset so later drawing is not tied to the last box.
    c.SetLineBox({});
}

void TCustomGrid::PaintBlock(const std::vector<std::pair<int, int>>& cols,
                             const std::vector<std::pair<int, int>>& rows, bool fixed) {
    // A block with no item on one axis, such as the corner when FixedCols is 0, is skipped.
    if (cols.empty() || rows.empty()) return;
    TCanvas& c = *Canvas();
    TRect clip = c.ClipRect();
    const TRegion& region = LastPaintRegion();
    auto needed = [&](const TRect& r) {
        // A rectangle is drawn only when it meets the clip rectangle and, if the last paint region
        // is not empty, that region too.
        return r.Intersects(clip) && (region.IsEmpty() || region.Intersects(r));
    };
    TAxis horz = HorzAxis(), vert = VertAxis();

    // Lines lie in the gaps after each cell; where an option is off the gap takes the
    // background of its block.
    if (horz.Line > 0 || vert.Line > 0) {
        TKeepBrushAndPen keep{c};
        auto lineColor = [&](TGridOption fixedOption, TGridOption option) {
            // A switched-off line takes the fixed colour in a fixed block and the grid's colour in
            // the scrollable one.
            if (fixed) return FOptions.Contains(fixedOption) ? FixedLineColor : FFixedColor;
            return FOptions.Contains(option) ? LineColor : Color();
        };
        // The lines span the whole block, including the gap after its last item.
        int left = cols.front().second, top = rows.front().second;
        int right = cols.back().second + horz.Sizes[std::size_t(cols.back().first)] + horz.Line;
        int bottom = rows.back().second + vert.Sizes[std::size_t(rows.back().first)] + vert.Line;
        TColor vertical = lineColor(TGridOption::goFixedVertLine, TGridOption::goVertLine);
        TColor horizontal = lineColor(TGridOption::goFixedHorzLine, TGridOption::goHorzLine);
        for (auto [i, x] : cols) {
            int gap = x + horz.Sizes[std::size_t(i)];
            TRect r = Mirrored(Rect(gap, top, gap + horz.Line, bottom));
            if (needed(r)) Fill(c, r, vertical);
        }
        for (auto [i, y] : rows) {
            int gap = y + vert.Sizes[std::size_t(i)];
            TRect r = Mirrored(Rect(left, gap, right, gap + vert.Line));
            if (needed(r)) Fill(c, r, horizontal);
        }
    }

    // gdFocused needs the grid to be the active control, so the focus mark leaves with the focus.
    bool active = IsActiveControl();
    TGridRect sel = Selection();
    for (auto [row, y] : rows) {
        for (auto [col, x] : cols) {
            TRect r =
                Mirrored(Bounds(x, y, horz.Sizes[std::size_t(col)], vert.Sizes[std::size_t(row)]));
            if (!needed(r)) continue;
            TGridDrawState state;
            if (fixed) state.Include(TGridDrawFlag::gdFixed);
            if (active && col == FCurrent.X && row == FCurrent.Y)
                state.Include(TGridDrawFlag::gdFocused);
            if (col >= sel.Left && col <= sel.Right && row >= sel.Top && row <= sel.Bottom)
                state.Include(TGridDrawFlag::gdSelected);
            bool focused = state.Contains(TGridDrawFlag::gdFocused);
            // The box takes in the lines before the cell, so that at a fractional scale the
            // cell starts where they end.
            c.SetLineBox(
                Mirrored(Rect(x - horz.Line, y - vert.Line, x + horz.Sizes[std::size_t(col)],
                              y + vert.Sizes[std::size_t(row)])));
            if (FDefaultDrawing) {
                // Fixed cells are never highlighted; the current cell is highlighted like the rest
                // of the selection only with goDrawFocusSelected, otherwise it keeps the normal
                // background and gets a focus rectangle.
                bool highlight = !fixed && state.Contains(TGridDrawFlag::gdSelected) &&
                                 (!focused || FOptions.Contains(TGridOption::goDrawFocusSelected));
                c.Font().SetColor(highlight ? clHighlightText : Font()->Color());
                Fill(c, r, fixed ? FFixedColor : highlight ? clHighlight : Color());
            }
            // DrawCell runs between the background fill and the bevel, with brush and font colour
            // as set above.
            DrawCell(col, row, r, state);
            if (FDefaultDrawing) {
                // The 3D bevel is drawn on the cell's own edge pixels, over whatever DrawCell drew
                // there.
                if (fixed && Ctl3D()) {
                    TKeepBrushAndPen keep{c};
                    Fill(c, Rect(r.Left, r.Top, r.Right, r.Top + 1), clBtnHighlight);
                    Fill(c, Rect(r.Left, r.Top, r.Left + 1, r.Bottom), clBtnHighlight);
                    Fill(c, Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom), clBtnShadow);
                    Fill(c, Rect(r.Right - 1, r.Top, r.Right, r.Bottom), clBtnShadow);
                }
                if (focused) c.DrawFocusRect(r);
            }
            // Reset per cell so no later drawing is tied to this box.
            c.SetLineBox({});
        }
    }
}

}  // namespace vcl
