// SPDX-License-Identifier: MIT
#include "wyntra/vcl/controls/Panel.h"

#include <algorithm>

#include "wyntra/vcl/classes/Properties.h"

namespace vcl {

namespace {
using MouseSig = void(TObject*, TMouseButton, TShiftState, int, int);
using MouseMoveSig = void(TObject*, TShiftState, int, int);
}  // namespace

const TEnumInfo BevelCutInfo{"TBevelCut", {"bvNone", "bvLowered", "bvRaised", "bvSpace"}};

const TClassInfo& TCustomPanel::StaticClass() {
    static const TClassInfo info = TClassBuilder<TCustomPanel>("TCustomPanel").Build();
    return info;
}

const TClassInfo& TPanel::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TPanel>("TPanel")
            .Enum("Align", AlignInfo, &TPanel::Align, &TPanel::SetAlign)
            .Default(TAlign::alNone)
            .Enum("Alignment", AlignmentInfo, &TPanel::Alignment, &TPanel::SetAlignment)
            .Default(TAlignment::taCenter)
            .Enum("BevelInner", BevelCutInfo, &TPanel::BevelInner, &TPanel::SetBevelInner)
            .Default(TBevelCut::bvNone)
            .Enum("BevelOuter", BevelCutInfo, &TPanel::BevelOuter, &TPanel::SetBevelOuter)
            .Default(TBevelCut::bvRaised)
            .Int("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth)
            .Default(1)
            .Int("BorderWidth", &TPanel::BorderWidth, &TPanel::SetBorderWidth)
            .Default(0)
            .Enum("BorderStyle", BorderStyleInfo, &TPanel::BorderStyle, &TPanel::SetBorderStyle)
            .Default(TBorderStyle::bsNone)
            .Str("Caption", &TPanel::Caption, &TPanel::SetCaption)
            .Color("Color", &TPanel::Color, &TPanel::SetColor)
            .Default(clBtnFace)
            .Stored([](const TPanel& p) { return !p.ParentColor(); })
            .Bool("Ctl3D", &TPanel::Ctl3D, &TPanel::SetCtl3D)
            .Bool("Enabled", &TPanel::Enabled, &TPanel::SetEnabled)
            .Default(true)
            .Object("Font", &TPanel::Font)
            .Stored([](const TPanel& p) { return !p.ParentFont(); })
            .Bool("ParentColor", &TPanel::ParentColor, &TPanel::SetParentColor)
            .Default(false)
            .Bool("ParentFont", &TPanel::ParentFont, &TPanel::SetParentFont)
            .Default(true)
            .Bool("ShowHint", &TPanel::ShowHint, &TPanel::SetShowHint)
            .Default(false)
            .Int("TabOrder", &TPanel::TabOrder, &TPanel::SetTabOrder)
            .Default(-1)
            .Bool("TabStop", &TPanel::TabStop, &TPanel::SetTabStop)
            .Default(false)
            .Bool("Visible", &TPanel::Visible, &TPanel::SetVisible)
            .Default(true)
            .Event<void(TObject*)>("OnClick", &TPanel::OnClick)
            .Event<void(TObject*)>("OnDblClick", &TPanel::OnDblClick)
            .Event<void(TObject*)>("OnEnter", &TPanel::OnEnter)
            .Event<void(TObject*)>("OnExit", &TPanel::OnExit)
            .Event<MouseSig>("OnMouseDown", &TPanel::OnMouseDown)
            .Event<MouseMoveSig>("OnMouseMove", &TPanel::OnMouseMove)
            .Event<MouseSig>("OnMouseUp", &TPanel::OnMouseUp)
            .Event<void(TObject*)>("OnResize", &TPanel::OnResize)
            .Build();
    return info;
}

void RegisterPanelClasses() {
    RegisterClass(TPanel::StaticClass());
}

namespace {

// Draws width nested one-pixel rings, top and left edges in top, bottom and right edges in
// bottom, and shrinks r past them.
void Frame3D(TCanvas& canvas, TRect& r, TColor top, TColor bottom, int width) {
    for (int i = 0; i < width; ++i) {
        if (!r.IsEmpty()) {
            canvas.Brush().Color = top;
            canvas.FillRect(Rect(r.Left, r.Top, r.Right - 1, r.Top + 1));
            canvas.FillRect(Rect(r.Left, r.Top, r.Left + 1, r.Bottom - 1));
            canvas.Brush().Color = bottom;
            canvas.FillRect(Rect(r.Right - 1, r.Top, r.Right, r.Bottom));
            canvas.FillRect(Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
        }
        InflateRect(r, -1, -1);
    }
}

void DrawBevel(TCanvas& canvas, TRect& r, TBevelCut cut, TColor face, int width) {
    switch (cut) {
        case TBevelCut::bvNone:
            return;
        case TBevelCut::bvLowered:
            Frame3D(canvas, r, clBtnShadow, clBtnHighlight, width);
            return;
        case TBevelCut::bvRaised:
            Frame3D(canvas, r, clBtnHighlight, clBtnShadow, width);
            return;
        case TBevelCut::bvSpace:
            Frame3D(canvas, r, face, face, width);
            return;
    }
}

}  // namespace

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner) {
    SetBounds(Left(), Top(), 185, 41);
    SetColor(clBtnFace);
    SetOpaque(true);
}

TPanel::TPanel(TComponent* owner) : TCustomPanel(owner) {}

void TCustomPanel::SetAlignment(TAlignment value) {
    if (value == FAlignment || !InEnumRange(value, TAlignment::taCenter)) return;
    FAlignment = value;
    Invalidate();
}

void TCustomPanel::SetBevelOuter(TBevelCut value) {
    if (value == FBevelOuter || !InEnumRange(value, TBevelCut::bvSpace)) return;
    FBevelOuter = value;
    FrameChanged();
}

void TCustomPanel::SetBevelInner(TBevelCut value) {
    if (value == FBevelInner || !InEnumRange(value, TBevelCut::bvSpace)) return;
    FBevelInner = value;
    FrameChanged();
}

void TCustomPanel::SetBevelWidth(int value) {
    value = std::min(value, MaxControlExtent);
    if (value < 1 || value == FBevelWidth) return;
    FBevelWidth = value;
    FrameChanged();
}

void TCustomPanel::SetBorderStyle(TBorderStyle value) {
    if (value == FBorderStyle || !InEnumRange(value, TBorderStyle::bsSingle)) return;
    FBorderStyle = value;
    ClientOffsetChanged();
}

void TCustomPanel::SetCtl3D(bool value) {
    if (value == Ctl3D()) return;
    TCustomControl::SetCtl3D(value);
    if (FBorderStyle == TBorderStyle::bsSingle) ClientOffsetChanged();
}

void TCustomPanel::FrameChanged() {
    Realign();
    Invalidate();
}

int TCustomPanel::EdgeWidth() const {
    if (FBorderStyle == TBorderStyle::bsNone) return 0;
    return Ctl3D() ? 2 : 1;
}

TRect TCustomPanel::ClientRect() const {
    const int e = EdgeWidth();
    return Rect(0, 0, std::max(0, Width() - 2 * e), std::max(0, Height() - 2 * e));
}

TPoint TCustomPanel::ClientOffset() const {
    return TPoint{EdgeWidth(), EdgeWidth()};
}

int TCustomPanel::FrameWidth() const {
    int width = 0;
    if (FBevelOuter != TBevelCut::bvNone) width += FBevelWidth;
    if (FBevelInner != TBevelCut::bvNone) width += FBevelWidth;
    return width;
}

void TCustomPanel::AdjustClientRect(TRect& rect) const {
    TCustomControl::AdjustClientRect(rect);
    InflateRect(rect, -FrameWidth(), -FrameWidth());
}

void TCustomPanel::Paint() {
    TCanvas& canvas = *Canvas();
    TRect r = ClientRect();
    if (const int e = EdgeWidth(); e > 0) {
        TRect edge = r;
        InflateRect(edge, e, e);
        if (Ctl3D()) {
            Frame3D(canvas, edge, clBtnShadow, clBtnHighlight, 1);
            Frame3D(canvas, edge, cl3DDkShadow, cl3DLight, 1);
        } else {
            Frame3D(canvas, edge, clWindowFrame, clWindowFrame, 1);
        }
    }
    canvas.Brush().Style = TBrushStyle::bsSolid;
    canvas.Brush().Color = Color();
    canvas.FillRect(r);

    DrawBevel(canvas, r, FBevelOuter, Color(), FBevelWidth);
    InflateRect(r, -BorderWidth(), -BorderWidth());
    DrawBevel(canvas, r, FBevelInner, Color(), FBevelWidth);

    if (Caption().empty() || r.IsEmpty()) return;
    canvas.Font().Assign(Font());
    int w = canvas.TextWidth(Caption());
    int h = canvas.TextHeight(Caption());
    int x = r.Left;
    if (FAlignment == TAlignment::taCenter)
        x = r.Left + (r.Width() - w) / 2;
    else if (FAlignment == TAlignment::taRightJustify)
        x = r.Right - w;
    int y = r.Top + (r.Height() - h) / 2;
    canvas.Brush().Style = TBrushStyle::bsClear;
    canvas.TextRect(r, x, y, Caption());
    canvas.Brush().Style = TBrushStyle::bsSolid;
}

}  // namespace vcl
