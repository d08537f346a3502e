// SPDX-License-Identifier: MIT
// The group box: a captioned frame around child controls.
#pragma once

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/controls/WinControl.h"

namespace vcl {

// A captioned frame around child controls; their places count from its top-left corner.
class VCL_EXPORT TCustomGroupBox : public TCustomControl {
    VCL_CLASS(TCustomGroupBox, TCustomControl)

    // 185 x 105 pixels.
    explicit TCustomGroupBox(TComponent* owner);

    // Where the caption starts, in pixels from the left edge.
    static constexpr int CaptionIndent = 8;

    // A grouping named by its caption.
    TAccessibleRole GetAccessibleRole() const override { return TAccessibleRole::arGrouping; }

protected:
    String DefaultAccessibleName() const override;
    // Aligned children keep clear of the frame and the caption.
    void AdjustClientRect(TRect& rect) const override;
    // The frame, its top line through the middle of the caption, and the caption on it.
    void Paint() override;
    void FontChanged() override;

private:
    int CaptionHeight() const;
};

// A frame with a caption around its child controls.
class VCL_EXPORT TGroupBox : public TCustomGroupBox {
    VCL_CLASS(TGroupBox, TCustomGroupBox)

    // 185 x 105 pixels, as the custom group box.
    explicit TGroupBox(TComponent* owner);
};

}  // namespace vcl
