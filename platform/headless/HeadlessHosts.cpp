// SPDX-License-Identifier: MIT
// Index: desktop · window · shared host parts · standard controls · timer.
#include "headless/HeadlessHosts.h"

#include <algorithm>

#include "wyntra/vcl/controls/Buttons.h"
#include "wyntra/vcl/controls/ComCtrls.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/PopupWindow.h"
#include "wyntra/vcl/controls/StdCtrls.h"
#include "wyntra/vcl/controls/Timer.h"

#include "headless/HeadlessPaintSurface.h"

namespace vcl::headless {

// ==== Desktop ==================================================================================

HeadlessDesktop& Desktop() {
    // Shared by every window and timer host. It holds the dirty list, the focused and active
    // windows, the timers and the clock Now.
    static HeadlessDesktop desktop;
    return desktop;
}

// ==== Window ===================================================================================

HeadlessWindow::~HeadlessWindow() {
    // Removes every reference the desktop and the parent hold to this window. Children are only
    // detached, not destroyed.
    HeadlessDesktop& desktop = Desktop();
    std::erase(desktop.Dirty, this);
    if (desktop.Focused == this) desktop.Focused = nullptr;
    if (desktop.Active == this) desktop.Active = nullptr;
    if (FParent) std::erase(FParent->FChildren, this);
    for (HeadlessWindow* child : FChildren) child->FParent = nullptr;
}

// Gives null for a host that is not a HeadlessWindow.
HeadlessWindow* WindowOf(const TControlHost* host) {
    return dynamic_cast<HeadlessWindow*>(const_cast<TControlHost*>(host));
}

void HeadlessWindow::DetachWindow() {
    // FControl is cleared first, so if this window itself holds the focus, dropping it calls no
    // HandleFocusChange on the detached control. Focused descendants are still told.
    FControl = nullptr;
    DropFocusWithin();
}

void HeadlessWindow::SetParentWindow(HeadlessWindow* parent) {
    // Setting the same parent again does nothing.
    if (parent == FParent) return;
    const bool wasShown = Shown();
    if (FParent) std::erase(FParent->FChildren, this);
    FParent = parent;
    if (FParent) FParent->FChildren.push_back(this);
    // Repaints only when the window goes from hidden to shown. A window that stays shown is not
    // repainted by reparenting.
    if (!wasShown && Shown()) Exposed();
}

void HeadlessWindow::SetWindowGeometry(int left, int top, int width, int height) {
    // A move alone queues no repaint; only a change of size exposes a shown window.
    const bool resized = width != FWidth || height != FHeight;
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    if (resized && Shown()) Exposed();
}

void HeadlessWindow::SetWindowVisible(bool visible) {
    const bool wasShown = Shown();
    FVisible = visible;
    // Hiding, or showing a window that is already shown, queues nothing.
    if (!wasShown && Shown()) Exposed();
}

void HeadlessWindow::Exposed() {
    if (!Shown()) return;
    if (FControl) {
        const TPoint o = FControl->ClientOffset();
        // Subtracting the client offset makes the rect cover the whole control, including the part
        // before the client origin. Offset (2,3) with a 100 x 50 control gives (-2,-3)-(98,47).
        InvalidateWindow(Bounds(-o.X, -o.Y, FControl->Width(), FControl->Height()));
    }
    // Each child invalidates its own control.
    for (HeadlessWindow* child : FChildren) child->Exposed();
}

void HeadlessWindow::InvalidateWindow(const TRect& r) {
    // Hidden windows and empty rects are not queued.
    if (!Shown() || r.IsEmpty()) return;
    FPending.Add(r);
    std::vector<HeadlessWindow*>& dirty = Desktop().Dirty;
    // A window appears at most once in Dirty, however many rects it queues.
    if (std::find(dirty.begin(), dirty.end(), this) == dirty.end()) dirty.push_back(this);
}

void HeadlessWindow::Paint(const TRegion& region) {
    // Merges the queued rects with the requested region. The queue is cleared and the window
    // leaves Dirty even when nothing ends up painted.
    TRegion paint = FPending;
    for (const TRect& r : region.Rects()) paint.Add(r);
    FPending.Clear();
    std::erase(Desktop().Dirty, this);
    if (!FControl || !Shown() || paint.IsEmpty()) return;
    // The surface covers only the region's bounds. Its recorded operations replace those of the
    // previous paint.
    HeadlessPaintSurface surface(paint.Bounds());
    FControl->HandlePaint(paint, &surface);
    FLastPaint = surface.Ops();
}

TPoint HeadlessWindow::ScreenOrigin() const {
    TPoint o = FControl ? FControl->ClientOffset() : TPoint{};
    // Adds each ancestor's position to this window's own client offset. A window at (10,20) inside
    // a parent at (100,50), with offset (2,3), gives (112,73).
    for (const HeadlessWindow* w = this; w; w = w->FParent) {
        o.X += w->FLeft;
        o.Y += w->FTop;
    }
    return o;
}

bool HeadlessWindow::Contains(const HeadlessWindow* window) const {
    // True for this window itself and for any of its descendants.
    for (; window; window = window->FParent)
        if (window == this) return true;
    return false;
}

void HeadlessWindow::FocusWindow() {
    HeadlessDesktop& desktop = Desktop();
    if (desktop.Focused == this) return;
    // The focus moves before either control is told, so the old control's handler already sees the
    // new focus.
    HeadlessWindow* previous = std::exchange(desktop.Focused, this);
    if (previous)
        if (TWinControl* win = AsWinControl(previous->FControl)) win->HandleFocusChange(false);
    // Checked again because the old control's handler may have moved the focus elsewhere, in which
    // case this control is not told.
    if (desktop.Focused == this)
        if (TWinControl* win = AsWinControl(FControl)) win->HandleFocusChange(true);
}

bool HeadlessWindow::WindowHasFocus() const {
    return Desktop().Focused == this;
}

void HeadlessWindow::DropFocusWithin() {
    HeadlessWindow* focused = Desktop().Focused;
    // Acts only when the focus lies in this window or a descendant. The focus is cleared before
    // the control is told.
    if (!focused || !Contains(focused)) return;
    Desktop().Focused = nullptr;
    if (TWinControl* win = AsWinControl(focused->FControl)) win->HandleFocusChange(false);
}

bool HeadlessWindow::IsActive() const {
    return Desktop().Active == this;
}

void HeadlessWindow::Activate() {
    // Neither the old nor the new active control is notified.
    Desktop().Active = this;
}

void HeadlessWindow::Close() {
    // Only forms react to a close; other controls ignore it.
    if (auto* form = dynamic_cast<TCustomForm*>(FControl)) form->HandleClose();
}

// ==== Standard controls ========================================================================

namespace {

class HeadlessEditHost final : public HeadlessHost<TEditHost> {
public:
    explicit HeadlessEditHost(TCustomEdit* edit) : HeadlessHost(edit), FEdit(edit) {}

