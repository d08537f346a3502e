// SPDX-License-Identifier: MIT
// The draw grid: the grid base with its layout published and its cells drawn and vetoed by
// events, for programs that draw their own contents.
#pragma once

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/controls/CustomGrid.h"

namespace vcl {

// Paints one cell: its column and row, its rectangle in client coordinates and its state.
using TDrawCellEvent =
    TEvent<void(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;
// Asked before a cell becomes the current one; setting CanSelect to false refuses it.
using TSelectCellEvent = TEvent<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;

// A grid whose cells the program paints (OnDrawCell), with the grid base's layout and keys.
class VCL_EXPORT TDrawGrid : public TCustomGrid {
    VCL_CLASS(TDrawGrid, TCustomGrid)

    // The grid base's layout on clWindow.
    explicit TDrawGrid(TComponent* owner);

    // Paints each cell after the base has filled it (with DefaultDrawing).
    TDrawCellEvent OnDrawCell;
    // Asked before a cell becomes current; CanSelect comes in true.
    TSelectCellEvent OnSelectCell;

protected:
    void DrawCell(int col, int row, TRect rect, TGridDrawState state) override;
    bool SelectCell(int col, int row) override;
};

// Makes TDrawGrid known to the form reader.
VCL_EXPORT void RegisterGridControls();

}  // namespace vcl
