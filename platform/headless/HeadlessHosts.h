// SPDX-License-Identifier: MIT
// The headless hosts: each keeps what the control tells it and answers from that.
// Backend-internal.
#pragma once

#include <memory>
#include <vector>

#include "headless/HeadlessWidgetSet.h"
#include "widgetset/PopupHost.h"
#include "widgetset/StdHosts.h"
#include "widgetset/TimerHost.h"

namespace vcl::headless {

class HeadlessWindow;
class HeadlessTimerHost;
}  // namespace vcl::headless

namespace vcl {
class TTimer;
class TPopupWindow;
}  // namespace vcl

namespace vcl::headless {

// What the hosts of the widget set share: the clock, the running timers, the windows waiting
// to be painted, the window with the focus and the active one.
struct HeadlessDesktop {
    unsigned long long Now = 0;  // milliseconds
    std::vector<HeadlessTimerHost*> Timers;
    std::vector<HeadlessWindow*> Dirty;
    HeadlessWindow* Focused = nullptr;
    HeadlessWindow* Active = nullptr;
};

HeadlessDesktop& Desktop();

// The window behind a control: its place, whether it is shown, what waits to be painted and
// what the last paint drew.
class HeadlessWindow {
public:
    explicit HeadlessWindow(TControl* control) : FControl(control) {}
    virtual ~HeadlessWindow();
    HeadlessWindow(const HeadlessWindow&) = delete;
    HeadlessWindow& operator=(const HeadlessWindow&) = delete;

    // nullptr once the control is going away.
    TControl* Control() const { return FControl; }
    bool Shown() const { return FVisible && (!FParent || FParent->Shown()); }
    // Paints what waits, and region besides, now.
    void Paint(const TRegion& region = {});
    const std::vector<TPaintOp>& LastPaint() const { return FLastPaint; }
    int Depth() const { return FParent ? FParent->Depth() + 1 : 0; }

protected:
    void DetachWindow();
    void SetParentWindow(HeadlessWindow* parent);
    void SetWindowGeometry(int left, int top, int width, int height);
    void SetWindowVisible(bool visible);
    void InvalidateWindow(const TRect& r);
    TPoint ScreenOrigin() const;
    void FocusWindow();
    bool WindowHasFocus() const;
    void DropFocusWithin();
    bool IsActive() const;
    void Activate();
    // Closes a form as the user's close button does.
    void Close();

private:
    bool Contains(const HeadlessWindow* window) const;
    // Newly shown: everything shown from here on is painted whole.
    void Exposed();

    TControl* FControl;
    HeadlessWindow* FParent = nullptr;
    std::vector<HeadlessWindow*> FChildren;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    bool FVisible = false;
    TRegion FPending;
    std::vector<TPaintOp> FLastPaint;
};

// The window behind a host, or nullptr.
HeadlessWindow* WindowOf(const TControlHost* host);

// Carries out the host interface every kind shares on a HeadlessWindow.
template <class Interface>
class HeadlessHost : public Interface, public HeadlessWindow {
public:
    explicit HeadlessHost(TControl* control) : HeadlessWindow(control) {}

    void Detach() override { DetachWindow(); }
    void SetParentHost(TControlHost* parent) override { SetParentWindow(WindowOf(parent)); }
    void SetGeometry(int left, int top, int width, int height) override {
        SetWindowGeometry(left, top, width, height);
    }
    void SetVisible(bool visible) override { SetWindowVisible(visible); }
    bool IsShown() const override { return Shown(); }
    void SetEnabled(bool) override {}
    void SetToolTip(const String&) override {}
    void SetCaption(const String&) override {}
    void SetCursor(TCursor) override {}
    bool RightToLeft() const override { return false; }
    void Invalidate(const TRect& r) override { InvalidateWindow(r); }
    void PaintNow(const TRegion& region) override { Paint(region); }
    bool Captured() const override { return false; }
    TPoint ClientToScreen(TPoint p) const override {
        const TPoint o = ScreenOrigin();
        return TPoint{p.X + o.X, p.Y + o.Y};
    }
    TPoint ScreenToClient(TPoint p) const override {
        const TPoint o = ScreenOrigin();
        return TPoint{p.X - o.X, p.Y - o.Y};
    }
    void SetFocusPolicy(TFocusPolicy) override {}
    void SetFocus() override { FocusWindow(); }
    bool HasFocus() const override { return WindowHasFocus(); }
    void DropFocus() override { DropFocusWithin(); }
    bool IsActiveWindow() const override { return IsActive(); }
    void ActivateWindow() override { Activate(); }
    void CloseWindow() override { Close(); }
    void NotifyAccessible(TAccessibleEvent, int, int) override {}
};

using HeadlessControlHost = HeadlessHost<TControlHost>;

std::unique_ptr<TEditHost> MakeEditHost(TCustomEdit* edit);
std::unique_ptr<TButtonControlHost> MakeButtonControlHost(TButtonControl* button);
std::unique_ptr<TComboBoxHost> MakeComboBoxHost(TCustomComboBox* box);
std::unique_ptr<TPageControlHost> MakePageControlHost(TPageControl* pages);
std::unique_ptr<TSpeedButtonHost> MakeSpeedButtonHost(TSpeedButton* button);
std::unique_ptr<TPopupHost> MakePopupHost(TPopupWindow* popup);

// A timer on the widget set's clock.
class HeadlessTimerHost final : public TTimerHost {
public:
    explicit HeadlessTimerHost(TTimer* timer);
    ~HeadlessTimerHost() override;
    HeadlessTimerHost(const HeadlessTimerHost&) = delete;
    HeadlessTimerHost& operator=(const HeadlessTimerHost&) = delete;

    void Start(unsigned interval) override;
    void Stop() override { FActive = false; }
    bool Active() const override { return FActive; }

    // When the timer comes due next, on the widget set's clock.
    unsigned long long Due() const { return FDue; }
    // Ticks, and counts the next interval from now.
    void Fire(unsigned long long now);

private:
    TTimer* FTimer;
    unsigned FInterval = 0;
    unsigned long long FDue = 0;
    bool FActive = false;
};

}  // namespace vcl::headless
