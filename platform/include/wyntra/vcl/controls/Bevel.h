// SPDX-License-Identifier: MIT
// Bevels: 3-D boxes, frames and lines that set off parts of a form.
#pragma once

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/controls/WinControl.h"

namespace vcl {

enum class TBevelShape {
    bsBox,
    bsFrame,
    bsTopLine,
    bsBottomLine,
    bsLeftLine,
    bsRightLine,
    bsSpacer
};
enum class TBevelStyle { bsLowered, bsRaised };

extern VCL_EXPORT const TEnumInfo BevelShapeInfo;
extern VCL_EXPORT const TEnumInfo BevelStyleInfo;

class VCL_EXPORT TBevel : public TGraphicControl {
    VCL_CLASS(TBevel, TGraphicControl)

    // 50 x 50 pixels, a lowered box.
    explicit TBevel(TComponent* owner);

    TBevelShape Shape() const { return FShape; }
    void SetShape(TBevelShape value);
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
