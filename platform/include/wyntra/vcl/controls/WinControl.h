// SPDX-License-Identifier: MIT
// Windowed controls: they hold child controls, lay out the aligned ones and take the focus.
#pragma once

#include <vector>

#include "wyntra/vcl/controls/Control.h"

namespace vcl {

// What became of a key that a windowed control was given.
enum class TKeyFate {
    kfLeft,         // nobody used it: the toolkit passes it on to the parent widgets
    kfUsed,         // the control used it (its KeyDown set it to 0)
    kfAccelerator,  // an accelerator of the form took it: the backend drops it
};

class TWinControl : public TControl {
    VCL_CLASS(TWinControl, TControl)

    // A windowed control with the plain host.
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int index) const { return FControls.at(static_cast<std::size_t>(index)); }

    // The margin in pixels that aligned children keep from the edges.
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int value);
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool value);
    bool TabStop() const { return FTabStop; }
    // A tab stop takes the focus from the Tab key as well as from a click.
    void SetTabStop(bool value);
    // The place among the parent's windowed children that Tab visits: ascending, equal
    // places and -1 (none given) after the others in the order the children came.
    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int value) { FTabOrder = value; }

    // Focus. A control can take it while it and its parents are shown and enabled in a form.
    virtual bool CanFocus() const;
    virtual void SetFocus();
    bool Focused() const;
    // The windowed controls inside this one in the order Tab visits them: each parent's
    // children by TabOrder, each followed by what it holds.
    std::vector<TWinControl*> TabOrderList() const;
    // The tab stop that Tab (forward) or Shift+Tab would move the focus to from current,
    // going round at the ends; nullptr when there is none.
    TWinControl* FindNextControl(TWinControl* current, bool forward) const;
    // Whether Tab stops at this control on its way from current: it is a tab stop and can
    // take the focus. A control that stands in a group with others may answer for the group.
    virtual bool IsTabStopFrom(const TWinControl* current) const;

    // Lays the aligned children out again inside the client rectangle less the margins.
    void Realign();
    void DisableAlign() { ++FAlignLevel; }
    void EnableAlign();

    void GetChildren(const std::function<void(TComponent*)>& proc,
                     const TComponent* root) const override;
    // Moves a child control to place order among the children GetChildren lists for the
    // child's owner; the controls of other owners keep their places. Others are left as
    // they are.
    void SetChildOrder(TComponent* child, int order) override;

    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    bool DialogChar(std::uint16_t key) override;

    // Backend entry points for keys and focus; exceptions go to the application's handler.
    // HandleKeyDown tells what became of the key (TKeyFate).
    TKeyFate HandleKeyDown(std::uint16_t key, TShiftState shift);
    void HandleKeyUp(std::uint16_t key, TShiftState shift);
    void HandleFocusChange(bool focused);

protected:
    // A windowed control with a host of its own kind (see TControl).
    TWinControl(TComponent* owner, const THostMaker& makeHost);

    // A key the control uses is set to 0 by its KeyDown (or an OnKeyDown handler), or marked
    // with KeyUsed where the control passes it on to its own handlers as it came; any other
    // key goes on to the toolkit's parent widgets.
    virtual void KeyDown(std::uint16_t& key, TShiftState shift);
    static void KeyUsed();
    virtual void KeyUp(std::uint16_t& key, TShiftState shift);
    virtual void DoEnter();
    virtual void DoExit();
    // The rectangle aligned children share: the client rectangle less BorderWidth.
    virtual void AdjustClientRect(TRect& rect) const;
    virtual void AlignControls(TControl* control, TRect& rect);
    void FontChanged() override;
    void ColorChanged() override;
    // Everything inside shows the new state too.
    void EnabledChanged() override;
    // Left- and right-aligned children change sides.
    void LayoutDirectionChanged() override;
    void WMSize(TWMSize& message) override;
    // The border outside the client area has changed: the children move with the client
    // area, the size message tells the new client size, and everything is painted again.
    void ClientOffsetChanged();
    // A child's preferred or minimum size has changed (TControl::PreferredSizeChanged).
    virtual void ChildPreferredSizeChanged(TControl*) {}

private:
    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    // The control has just come into a form, and with it its window and those of its
    // windowed children: each hears the size message for the size it has, parents first.
    void WindowCreated();

    std::vector<TControl*> FControls;
    int FBorderWidth = 0;
    bool FCtl3D = true;
    bool FTabStop = false;
    int FTabOrder = -1;
    int FAlignLevel = 0;
    bool FAlignPending = false;
};

// The windowed control c is, or nullptr.
inline TWinControl* AsWinControl(TControl* c) {
    return c && c->Windowed() ? static_cast<TWinControl*>(c) : nullptr;
}
inline const TWinControl* AsWinControl(const TControl* c) {
    return c && c->Windowed() ? static_cast<const TWinControl*>(c) : nullptr;
}

// A windowed control that paints itself on its canvas.
class TCustomControl : public TWinControl {
    VCL_CLASS(TCustomControl, TWinControl)

    explicit TCustomControl(TComponent* owner);
    using TControl::Canvas;
};

// A control without a window of its own in the platform's sense (labels, bevels): it cannot
// take the focus and paints over its parent's background.
class TGraphicControl : public TControl {
    VCL_CLASS(TGraphicControl, TControl)

    explicit TGraphicControl(TComponent* owner);

protected:
    // A graphic control shown by a host of its own kind (see TControl).
    TGraphicControl(TComponent* owner, const THostMaker& makeHost);
};

}  // namespace vcl
