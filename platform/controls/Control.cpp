#include "wyntra/vcl/controls/Control.h"

#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/WinControl.h"

#include "qt/ControlHost.h"
#include "qt/QtConvert.h"

namespace vcl {

const TEnumInfo AlignInfo{"TAlign",
                          {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}};
const TEnumInfo BorderStyleInfo{"TBorderStyle", {"bsNone", "bsSingle"}};
const TEnumInfo AlignmentInfo{"TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"}};
const TEnumInfo TextLayoutInfo{"TTextLayout", {"tlTop", "tlCenter", "tlBottom"}};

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
            .Build();
    return info;
}

TControl::TControl(TComponent* owner) : TComponent(owner), FFont(std::make_unique<TFont>()) {
    Application()->Initialize();
    FFont->OnChange = TNotifyEvent(this, &TControl::FontObjectChanged);
    FCanvas.Font().Assign(FFont.get());
    SetHost(std::make_unique<TControlHost>(this));
}

TControl::~TControl() {
    BeginDestroy();
    FHost->Detach();
    if (FParent) FParent->RemoveControl(this);
    FHost.reset();
}

void TControl::SetHost(std::unique_ptr<TControlHost> host) {
    FHost = std::move(host);
    SyncHostGeometry();
    SyncHostVisibility();
}

// ---- Place ----------------------------------------------------------------------------

