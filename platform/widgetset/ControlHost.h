// SPDX-License-Identifier: MIT
// The window-system object behind a control, as the controls see it. A widget set implements
// it (platform/qt, platform/headless); nothing here knows which toolkit does the work. Each
// control has one host, made by its constructor: the plain one below for controls that paint
// themselves, one of the kinds in StdHosts.h for controls shown by a toolkit's own widget.
#pragma once

#include "wyntra/vcl/controls/Control.h"
#include "wyntra/vcl/graphics/Types.h"

namespace vcl {

// How a windowed control takes the keyboard focus.
enum class TFocusPolicy { fpNone, fpClick, fpTabAndClick };

class TControlHost {
public:
    virtual ~TControlHost() = default;

    // The control is going away: from now on no message reaches it, and the focus it holds
    // goes nowhere rather than on to a sibling that would hear of it.
    virtual void Detach() = 0;
    // Places the host in its parent's host; nullptr takes it out.
    virtual void SetParentHost(TControlHost* parent) = 0;
    // Position in the parent's client area (a window: on the screen) and size.
    virtual void SetGeometry(int left, int top, int width, int height) = 0;
    virtual void SetVisible(bool visible) = 0;
    // Whether the host is shown on screen, its parents included.
    virtual bool IsShown() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetToolTip(const String& text) = 0;
    // The text the host shows for its control: a window's title, a button's or a frame's
    // caption ('&' marks an accelerator). Hosts that show only what the control paints
    // ignore it.
    virtual void SetCaption(const String& caption) = 0;
    virtual void SetCursor(TCursor cursor) = 0;
    // Whether the host lays out right to left.
    virtual bool RightToLeft() const = 0;
    // The font and the text-area colour of a host that shows a toolkit widget; hosts that
    // only show what the control paints ignore them.
    virtual void SetFont(const TFont&) {}
    virtual void SetBaseColor(TColor) {}

    // Whether the control paints every pixel of its client area, so that nothing beneath
    // needs painting first. Hosts that show toolkit widgets ignore it.
    virtual void SetOpaque(bool) {}
    // Painting: Invalidate asks for a paint of r later, PaintNow paints region at once. Both
    // end in the control's HandlePaint.
    virtual void Invalidate(const TRect& r) = 0;
    virtual void PaintNow(const TRegion& region) = 0;

    // True from a press on the host until the last button is released.
    virtual bool Captured() const = 0;
    virtual TPoint ClientToScreen(TPoint p) const = 0;
    virtual TPoint ScreenToClient(TPoint p) const = 0;

    virtual void SetFocusPolicy(TFocusPolicy policy) = 0;
    virtual void SetFocus() = 0;
    virtual bool HasFocus() const = 0;
    // Drops the keyboard focus when the host or one of its children holds it.
    virtual void DropFocus() = 0;

    // Top-level windows.
    virtual bool IsActiveWindow() const = 0;
    virtual void ActivateWindow() = 0;
    // Asks the window to close, as the user's close button does.
    virtual void CloseWindow() = 0;

    // Tells assistive technology of a change of the control or, with col and row not -1, of
    // one of its cells. A host that shows a toolkit widget in the control's name gives that
    // widget the control's accessible name on aeNameChanged.
    virtual void NotifyAccessible(TAccessibleEvent event, int col, int row) = 0;
};

}  // namespace vcl
