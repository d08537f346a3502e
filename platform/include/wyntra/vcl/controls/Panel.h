// SPDX-License-Identifier: MIT
// Panels: windowed containers with 3-D bevels, an optional border and a centred caption.
#pragma once

#include "wyntra/vcl/controls/WinControl.h"

namespace vcl {

enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

extern const TEnumInfo BevelCutInfo;

class TCustomPanel : public TCustomControl {
    VCL_CLASS(TCustomPanel, TCustomControl)

    // 185 x 41 pixels, raised outer bevel, colour clBtnFace, caption centred.
    explicit TCustomPanel(TComponent* owner);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut value);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut value);
    // Width in pixels of each bevel; values below 1 are ignored.
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);

protected:
    // Fills with Color, draws the border, the outer bevel, the inner bevel (BorderWidth
    // inside the outer one) and the caption.
    void Paint() override;
    // Children also keep clear of the border and both bevels.
    void AdjustClientRect(TRect& rect) const override;

private:
    // Pixels of each edge taken by the border and the bevels, besides BorderWidth.
    int FrameWidth() const;
    int BorderStyleWidth() const;
    void FrameChanged();

    TAlignment FAlignment = TAlignment::taCenter;
    TBevelCut FBevelOuter = TBevelCut::bvRaised;
    TBevelCut FBevelInner = TBevelCut::bvNone;
    int FBevelWidth = 1;
    TBorderStyle FBorderStyle = TBorderStyle::bsNone;
};

// The panel that form files place: it publishes the panel's properties.
class TPanel : public TCustomPanel {
    VCL_CLASS(TPanel, TCustomPanel)

    explicit TPanel(TComponent* owner);
};

// Makes TPanel known to the form reader.
void RegisterPanelClasses();

}  // namespace vcl
