// SPDX-License-Identifier: MIT
#include "wyntra/vcl/controls/DrawGrid.h"

#include "wyntra/vcl/classes/Properties.h"

namespace vcl {

// The grid's properties and events are listed by name. The defaults after Color and ParentColor
// (clWindow, false) must stay equal to what the constructor sets. Only OnDrawCell and OnSelectCell
// are bound here to members of this class through Event; every other entry is named with Publish
// alone.
const TClassInfo& TDrawGrid::StaticClass() {
    using G = TDrawGrid;
    static const TClassInfo info = TClassBuilder<G>("TDrawGrid")
                                       .Publish("Align")
                                       .Publish("BorderStyle")
                                       .Publish("Color")
                                       .Default(clWindow)
                                       .Publish("ColCount")
                                       .Publish("Ctl3D")
                                       .Publish("DefaultColWidth")
                                       .Publish("DefaultRowHeight")
                                       .Publish("DefaultDrawing")
                                       .Publish("Enabled")
                                       .Publish("FixedColor")
                                       .Publish("FixedCols")
                                       .Publish("RowCount")
                                       .Publish("FixedRows")
                                       .Publish("Font")
                                       .Publish("GridLineWidth")
                                       .Publish("Options")
                                       .Publish("ParentColor")
                                       .Default(false)
                                       .Publish("ParentFont")
                                       .Publish("ScrollBars")
                                       .Publish("ShowHint")
                                       .Publish("TabOrder")
                                       .Publish("Visible")
                                       .Publish("OnClick")
                                       .Publish("OnDblClick")
                                       .Event("OnDrawCell", &G::OnDrawCell)
                                       .Publish("OnEnter")
                                       .Publish("OnExit")
                                       .Publish("OnKeyDown")
                                       .Publish("OnKeyUp")
                                       .Publish("OnMouseDown")
                                       .Publish("OnMouseMove")
                                       .Publish("OnMouseUp")
                                       .Event("OnSelectCell", &G::OnSelectCell)
                                       .Publish("ColWidths")
                                       .Publish("RowHeights")
                                       .Build();
    return info;
}

void RegisterGridControls() {
    RegisterClass(TDrawGrid::StaticClass());
}

// Both values match the defaults declared in StaticClass. ParentColor is switched off first, and
// then the window color is set.
TDrawGrid::TDrawGrid(TComponent* owner) : TCustomGrid(owner) {
    SetParentColor(false);
    SetColor(clWindow);
}

// Drawing is left entirely to OnDrawCell. Without a handler, this method paints nothing in the
// cell.
void TDrawGrid::DrawCell(int col, int row, TRect rect, TGridDrawState state) {
    if (OnDrawCell) OnDrawCell(this, col, row, rect, state);
}

// canSelect starts true, so without a handler only the base grid decides. A handler that sets it
// to false vetoes the selection, and the short-circuit then skips TCustomGrid::SelectCell
// altogether. For example, a handler that refuses column 0 makes SelectCell(0, 3) return false
// without the base grid ever being asked.
bool TDrawGrid::SelectCell(int col, int row) {
    bool canSelect = true;
    if (OnSelectCell) OnSelectCell(this, col, row, canSelect);
    return canSelect && TCustomGrid::SelectCell(col, row);
}

}  // namespace vcl