    String Text() const override { return FText; }
    // Every change of the text reaches the edit, as the user's typing does.
    void SetText(const String& text) override {
        // A text that is unchanged once limited raises no change.
        String limited = Limited(text);
        if (limited == FText) return;
        FText = std::move(limited);
        // After the control is detached, Control() is null and the edit is no longer told.
        if (Control()) FEdit->HandleChange();
    }
    bool ReadOnly() const override { return FReadOnly; }
    void SetReadOnly(bool value) override { FReadOnly = value; }
    int MaxLength() const override { return FMaxLength; }
    void SetMaxLength(int value) override {
        FMaxLength = std::max(0, value);
        // Applies the new limit to the current text, so shortening it raises a change.
        SetText(FText);
    }
    void SetFrame(bool) override {}
    void SelectAll() override {}
    // Clamped when read, so a position set past the end reports the text's byte length.
    int SelStart() const override { return std::min(FSelStart, static_cast<int>(FText.size())); }
    void SetSelStart(int value) override { FSelStart = std::max(0, value); }

private:
    // The text cut to MaxLength characters.
    String Limited(const String& text) const {
        // A MaxLength of zero means no limit.
        if (FMaxLength == 0) return text;
        std::size_t kept = 0;
        // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), and cuts before the
        // lead byte of the first character past the limit. With MaxLength 2, "äbc" becomes "äb".
        for (std::size_t i = 0; i < text.size(); ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 &&
                kept++ == std::size_t(FMaxLength))
                return text.substr(0, i);
        return text;
    }

    TCustomEdit* FEdit;
    String FText;
    bool FReadOnly = false;
    int FMaxLength = 0;
    int FSelStart = 0;
};

class HeadlessButtonControlHost final : public HeadlessHost<TButtonControlHost> {
public:
    using HeadlessHost::HeadlessHost;
    void SetCheckState(TCheckBoxState) override {}
};

class HeadlessComboBoxHost final : public HeadlessHost<TComboBoxHost> {
public:
    using HeadlessHost::HeadlessHost;

    void SetItems(const std::vector<String>& items) override {
        FItems = items;
        // An index past the end of the new list is reset to -1, meaning no item.
        if (FIndex >= int(FItems.size())) FIndex = -1;
    }
    int ItemIndex() const override { return FIndex; }
    // An editable box shows the chosen item's text, as the user's choice does.
    void SetItemIndex(int index) override {
        FIndex = index;
        // An editable box replaces its edit text with the chosen item's text.
        if (FEditable) FEditText = ItemText();
    }
    bool Editable() const override { return FEditable; }
    void SetEditable(bool value) override {
        // Turning editing on starts from the chosen item's text.
        if (value && !FEditable) FEditText = ItemText();
        FEditable = value;
    }
    // A box that is not editable shows the chosen item's text, or an empty string at index -1.
    String EditText() const override { return FEditable ? FEditText : ItemText(); }
    void SetEditText(const String& text) override {
        // Ignored unless the box is editable.
        if (FEditable) FEditText = text;
    }
    void SetItemHeight(int) override {}
    int DropDownCount() const override { return FDropDownCount; }
    void SetDropDownCount(int value) override { FDropDownCount = value; }
    void SetFrame(bool) override {}
    bool DroppedDown() const override { return FDroppedDown; }
    void SetDroppedDown(bool value) override { FDroppedDown = value; }

private:
    String ItemText() const { return FIndex >= 0 ? FItems[std::size_t(FIndex)] : String(); }

