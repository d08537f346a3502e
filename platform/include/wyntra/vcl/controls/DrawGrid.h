// SPDX-License-Identifier: MIT
// The draw grid: the grid base with its layout published and its cells drawn and vetoed by
// events, for programs that draw their own contents.
#pragma once

#include "wyntra/vcl/controls/CustomGrid.h"

namespace vcl {

using TDrawCellEvent =
    TEvent<void(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;
using TSelectCellEvent = TEvent<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;

class TDrawGrid : public TCustomGrid {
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
void RegisterGridControls();

}  // namespace vcl
