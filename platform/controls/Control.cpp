// SPDX-License-Identifier: MIT
#include "wyntra/vcl/controls/Control.h"

#include <algorithm>

#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/WinControl.h"

#include "widgetset/ControlHost.h"
#include "widgetset/WidgetSet.h"

namespace vcl {

namespace {

// Positions may be negative but stay within MaxControlExtent either way, so any value fed in from
// outside is bounded before it is stored or compared.
int ClampPosition(int value) {
    return std::clamp(value, -MaxControlExtent, MaxControlExtent);
}

// Sizes have no negative range: a width of -5 becomes 0, and anything past MaxControlExtent
// becomes MaxControlExtent.
int ClampSize(int value) {
    return std::clamp(value, 0, MaxControlExtent);
}

}  // namespace

// Name tables for enumerated properties: AlignInfo backs Align in the class info below, and
// BorderStyleInfo is used by the grid's BorderStyle.
const TEnumInfo AlignInfo{"TAlign",
                          {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}};
const TEnumInfo BorderStyleInfo{"TBorderStyle", {"bsNone", "bsSingle"}};
const TEnumInfo AlignmentInfo{"TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"}};
const TEnumInfo TextLayoutInfo{"TTextLayout", {"tlTop", "tlCenter", "tlBottom"}};

// Lets Cursor stream as a name such as crHourGlass instead of a number; the map is built once, on
// the first call, as a function-local static.
const TIdentMap& CursorIdents() {
    static const TIdentMap map{{
        {crDefault, "crDefault"},
        {crNone, "crNone"},
        {crArrow, "crArrow"},
        {crCross, "crCross"},
        {crIBeam, "crIBeam"},
        {crSizeNESW, "crSizeNESW"},
        {crSizeNS, "crSizeNS"},
        {crSizeNWSE, "crSizeNWSE"},
        {crSizeWE, "crSizeWE"},
        {crUpArrow, "crUpArrow"},
        {crHourGlass, "crHourGlass"},
        {crNo, "crNo"},
        {crHandPoint, "crHandPoint"},
        {crSizeAll, "crSizeAll"},
    }};
    return map;
}

// Built once; each Default or Stored call applies to the property registered just before it, so
// Color and Font are written only while the control does not follow its parent's value.
const TClassInfo& TControl::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TControl>("TControl", false)
            .Int("Left", &TControl::Left, &TControl::SetLeft)
            .Int("Top", &TControl::Top, &TControl::SetTop)
            .Int("Width", &TControl::Width, &TControl::SetWidth)
            .Int("Height", &TControl::Height, &TControl::SetHeight)
            .Int("Cursor", &TControl::Cursor, &TControl::SetCursor)
            .Idents(CursorIdents())
            .Default(crDefault)
            .Str("Hint", &TControl::Hint, &TControl::SetHint)
            .Int("HelpContext", &TControl::HelpContext, &TControl::SetHelpContext)
            .Default(0)
            .Protected()
            .Enum("Align", AlignInfo, &TControl::Align, &TControl::SetAlign)
            .Default(TAlign::alNone)
            .Str("Caption", &TControl::Caption, &TControl::SetCaption)
            .Color("Color", &TControl::Color, &TControl::SetColor)
            .Stored([](const TControl& c) { return !c.ParentColor(); })
            .Bool("Enabled", &TControl::Enabled, &TControl::SetEnabled)
            .Default(true)
            .Object("Font", &TControl::Font)
            .Stored([](const TControl& c) { return !c.ParentFont(); })
            .Bool("ParentColor", &TControl::ParentColor, &TControl::SetParentColor)
            .Default(true)
            .Bool("ParentFont", &TControl::ParentFont, &TControl::SetParentFont)
            .Default(true)
            .Bool("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
            .Default(false)
            .Bool("Visible", &TControl::Visible, &TControl::SetVisible)
            .Default(true)
            .Event("OnClick", &TControl::OnClick)
            .Event("OnDblClick", &TControl::OnDblClick)
            .Event("OnMouseDown", &TControl::OnMouseDown)
            .Event("OnMouseMove", &TControl::OnMouseMove)
            .Event("OnMouseUp", &TControl::OnMouseUp)
            .Event("OnResize", &TControl::OnResize)
            .Build();
    return info;
}