    std::vector<String> FItems;
    int FIndex = -1;
    bool FEditable = false;
    String FEditText;
    int FDropDownCount = 8;
    bool FDroppedDown = false;
};

class HeadlessPageControlHost final : public HeadlessHost<TPageControlHost> {
public:
    using HeadlessHost::HeadlessHost;

    void InsertTab(int, const String&) override {}
    void RemoveTab(int) override {}
    void MoveTab(int, int) override {}
    void SetTabCaption(int, const String&) override {}
    void SetCurrentTab(int) override {}
    // A line of the font and a margin of four pixels above and below it.
    int TabBarHeight() const override { return LineHeight(FFont) + 8; }
    // Copied through Assign, so the host keeps its own font, and TabBarHeight follows the latest
    // font.
    void SetFont(const TFont& font) override { FFont.Assign(&font); }

private:
    TFont FFont;
};

class HeadlessSpeedButtonHost final : public HeadlessHost<TSpeedButtonHost> {
public:
    using HeadlessHost::HeadlessHost;
    void SetGlyph(const TBitmap&, int) override {}
    void SetFlat(bool) override {}
};

}  // namespace

std::unique_ptr<TEditHost> MakeEditHost(TCustomEdit* edit) {
    return std::make_unique<HeadlessEditHost>(edit);
}

std::unique_ptr<TButtonControlHost> MakeButtonControlHost(TButtonControl* button) {
    return std::make_unique<HeadlessButtonControlHost>(button);
}

std::unique_ptr<TComboBoxHost> MakeComboBoxHost(TCustomComboBox* box) {
    return std::make_unique<HeadlessComboBoxHost>(box);
}

std::unique_ptr<TPageControlHost> MakePageControlHost(TPageControl* pages) {
    return std::make_unique<HeadlessPageControlHost>(pages);
}

std::unique_ptr<TSpeedButtonHost> MakeSpeedButtonHost(TSpeedButton* button) {
    return std::make_unique<HeadlessSpeedButtonHost>(button);
}

// ==== Pop-up ====================================================================================

TRect& Screen() {
    // Returned by reference, so a change through it alters the area that every popup host reports.
    static TRect screen = Rect(0, 0, 1280, 800);
    return screen;
}

namespace {

class HeadlessPopupHost final : public HeadlessHost<TPopupHost> {
public:
    explicit HeadlessPopupHost(TPopupWindow* popup) : HeadlessHost(popup), FPopup(popup) {}

    TRect AvailableScreen(TPoint) const override { return Screen(); }
    void Popup(TControlHost*, TPoint topLeft, const TRect&) override {
        // Placed at topLeft with the popup's own size; the owner and the rect are not used. The
        // popup is then shown and activated.
        SetGeometry(topLeft.X, topLeft.Y, FPopup->Width(), FPopup->Height());
        SetVisible(true);
        Activate();
    }
    void ClosePopup() override {
        SetVisible(false);
        // Hidden first; the popup is then told, unless it has been detached.
        if (Control()) FPopup->HandlePopupClosed();
    }

private:
    TPopupWindow* FPopup;
};

}  // namespace

std::unique_ptr<TPopupHost> MakePopupHost(TPopupWindow* popup) {
    return std::make_unique<HeadlessPopupHost>(popup);
}

// ==== Timer ====================================================================================

HeadlessTimerHost::HeadlessTimerHost(TTimer* timer) : FTimer(timer) {
    // Each timer host stays in the desktop's list for its whole lifetime.
    Desktop().Timers.push_back(this);
}

HeadlessTimerHost::~HeadlessTimerHost() {
    std::erase(Desktop().Timers, this);
}

void HeadlessTimerHost::Start(unsigned interval) {
    // A zero interval becomes 1, so the timer is always due after Now.
    FInterval = std::max(1u, interval);
    FDue = Desktop().Now + FInterval;
    FActive = true;
}

void HeadlessTimerHost::Fire(unsigned long long now) {
    // The next due time counts from the given now, not from the old due time, so a late fire does
    // not catch up. It is set before Tick, so a Start from inside Tick takes precedence.
    FDue = now + FInterval;
    FTimer->Tick();
}

}  // namespace vcl::headless
