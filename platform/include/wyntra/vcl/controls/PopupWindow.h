// SPDX-License-Identifier: MIT
// A window that drops from a control: a calendar under a date field, a list under a field.
#pragma once

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/controls/Form.h"

namespace vcl {

// A form without a frame that opens next to a control, takes the keyboard while it is open
// and closes at a click outside it. It keeps its children between openings.
class VCL_EXPORT TPopupWindow : public TCustomForm {
    VCL_CLASS(TPopupWindow, TCustomForm)

    // Hidden until Popup.
    explicit TPopupWindow(TComponent* owner);

    // Opens the window next to anchor, where PlacePopup puts it on the anchor's screen, and
    // gives ActiveControl the focus.
    void Popup(TControl* anchor);
    // Closes the window; OnCloseUp follows.
    void CloseUp();
    // Whether the window is open.
    bool PoppedUp() const { return FPoppedUp; }

    // The window has closed: by CloseUp, by a click outside it, or by the window system.
    TNotifyEvent OnCloseUp;

    // The backend's entry point: the window closed.
    void HandlePopupClosed();

protected:
    // A pop-up opens without taking the activation from its owner's window.
    void VisibleChanged() override;

private:
    bool FPoppedUp = false;
};

// Where a pop-up of size width x height goes for an anchor (screen coordinates) on a screen:
// under the anchor, its left edge on the anchor's (right to left: the right edges); above the
// anchor where it does not fit below but fits above; moved as far as needed to stay on the
// screen.
VCL_EXPORT TPoint PlacePopup(const TRect& anchor, int width, int height, const TRect& screen,
                  bool rightToLeft);

}  // namespace vcl
