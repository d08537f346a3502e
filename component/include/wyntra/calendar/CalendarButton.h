// SPDX-License-Identifier: MIT
// TCalendarButton: a title-bar button of the calendar panel.
#pragma once

#include "wyntra/vcl/controls/Label.h"
#include "wyntra/vcl/controls/Timer.h"

namespace wy {

using vcl::String;

// A label that works as a button in the calendar's title bar: it lights up in its fly-by
// colour under the mouse, hands the focus to its FocusControl when pressed and, while held,
// repeats its click (400 ms after the press, then every 100 ms). Its own enabled state
// (published as Enabled) governs only the highlight and the repetition.
class TCalendarButton : public vcl::TCustomLabel {
    VCL_CLASS(TCalendarButton, vcl::TCustomLabel)

    explicit TCalendarButton(vcl::TComponent* owner);
    ~TCalendarButton() override;

    vcl::TColor FlyByColor() const { return FFlyByColor; }
    // Under the mouse the caption shows in it at once.
    virtual void SetFlyByColor(vcl::TColor value);
    // The colour of the caption away from the mouse: under it, the colour it goes back to.
    void SetTextColor(vcl::TColor value);
    bool ButtonEnabled() const { return FButtonEnabled; }
    virtual void SetButtonEnabled(bool value);
    // Read at the next press or mouse entry.
    bool AllowTimer() const { return FAllowTimer; }
    void SetAllowTimer(bool value) { FAllowTimer = value; }
    // The repeat timer; nullptr until a press first needs it.
    vcl::TTimer* RepeatTimer() const { return FRepeatTimer; }

    // A push button that labels nothing. In a calendar panel it is named by what it does in
    // the view shown and has the title as its value; its own enabled state makes it
    // unavailable.
    vcl::TAccessibleRole GetAccessibleRole() const override {
        return vcl::TAccessibleRole::arPushButton;
    }
    vcl::TAccessibleStates GetAccessibleStates() const override;
    String GetAccessibleValue() const override;
    vcl::TWinControl* GetAccessibleLabelFor() const override { return nullptr; }
    vcl::TAccessibleActions GetAccessibleActions() const override {
        return {vcl::TAccessibleAction::aaPress};
    }

protected:
    void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
    void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    // A disabled button neither highlights nor repeats.
    void EnabledChanged() override;
    // A caption wider than the button (a long title in a large font) shows elided at its end,
    // centred; the caption itself stays whole.
    void Paint() override;
    String DefaultAccessibleName() const override;

private:
    void RepeatTick(vcl::TObject* sender);

    vcl::TColor FFlyByColor = vcl::clRed;
    bool FButtonEnabled = true;
    vcl::TColor FSavedFontColor = vcl::clBlack;
    bool FFontColorSaved = false;
    vcl::TTimer* FRepeatTimer = nullptr;
    bool FAllowTimer = true;
};

}  // namespace wy
