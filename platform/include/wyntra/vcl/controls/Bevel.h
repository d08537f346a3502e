// SPDX-License-Identifier: MIT
// Bevels: 3-D boxes, frames and lines that set off parts of a form.
#pragma once

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/controls/WinControl.h"

namespace vcl {

// What a bevel draws: a box, a frame, one line at an edge, or nothing (a spacer).
enum class TBevelShape {
    bsBox,
    bsFrame,
    bsTopLine,
    bsBottomLine,
    bsLeftLine,
    bsRightLine,
    bsSpacer
};
// Whether a bevel looks sunken or raised.
enum class TBevelStyle { bsLowered, bsRaised };

// The names of TBevelShape's values, as form files write them.
extern VCL_EXPORT const TEnumInfo BevelShapeInfo;
// The names of TBevelStyle's values.
extern VCL_EXPORT const TEnumInfo BevelStyleInfo;

// A sunken or raised box, frame or line that groups or divides a form's controls.
class VCL_EXPORT TBevel : public TGraphicControl {
    VCL_CLASS(TBevel, TGraphicControl)

    // 50 x 50 pixels, a lowered box.
    explicit TBevel(TComponent* owner);

    // What the bevel draws.
    TBevelShape Shape() const { return FShape; }
    void SetShape(TBevelShape value);
    // Sunken or raised.
    TBevelStyle Style() const { return FStyle; }
    void SetStyle(TBevelStyle value);

protected:
    // Lowered: the shadow on the top and left edges, the highlight on the bottom and right
    // ones; raised the other way round. A frame is an etched double ring, a line a pair of
    // one-pixel lines along one edge, a spacer nothing.
    void Paint() override;

private:
    TBevelShape FShape = TBevelShape::bsBox;
    TBevelStyle FStyle = TBevelStyle::bsLowered;
};

// Makes TBevel known to the form reader.
VCL_EXPORT void RegisterBevelControls();

}  // namespace vcl
