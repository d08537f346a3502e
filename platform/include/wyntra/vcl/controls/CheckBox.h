// SPDX-License-Identifier: MIT
// The check box, on the backend's own widget.
#pragma once

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/controls/ButtonControl.h"

namespace vcl {

// A check box's state: unchecked, checked, or grayed (neither).
enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// The names of TCheckBoxState's values, as form files write them.
extern VCL_EXPORT const TEnumInfo CheckBoxStateInfo;

// A box the user checks and unchecks, with a caption.
class VCL_EXPORT TCustomCheckBox : public TButtonControl {
    VCL_CLASS(TCustomCheckBox, TButtonControl)

    // 97 x 17 pixels, unchecked, a tab stop.
    explicit TCustomCheckBox(TComponent* owner);

    // The state; Checked is State == cbChecked.
    TCheckBoxState State() const { return FState; }
    // Every change of the state fires OnClick, by the user or by the program.
    void SetState(TCheckBoxState value);
    bool Checked() const override { return FState == TCheckBoxState::cbChecked; }
    void SetChecked(bool value) override;
    // Whether the user's clicks also pass through cbGrayed.
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool value) { FAllowGrayed = value; }

protected:
    // The user toggles: unchecked, checked, grayed if allowed, unchecked again.
    void Toggle() override;

private:
    TCheckBoxState FState = TCheckBoxState::cbUnchecked;
    bool FAllowGrayed = false;
};

// The check box with its properties published.
class VCL_EXPORT TCheckBox : public TCustomCheckBox {
    VCL_CLASS(TCheckBox, TCustomCheckBox)

    // As TCustomCheckBox.
    explicit TCheckBox(TComponent* owner);
};

}  // namespace vcl
