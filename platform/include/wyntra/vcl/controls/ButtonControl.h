// SPDX-License-Identifier: MIT
// The base of the check box and the radio button.
#pragma once

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/controls/WinControl.h"

namespace vcl {

// The base of buttons with a checked state. Caption marks its accelerator with '&'.
class VCL_EXPORT TButtonControl : public TWinControl {
    VCL_CLASS(TButtonControl, TWinControl)

    ~TButtonControl() override;

    // Whether the button is checked. Setting it fires OnClick where the state changes (not while
    // the control is read from a form).
    virtual bool Checked() const = 0;
    virtual void SetChecked(bool value) = 0;

    // The backend's entry point: the user clicked the button.
    void HandleToggle();

protected:
    // Each kind of button brings its host (see TControl).
    TButtonControl(TComponent* owner, const THostMaker& makeHost);

    // The state the user's click leads to.
    virtual void Toggle() = 0;
    void FontChanged() override;
    void TextChanged() override;
    // Click of a state change: not while the control is being read from a form.
    void StateClick();
};

}  // namespace vcl