void TControl::SetParent(TWinControl* parent) {
    if (parent == FParent) return;
    if (parent == this)
        throw EInvalidOperation("Ein Steuerelement kann nicht sein eigener Vorfahr sein");
    if (FParent) FParent->RemoveControl(this);
    if (parent) parent->InsertControl(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
    bool resized = width != FWidth || height != FHeight;
    TRect before = BoundsRect();
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    SyncHostGeometry();
    if (FParent && !IsWindow() && !FParent->DestroyingControl()) {
        // A graphic control paints on its parent's background: both places need a repaint.
        if (!dynamic_cast<TWinControl*>(this)) {
            FParent->InvalidateRect(before);
            FParent->InvalidateRect(BoundsRect());
        }
    }
    if (resized) {
        SendSizeMessage();
        Invalidate();
    }
    if (FAlign != TAlign::alNone) RequestAlign();
}

void TControl::SendSizeMessage() {
    TRect client = ClientRect();
    TWMSize message{0, static_cast<std::uint16_t>(std::max(0, client.Width())),
                    static_cast<std::uint16_t>(std::max(0, client.Height()))};
    WMSize(message);
}

void TControl::WMSize(TWMSize&) {
    if (OnResize) OnResize(this);
}

void TControl::HandleResize(int clientWidth, int clientHeight) {
    GuardMessage(this, [&] {
        TRect client = ClientRect();
        if (client.Width() != clientWidth || client.Height() != clientHeight)
            SetBounds(FLeft, FTop, FWidth - client.Width() + clientWidth,
                      FHeight - client.Height() + clientHeight);
    });
}

void TControl::HandleMove(int left, int top) {
    FLeft = left;
    FTop = top;
}

void TControl::SetAlign(TAlign value) {
    if (value == FAlign) return;
    FAlign = value;
    RequestAlign();
}

void TControl::RequestAlign() {
    if (FParent && !FDestroyingControl) FParent->Realign();
}

void TControl::SyncHostGeometry() {
    if (!FHost) return;
    if (IsWindow()) {
        FHost->move(FLeft, FTop);
        FHost->resize(ClientWidth(), ClientHeight());
    } else {
        const TPoint o = FParent ? FParent->ClientOffset() : TPoint{};
        FHost->setGeometry(FLeft + o.X, FTop + o.Y, FWidth, FHeight);
    }
}

void TControl::SyncHostVisibility() {
    if (!FHost) return;
    // A control without a parent has no window: showing its widget would open a new one.
    FHost->setVisible(FVisible && (FParent || IsWindow()));
}

void TControl::SetVisible(bool value) {
    if (value == FVisible) return;
    FVisible = value;
    SyncHostVisibility();
    VisibleChanged();
    if (FParent) {
        if (!dynamic_cast<TWinControl*>(this)) FParent->InvalidateRect(BoundsRect());
        if (FAlign != TAlign::alNone) RequestAlign();
    }
}

bool TControl::Showing() const {
    if (!FVisible) return false;
    if (IsWindow()) return FHost && FHost->isVisible();
    return FParent && FParent->Showing();
}

bool TControl::ShowsEnabled() const {
    for (const TControl* c = this; c; c = c->FParent)
        if (!c->FEnabled) return false;
    return true;
}

void TControl::SetEnabled(bool value) {
    if (value == FEnabled) return;
    FEnabled = value;
    if (FHost) FHost->setEnabled(value);
    EnabledChanged();
}

// ---- Colour, font, texts --------------------------------------------------------------

void TControl::SetColor(TColor value) {
    if (value == FColor) {
        FParentColor = false;
        return;
    }
    FColor = value;
    FParentColor = false;
    ColorChanged();
}

void TControl::SetParentColor(bool value) {
    if (value == FParentColor) return;
    FParentColor = value;
    if (value && FParent) ParentColorChanged();
}

void TControl::ParentColorChanged() {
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
    FCanvas.Font().Assign(FFont.get());
    FontChanged();
}

void TControl::FontChanged() {
    Invalidate();
}

void TControl::SetCaption(const String& value) {
    if (value == FCaption) return;
    FCaption = value;
    if (FHost && IsWindow()) FHost->setWindowTitle(qt::ToQString(value));
    TextChanged();
}

void TControl::SetHint(const String& value) {
    FHint = value;
    if (FHost) FHost->setToolTip(FShowHint ? qt::ToQString(value) : QString());
}

void TControl::SetShowHint(bool value) {
    FShowHint = value;
    SetHint(FHint);
}

void TControl::SetCursor(TCursor value) {
    if (value == FCursor) return;
    FCursor = value;
    if (!FHost) return;
    switch (value) {
        case crHandPoint:
            FHost->setCursor(Qt::PointingHandCursor);
            break;
        case crIBeam:
            FHost->setCursor(Qt::IBeamCursor);
            break;
        case crCross:
            FHost->setCursor(Qt::CrossCursor);
            break;
        case crHourGlass:
            FHost->setCursor(Qt::WaitCursor);
            break;
        case crNo:
            FHost->setCursor(Qt::ForbiddenCursor);
            break;
        case crSizeWE:
            FHost->setCursor(Qt::SizeHorCursor);
            break;
        case crSizeNS:
            FHost->setCursor(Qt::SizeVerCursor);
            break;
        default:
            FHost->unsetCursor();
            break;
    }
}

// ---- Repainting -----------------------------------------------------------------------

bool TControl::HandleAllocated() const {
    if (IsWindow()) return true;
    return FParent && FParent->HandleAllocated();
}

void TControl::Invalidate() {
    InvalidateRect(ClientRect());
}

void TControl::InvalidateRect(const TRect& r) {
    if (FDestroyingControl || !HandleAllocated()) return;
    const TPoint o = ClientOffset();
    TRect clipped = IntersectRect(r, Rect(-o.X, -o.Y, FWidth - o.X, FHeight - o.Y));
    if (clipped.IsEmpty()) return;
    FPending.Add(clipped);
    FHost->update(qt::ToQRect(clipped).translated(o.X, o.Y));
}

void TControl::Update() {
    if (FPending.IsEmpty() || !FHost) return;
    const TPoint o = ClientOffset();
    FHost->repaint(qt::ToQRegion(FPending).translated(o.X, o.Y));
}

void TControl::Repaint() {
    Invalidate();
    Update();
}

void TControl::HandlePaint(const TRegion& region, TCanvasSurface* surface) {
    GuardMessage(this, [&] {
        FPending.Clear();
        FLastPaint = region;
        ++FPaintCount;
        FCanvas.BeginPaint(surface);
        struct EndPaint {
            TCanvas& canvas;
            ~EndPaint() { canvas.EndPaint(); }
        } end{FCanvas};
        if (!FOpaque && dynamic_cast<TWinControl*>(this)) {
            FCanvas.Brush().Color = FColor;
            FCanvas.Brush().Style = TBrushStyle::bsSolid;
            FCanvas.FillRect(region.Bounds());
        }
        Paint();
    });
}

// ---- Mouse ----------------------------------------------------------------------------

bool TControl::MouseCapture() const {
    return FHost && FHost->Captured();
}

TPoint TControl::ClientToScreen(TPoint p) const {
    const TPoint o = ClientOffset();
    QPoint q = FHost->mapToGlobal(QPoint(p.X + o.X, p.Y + o.Y));
    return TPoint{q.x(), q.y()};
}

TPoint TControl::ScreenToClient(TPoint p) const {
    const TPoint o = ClientOffset();
    QPoint q = FHost->mapFromGlobal(QPoint(p.X, p.Y));
    return TPoint{q.x() - o.X, q.y() - o.Y};
}

TCustomForm* TControl::ParentForm() const {
    const TControl* c = this;
    while (c->FParent) c = c->FParent;
    return const_cast<TCustomForm*>(dynamic_cast<const TCustomForm*>(c));
}

void TControl::HandleMouseDown(TMouseButton button, TShiftState shift, int x, int y,
                               bool doubleClick) {
    GuardMessage(this, [&] {
        if (!FEnabled) return;
        if (doubleClick && FDoubleClicks) {
            shift.Include(TShiftFlag::ssDouble);
            FClickPending = false;
            if (FClickEvents) DblClick();
        } else {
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
    if (auto* win = dynamic_cast<TWinControl*>(parent)) SetParent(win);
}

}  // namespace vcl