// An empty maker makes the other constructor ask the widget set for its standard host.
TControl::TControl(TComponent* owner) : TControl(owner, {}) {}

TControl::TControl(TComponent* owner, const THostMaker& makeHost)
    : TComponent(owner), FFont(std::make_unique<TFont>()) {
    Application()->Initialize();
    // Every change to the font object, from any caller, comes back through FontObjectChanged,
    // which keeps the canvas font and ParentFont in step.
    FFont->OnChange = TNotifyEvent(this, &TControl::FontObjectChanged);
    FCanvas.Font().Assign(FFont.get());
    // A given maker builds the host from the widget set itself; without one the widget set makes a
    // host for this control.
    FHost = makeHost ? makeHost(WidgetSet()) : WidgetSet().CreateControlHost(this);
    // The new host is told the control's current place, visibility and opacity before anything
    // else uses it.
    SyncHostGeometry();
    SyncHostVisibility();
    SyncHostOpaque();
}

TControl::~TControl() {
    // The host is detached before the parent removes the control, and destroyed only after that
    // removal.
    BeginDestroy();
    if (FHost) FHost->Detach();
    if (FParent) FParent->RemoveControl(this);
    FHost.reset();
}

void TControl::HandleHostDestroyed() {
    // The backend is already tearing the window down: nothing may touch it any more.
    (void)FHost.release();
    // FHost was released above without deleting the host, so the destructor run here finds it
    // empty and neither detaches nor frees it.
    delete this;
}

void TControl::SetOpaque(bool value) {
    FOpaque = value;
    SyncHostOpaque();
}

// The host is given the combined flag: for a windowed control it is true whatever SetOpaque was
// given, while FOpaque keeps the given value for HandlePaint.
void TControl::SyncHostOpaque() {
    // A windowed control that is not opaque is filled with its colour before it paints.
    if (FHost) FHost->SetOpaque(FOpaque || FWindowed);
}

// ---- Place ----------------------------------------------------------------------------

