// SPDX-License-Identifier: MIT
// The radio button, on the backend's own widget.
#pragma once

#include <vector>

#include "wyntra/vcl/controls/ButtonControl.h"

namespace vcl {

// Radio buttons with the same parent form a group: one checked at most. The group is one stop
// of the tab order: Tab enters it at its checked button and leaves it with the next Tab, and
// the arrow keys move the check and the focus from button to button inside it.
class TRadioButton : public TButtonControl {
    VCL_CLASS(TRadioButton, TButtonControl)

    // 113 x 17 pixels, unchecked, no tab stop.
    explicit TRadioButton(TComponent* owner);

    bool Checked() const override { return FChecked; }
    // Checking unchecks the siblings silently and then fires this button's OnClick, for the
    // user's click and the program's call alike. Unchecking fires nothing.
    void SetChecked(bool value) override;

    // The group is a stop while one of its buttons is a tab stop; Tab stops at the checked
    // button, or at the first tab stop when none is checked, and never from inside the group.
    bool IsTabStopFrom(const TWinControl* current) const override;

protected:
    // The user's click checks the button.
    void Toggle() override { SetChecked(true); }
    // Up and Left (Right under right-to-left) check and focus the previous button of the
    // group, Down and Right the next one, round at the ends, firing its OnClick as a click.
    void KeyDown(std::uint16_t& key, TShiftState shift) override;

private:
    // The buttons of this one's group in tab order, this one included.
    std::vector<TRadioButton*> Group() const;

    bool FChecked = false;
};

}  // namespace vcl
