// SPDX-License-Identifier: MIT
#include "wyntra/vcl/controls/PopupWindow.h"

#include <algorithm>

#include "wyntra/vcl/controls/Application.h"

#include "widgetset/PopupHost.h"
#include "widgetset/WidgetSet.h"

namespace vcl {

namespace {

TPopupHost* PopupHostOf(const TControl* control) {
    // This cast is only valid for a control built with CreatePopupHost, as TPopupWindow's
    // constructor does.
    return static_cast<TPopupHost*>(control->Host());
}

}  // namespace

const TClassInfo& TPopupWindow::StaticClass() {
    static const TClassInfo info = TClassBuilder<TPopupWindow>("TPopupWindow", false).Build();
    return info;
}

TPopupWindow::TPopupWindow(TComponent* owner)
    : TCustomForm(owner, [this](TWidgetSet& w) { return w.CreatePopupHost(this); }) {
    SetColor(clWindow);
}

void TPopupWindow::Popup(TControl* anchor) {
    // The anchor's bounds in screen coordinates.
    const TPoint origin = anchor->ClientToScreen({0, 0});
    const TRect anchorRect = Bounds(origin.X, origin.Y, anchor->Width(), anchor->Height());
    TPopupHost* host = PopupHostOf(this);
    // The usable screen area is chosen by the anchor's centre point.
    const TRect screen = host->AvailableScreen(
        {anchorRect.Left + anchorRect.Width() / 2, anchorRect.Top + anchorRect.Height() / 2});
    const TPoint place = PlacePopup(anchorRect, Width(), Height(), screen, anchor->RightToLeft());
    SetBounds(place.X, place.Y, Width(), Height());
    // HandlePopupClosed acts only while this flag is set.
    FPoppedUp = true;
    host->Popup(anchor->Host(), place, anchorRect);
    SetVisible(true);
    // Focus goes to the active control once the window is shown, if that control can take it.
    if (ActiveControl() && ActiveControl()->CanFocus()) ActiveControl()->SetFocus();
}

void TPopupWindow::CloseUp() {
    // The flag is not cleared here; HandlePopupClosed does that.
    if (FPoppedUp) PopupHostOf(this)->ClosePopup();
}

void TPopupWindow::HandlePopupClosed() {
    GuardMessage(this, [&] {
        // After the first close report, any repeated report is ignored.
        if (!FPoppedUp) return;
        FPoppedUp = false;
        SetVisible(false);
        if (OnCloseUp) OnCloseUp(this);
    });
}

void TPopupWindow::VisibleChanged() {
    TWinControl::VisibleChanged();
}

TPoint PlacePopup(const TRect& anchor, int width, int height, const TRect& screen,
                  bool rightToLeft) {
    // Right-to-left lines up the popup's right edge with the anchor's right edge.
    int left = rightToLeft ? anchor.Right - width : anchor.Left;
    int top = anchor.Bottom;
    const bool fitsBelow = anchor.Bottom + height <= screen.Bottom;
    const bool fitsAbove = anchor.Top - height >= screen.Top;
    // The popup opens below the anchor unless it doesn't fit there. It then opens above if it
    // fits, or if there is more room above than below. Example: screen 0..768, anchor 700..720,
    // height 200: it doesn't fit below (920 > 768) but fits above (500 >= 0), so top = 500.
    if (!fitsBelow && (fitsAbove || anchor.Top - screen.Top > screen.Bottom - anchor.Bottom))
        top = anchor.Top - height;
    // Kept on the screen, its top left corner first where it is larger than the screen.
    left = std::max(screen.Left, std::min(left, screen.Right - width));
    top = std::max(screen.Top, std::min(top, screen.Bottom - height));
    return {left, top};
}

}  // namespace vcl