void TControl::SetParent(TWinControl* parent) {
    if (parent == FParent) return;
    // Only the control itself is rejected here; deeper cycles are not looked for in this method.
    if (parent == this)
        throw EInvalidOperation("Ein Steuerelement kann nicht sein eigener Vorfahr sein");
    // This method never assigns FParent: leaving the old parent and joining the new one go through
    // RemoveControl and InsertControl, and a null parent only removes.
    if (FParent) FParent->RemoveControl(this);
    if (parent) parent->InsertControl(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // Clamping comes first so that the no-change test compares the values that would really be
    // stored: with Width already 0, SetBounds(FLeft, FTop, -10, FHeight) does nothing.
    left = ClampPosition(left);
    top = ClampPosition(top);
    width = ClampSize(width);
    height = ClampSize(height);
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
    // Both are taken before the fields change: the flag decides the size message and own repaint,
    // and the old rectangle is where the parent must repaint.
    bool resized = width != FWidth || height != FHeight;
    TRect before = BoundsRect();
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    SyncHostGeometry();
    // Nothing is invalidated while the parent is destroying its controls, and a top-level window
    // has no parent background to repaint.
    if (FParent && !IsWindow() && !FParent->DestroyingControl()) {
        // A graphic control paints on its parent's background: both places need a repaint.
        if (!FWindowed) {
            FParent->InvalidateRect(before);
            FParent->InvalidateRect(BoundsRect());
        }
    }
    // A pure move sends no size message and does not repaint the control itself.
    if (resized) {
        SendSizeMessage();
        Invalidate();
    }
    // Aligned controls ask for a realign on any change, moves included.
    if (FAlign != TAlign::alNone) RequestAlign();
}

void TControl::SendSizeMessage() {
    TRect client = ClientRect();
    // Each dimension is clamped into 16 bits: a client width of 70000 becomes 65535 and a negative
    // one 0.
    TWMSize message{0, static_cast<std::uint16_t>(std::clamp(client.Width(), 0, 0xFFFF)),
                    static_cast<std::uint16_t>(std::clamp(client.Height(), 0, 0xFFFF))};
    WMSize(message);
}

// The base reaction is only the OnResize event.
void TControl::WMSize(TWMSize&) {
    if (OnResize) OnResize(this);
}

void TControl::HandleResize(int clientWidth, int clientHeight) {
    // The backend reports a client size and the frame around it is kept. Example: Width 100 with a
    // client width of 96 and a reported 120 gives SetBounds width 100 - 96 + 120 = 124.
    GuardMessage(this, [&] {
        TRect client = ClientRect();
        if (client.Width() != clientWidth || client.Height() != clientHeight)
            SetBounds(FLeft, FTop, FWidth - client.Width() + clientWidth,
                      FHeight - client.Height() + clientHeight);
    });
}

void TControl::HandleMove(int left, int top) {
    // A move made by the backend is only recorded: the host is not told back, and there is no
    // repaint, size message or realign.
    FLeft = ClampPosition(left);
    FTop = ClampPosition(top);
}

void TControl::HandleLocaleChange() {
    GuardMessage(this, [&] { LocaleChanged(); });
}

void TControl::HandleLayoutDirectionChange() {
    GuardMessage(this, [&] { LayoutDirectionChanged(); });
}

bool TControl::HandleHintShow(THintInfo& info) {
    // Starts with no text when ShowHint is off; HintShow may still change it, and the result says
    // whether any text is left to show.
    info.HintStr = FShowHint ? FHint : String();
    info.CursorRect = ClientRect();
    GuardMessage(this, [&] { HintShow(info); });
    return !info.HintStr.empty();
}

void TControl::SetAlign(TAlign value) {
    // Unchanged and out-of-range values are ignored.
    if (value == FAlign || !InEnumRange(value, TAlign::alClient)) return;
    FAlign = value;
    RequestAlign();
}

void TControl::RequestAlign() {
    // No realign is requested without a parent or while the control is being destroyed.
    if (FParent && !FDestroyingControl) FParent->Realign();
}

// The base has no preferred or minimum size: both queries return false and leave their outputs as
// they were.
bool TControl::GetPreferredSize(int&, int&) const {
    return false;
}

bool TControl::GetMinimumSize(int&, int&) const {
    return false;
}

void TControl::PreferredSizeChanged() {
    // Same guards as RequestAlign.
    if (FParent && !FDestroyingControl) FParent->ChildPreferredSizeChanged(this);
}

void TControl::SyncHostGeometry() {
    if (!FHost) return;
    // A window is placed by its frame and sized by its client area; a child by its place in
    // the parent's client area, which starts past a border the parent has.
    if (IsWindow()) {
        FHost->SetGeometry(FLeft, FTop, ClientWidth(), ClientHeight());
    } else {
        // Example: a child at (10, 5) in a parent whose ClientOffset is (2, 2) is placed at (12,
        // 7) in the host.
        const TPoint o = FParent ? FParent->ClientOffset() : TPoint{};
        FHost->SetGeometry(FLeft + o.X, FTop + o.Y, FWidth, FHeight);
    }
}

void TControl::SyncHostVisibility() {
    if (!FHost) return;
    // A control without a parent has no window: showing its widget would open a new one.
    FHost->SetVisible(FVisible && (FParent || IsWindow()));
}

void TControl::SetVisible(bool value) {
    if (value == FVisible) return;
    FVisible = value;
    SyncHostVisibility();
    // The hook runs after the host already has the new state.
    VisibleChanged();
    if (FParent) {
        // A graphic control's pixels belong to the parent, so the parent repaints where it is; a
        // windowed one is shown or hidden by its host.
        if (!FWindowed) FParent->InvalidateRect(BoundsRect());
        if (FAlign != TAlign::alNone) RequestAlign();
    }
}

// True only when every control up the parent chain to the first window is visible and that
// window's host is shown.
bool TControl::Showing() const {
    if (!FVisible) return false;
    if (IsWindow()) return FHost && FHost->IsShown();
    return FParent && FParent->Showing();
}

// Looks at the control and each ancestor: one disabled one is enough for false.
bool TControl::ShowsEnabled() const {
    for (const TControl* c = this; c; c = c->FParent)
        if (!c->FEnabled) return false;
    return true;
}

void TControl::SetEnabled(bool value) {
    if (value == FEnabled) return;
    FEnabled = value;
    // The host gets only this control's own flag, not the combined one.
    if (FHost) FHost->SetEnabled(value);
    EnabledChanged();
}

// ---- Colour, font, texts --------------------------------------------------------------

void TControl::SetColor(TColor value) {
    // Any assignment ends following the parent's colour, even one of the colour already shown,
    // which then repaints nothing.
    if (value == FColor) {
        FParentColor = false;
        return;
    }
    FColor = value;
    FParentColor = false;
    ColorChanged();
}

// Turning it on copies the parent's colour at once; turning it off keeps the current colour.
void TControl::SetParentColor(bool value) {
    if (value == FParentColor) return;
    FParentColor = value;
    if (value && FParent) ParentColorChanged();
}

void TControl::ParentColorChanged() {
    // Does nothing unless the control follows a parent; ColorChanged runs only when the colour
    // really differs.
    if (!FParentColor || !FParent) return;
    if (FColor != FParent->Color()) {
        FColor = FParent->Color();
        ColorChanged();
    }
}

void TControl::SetParentFont(bool value) {
    if (value == FParentFont) return;
    FParentFont = value;
    if (value && FParent) ParentFontChanged();
}

void TControl::ParentFontChanged() {
    if (!FParentFont || !FParent) return;
    // The flag marks the change as coming from the parent, so FontObjectChanged keeps ParentFont
    // on; it is cleared even when Assign throws, or later changes of the control's own would still
    // count as the parent's.
    FFontFromParent = true;
    try {
        FFont->Assign(FParent->Font());
    } catch (...) {
        FFontFromParent = false;
        throw;
    }
    FFontFromParent = false;
}

void TControl::FontObjectChanged(TObject*) {
    // A font set on the control itself ends following the parent's.
    if (!FFontFromParent) FParentFont = false;
    // The canvas font is copied again on every change, so painting uses the current font.
    FCanvas.Font().Assign(FFont.get());
    FontChanged();
}

void TControl::FontChanged() {
    Invalidate();
}

void TControl::SetCaption(const String& value) {
    if (value == FCaption) return;
    FCaption = value;
    if (FHost) FHost->SetCaption(value);
    TextChanged();
    AccessibleTextChanged();
}

void TControl::SetHint(const String& value) {
    // Unlike the caption, the hint is pushed to the host even when unchanged, which SetShowHint
    // relies on.
    FHint = value;
    // The tooltip is empty while ShowHint is off, but FHint keeps its text.
    if (FHost) FHost->SetToolTip(FShowHint ? value : String());
    AccessibleTextChanged();
}

void TControl::SetShowHint(bool value) {
    // Re-applies the stored hint so the tooltip follows the new flag.
    FShowHint = value;
    SetHint(FHint);
}

void TControl::SetCursor(TCursor value) {
    if (value == FCursor) return;
    FCursor = value;
    if (FHost) FHost->SetCursor(value);
}

// ---- Repainting -----------------------------------------------------------------------

bool TControl::HandleAllocated() const {
    // A graphic control can draw only once a window up its parent chain exists.
    if (IsWindow()) return true;
    return FParent && FParent->HandleAllocated();
}

void TControl::Invalidate() {
    InvalidateRect(ClientRect());
}

void TControl::InvalidateRect(const TRect& r) {
    // Requests are dropped while the control is being destroyed or before any window exists.
    if (FDestroyingControl || !HandleAllocated()) return;
    const TPoint o = ClientOffset();
    // Clipped to the control's outer bounds in client coordinates: with a ClientOffset of (2, 2),
    // Width 50 and Height 30 that is (-2, -2, 48, 28).
    TRect clipped = IntersectRect(r, Rect(-o.X, -o.Y, FWidth - o.X, FHeight - o.Y));
    if (clipped.IsEmpty()) return;
    // The area is kept in FPending, so Update knows whether anything waits to be painted.
    FPending.Add(clipped);
    FHost->Invalidate(clipped);
}

void TControl::Update() {
    // Paints at once only what is pending; HandlePaint then clears it.
    if (FPending.IsEmpty() || !FHost) return;
    FHost->PaintNow(FPending);
}

void TControl::Repaint() {
    Invalidate();
    Update();
}

void TControl::HandlePaint(const TRegion& region, TPaintSurface* surface) {
    GuardMessage(this, [&] {
        // Cleared first because this paint covers what was pending; the region is kept so painting
        // code can skip areas outside it.
        FPending.Clear();
        FLastPaint = region;
        ++FPaintCount;
        FCanvas.BeginPaint(surface);
        // The guard ends the canvas paint however Paint leaves, an exception included.
        struct EndPaint {
            TCanvas& canvas;
            ~EndPaint() { canvas.EndPaint(); }
        } end{FCanvas};
        // This is the fill that SyncHostOpaque counted on when it reported a non-opaque windowed
        // control as opaque.
        if (!FOpaque && FWindowed) {
            FCanvas.Brush().Color = FColor;
            FCanvas.Brush().Style = TBrushStyle::bsSolid;
            FCanvas.FillRect(region.Bounds());
        }
        Paint();
    });
}

// ---- Mouse ----------------------------------------------------------------------------

bool TControl::RightToLeft() const {
    return FHost && FHost->RightToLeft();
}

bool TControl::MouseCapture() const {
    return FHost && FHost->Captured();
}

TPoint TControl::ClientToScreen(TPoint p) const {
    return FHost->ClientToScreen(p);
}

TPoint TControl::ScreenToClient(TPoint p) const {
    return FHost->ScreenToClient(p);
}

TCustomForm* TControl::ParentForm() const {
    // Walks to the topmost ancestor; the result is null unless that ancestor is a form.
    const TControl* c = this;
    while (c->FParent) c = c->FParent;
    return const_cast<TCustomForm*>(dynamic_cast<const TCustomForm*>(c));
}

void TControl::HandleMouseDown(TMouseButton button, TShiftState shift, int x, int y,
                               bool doubleClick) {
    GuardMessage(this, [&] {
        // A disabled control ignores presses completely, OnMouseDown included.
        if (!FEnabled) return;
        // A double press counts as such only when double clicks are on; otherwise it is a fresh
        // press and may start a click.
        if (doubleClick && FDoubleClicks) {
            shift.Include(TShiftFlag::ssDouble);
            FClickPending = false;
            if (FClickEvents) DblClick();
        } else {
            // Only a left press arms a click; any other press disarms a pending one.
            FClickPending = button == TMouseButton::mbLeft;
        }
        MouseDown(button, shift, x, y);
    });
}

void TControl::HandleMouseMove(TShiftState shift, int x, int y) {
    GuardMessage(this, [&] { MouseMove(shift, x, y); });
}

void TControl::HandleMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    GuardMessage(this, [&] {
        // A click needs an armed left press and a release inside the client area; OnMouseUp runs
        // either way.
        if (button == TMouseButton::mbLeft && FClickPending) {
            FClickPending = false;
            if (FClickEvents && ClientRect().Contains(TPoint{x, y})) Click();
        }
        MouseUp(button, shift, x, y);
    });
}

void TControl::HandleMouseEnter() {
    GuardMessage(this, [&] { MouseEnter(); });
}

void TControl::HandleMouseLeave() {
    GuardMessage(this, [&] { MouseLeave(); });
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

// ---- Streaming ------------------------------------------------------------------------

TComponent* TControl::GetParentComponent() const {
    return FParent;
}

void TControl::SetParentComponent(TComponent* parent) {
    // Parents that are not windowed controls are ignored.
    if (auto* win = dynamic_cast<TWinControl*>(parent)) SetParent(win);
}

}  // namespace vcl
