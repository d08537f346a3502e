// SPDX-License-Identifier: MIT
// Frames: a group of controls with a description of its own, which forms hold as one control
// ("inline Frame1: TFrame1" in their form files, with what the form changes in it).
#pragma once

#include "wyntra/vcl/controls/WinControl.h"

namespace vcl {

class TFrame : public TCustomControl {
    VCL_CLASS(TFrame, TCustomControl)

    // 320 x 240 pixels in its parent's colour and font.
    explicit TFrame(TComponent* owner);

protected:
    // Builds the frame from the descriptions registered for its class and its ancestors
    // (InitInheritedComponent, classes/FormReader.h): the components it owns. Descendants call
    // it at the end of their constructor, as forms call InitializeForm.
    void InitializeFrame();
    void Paint() override;
};

}  // namespace vcl
