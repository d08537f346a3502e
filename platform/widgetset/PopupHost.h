// SPDX-License-Identifier: MIT
// The window behind a pop-up (TPopupWindow): a top-level window that belongs to another
// window, takes the keyboard while it is open and closes at a click outside it.
#pragma once

#include "widgetset/ControlHost.h"

namespace vcl {

class TPopupHost : public TControlHost {
public:
    // The screen area a pop-up may cover (less panels and docks) on the screen that holds p.
    virtual TRect AvailableScreen(TPoint p) const = 0;
    // Shows the window as a pop-up of owner's window, with its top left corner at topLeft
    // on the screen; anchor is the screen rectangle it drops from, where a click closes the
    // pop-up without reaching the control beneath.
    virtual void Popup(TControlHost* owner, TPoint topLeft, const TRect& anchor) = 0;
    // Hides the window. Either way it closes, by this or by a click outside, the control's
    // HandlePopupClosed follows.
    virtual void ClosePopup() = 0;
};

}  // namespace vcl
