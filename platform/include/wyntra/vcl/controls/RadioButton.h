// SPDX-License-Identifier: MIT
// The radio button, on the backend's own widget.
#pragma once

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/controls/ButtonControl.h"

namespace vcl {

// Radio buttons with the same parent form a group: one checked at most.
class VCL_EXPORT TRadioButton : public TButtonControl {
    VCL_CLASS(TRadioButton, TButtonControl)

    // 113 x 17 pixels, unchecked, no tab stop.
    explicit TRadioButton(TComponent* owner);

    // Whether this is the checked button among its siblings.
    bool Checked() const override { return FChecked; }
    // Checking unchecks the siblings silently and then fires this button's OnClick, for the
    // user's click and the program's call alike. Unchecking fires nothing.
    void SetChecked(bool value) override;

protected:
    // The user's click checks the button.
    void Toggle() override { SetChecked(true); }

private:
    bool FChecked = false;
};

}  // namespace vcl
