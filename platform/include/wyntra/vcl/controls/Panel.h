// SPDX-License-Identifier: MIT
// Panels: windowed containers with 3-D bevels, an optional border and a centred caption.
#pragma once

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/controls/WinControl.h"

namespace vcl {

// A panel bevel's look: none, sunken, raised, or blank space.
enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// The names of TBevelCut's values, as form files write them.
extern VCL_EXPORT const TEnumInfo BevelCutInfo;

// A container with bevels and a centred caption; the calendar panel derives from it.
class VCL_EXPORT TCustomPanel : public TCustomControl {
    VCL_CLASS(TCustomPanel, TCustomControl)

    // 185 x 41 pixels, raised outer bevel, colour clBtnFace, caption centred.
    explicit TCustomPanel(TComponent* owner);

    // How the caption is aligned.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    // The outer bevel.
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut value);
    // The inner bevel, inside the outer one.
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut value);
    // Width in pixels of each bevel; values below 1 are ignored.
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int value);
    // bsSingle puts a border around the client area: a sunken edge of two pixels with the
    // 3-D look, else a one-pixel line.
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    // Without the 3-D look, a single border is a one-pixel line.
    void SetCtl3D(bool value);

    TRect ClientRect() const override;
    TPoint ClientOffset() const override;

protected:
    // Draws the border, fills the client area with Color, draws the outer bevel, the inner
    // bevel (BorderWidth inside the outer one) and the caption.
    void Paint() override;
    // Children also keep clear of both bevels.
    void AdjustClientRect(TRect& rect) const override;

private:
    // Pixels of each side of the client area taken by the bevels, besides BorderWidth.
    int FrameWidth() const;
    // Pixels of each side of the bounds taken by the border.
    int EdgeWidth() const;
    void FrameChanged();

    TAlignment FAlignment = TAlignment::taCenter;
    TBevelCut FBevelOuter = TBevelCut::bvRaised;
    TBevelCut FBevelInner = TBevelCut::bvNone;
    int FBevelWidth = 1;
    TBorderStyle FBorderStyle = TBorderStyle::bsNone;
};

// The panel that form files place: it publishes the panel's properties.
class VCL_EXPORT TPanel : public TCustomPanel {
    VCL_CLASS(TPanel, TCustomPanel)

    // As TCustomPanel.
    explicit TPanel(TComponent* owner);
};

// Makes TPanel known to the form reader.
VCL_EXPORT void RegisterPanelClasses();

}  // namespace vcl
