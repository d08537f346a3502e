// SPDX-License-Identifier: MIT
#include "wyntra/vcl/controls/Panel.h"

#include <algorithm>
#include <vector>

#include "wyntra/vcl/classes/Properties.h"

namespace vcl {

// The names are in the order of TBevelCut's values, and the setters accept values up to bvSpace.
const TEnumInfo BevelCutInfo{"TBevelCut", {"bvNone", "bvLowered", "bvRaised", "bvSpace"}};

// Ctl3D is declared again for the panel's own writer, which moves the client area inside
// a border and which TWinControl's declaration does not reach.
const TClassInfo& TCustomPanel::StaticClass() {
    using C = TCustomPanel;
    // The static is built once. Alignment defaults to centred and BevelOuter to raised, and Ctl3D
    // is given no default.
    static const TClassInfo info =
        TClassBuilder<C>("TCustomPanel")
            .Protected()
            .Enum("Alignment", AlignmentInfo, &C::Alignment, &C::SetAlignment)
            .Default(TAlignment::taCenter)
            .Enum("BevelInner", BevelCutInfo, &C::BevelInner, &C::SetBevelInner)
            .Default(TBevelCut::bvNone)
            .Enum("BevelOuter", BevelCutInfo, &C::BevelOuter, &C::SetBevelOuter)
            .Default(TBevelCut::bvRaised)
            .Int("BevelWidth", &C::BevelWidth, &C::SetBevelWidth)
            .Default(1)
            .Enum("BorderStyle", BorderStyleInfo, &C::BorderStyle, &C::SetBorderStyle)
            .Default(TBorderStyle::bsNone)
            .Bool("Ctl3D", &C::Ctl3D, &C::SetCtl3D)
            .Build();
    return info;
}

const TClassInfo& TPanel::StaticClass() {
    // Color and ParentColor get the panel's own defaults, clBtnFace and false, which match the
    // constructor's SetColor call.
    static const TClassInfo info = TClassBuilder<TPanel>("TPanel")
                                       .Publish("Align")
                                       .Publish("Alignment")
                                       .Publish("BevelInner")
                                       .Publish("BevelOuter")
                                       .Publish("BevelWidth")
                                       .Publish("BorderWidth")
                                       .Publish("BorderStyle")
                                       .Publish("Caption")
                                       .Publish("Color")
                                       .Default(clBtnFace)
                                       .Publish("Ctl3D")
                                       .Publish("Enabled")
                                       .Publish("Font")
                                       .Publish("ParentColor")
                                       .Default(false)
                                       .Publish("ParentFont")
                                       .Publish("ShowHint")
                                       .Publish("TabOrder")
                                       .Publish("TabStop")
                                       .Publish("Visible")
                                       .Publish("OnClick")
                                       .Publish("OnDblClick")
                                       .Publish("OnEnter")
                                       .Publish("OnExit")
                                       .Publish("OnMouseDown")
                                       .Publish("OnMouseMove")
                                       .Publish("OnMouseUp")
                                       .Publish("OnResize")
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
    // Runs once per pixel of width. Each pass draws one ring while r still has area, then shrinks
    // r by one pixel per side whether or not a ring was drawn.
    for (int i = 0; i < width; ++i) {
        if (!r.IsEmpty()) {
            canvas.Brush().Color = top;
            // The top row stops one pixel short of the right edge and the left column one pixel
            // short of the bottom, so the bottom colour owns both of those corner pixels.
            canvas.FillRect(Rect(r.Left, r.Top, r.Right - 1, r.Top + 1));
            canvas.FillRect(Rect(r.Left, r.Top, r.Left + 1, r.Bottom - 1));
            canvas.Brush().Color = bottom;
            canvas.FillRect(Rect(r.Right - 1, r.Top, r.Right, r.Bottom));
            canvas.FillRect(Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
        }
        // Example: r = 0,0,100,40 with a width of 2 ends as 2,2,98,38.
        InflateRect(r, -1, -1);
    }
}

// Every cut except bvNone narrows r by the width. bvSpace paints in the face colour, so it only
// takes up room.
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
    // The default size is 185 by 41 at the current position.
    SetBounds(Left(), Top(), 185, 41);
    SetColor(clBtnFace);
    SetOpaque(true);
}

TPanel::TPanel(TComponent* owner) : TCustomPanel(owner) {}

void TCustomPanel::SetAlignment(TAlignment value) {
    // Repeats and values past taCenter are ignored.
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
    // The value is first capped at MaxControlExtent, and anything below 1 is then ignored.
    value = std::min(value, MaxControlExtent);
    if (value < 1 || value == FBevelWidth) return;
    FBevelWidth = value;
    FrameChanged();
}

void TCustomPanel::SetBorderStyle(TBorderStyle value) {
    // Only bsNone and bsSingle are accepted. A change moves the client area, because EdgeWidth
    // depends on the border style.
    if (value == FBorderStyle || !InEnumRange(value, TBorderStyle::bsSingle)) return;
    FBorderStyle = value;
    ClientOffsetChanged();
}

void TCustomPanel::SetCtl3D(bool value) {
    // The comparison comes before the base call, so a repeated value does nothing. The client
    // offset moves only under a single border, the only case where EdgeWidth depends on Ctl3D.
    if (value == Ctl3D()) return;
    TCustomControl::SetCtl3D(value);
    if (FBorderStyle == TBorderStyle::bsSingle) ClientOffsetChanged();
}

void TCustomPanel::FrameChanged() {
    // Bevels change the inset that AdjustClientRect applies, so the children are realigned before
    // the repaint.
    Realign();
    Invalidate();
}

int TCustomPanel::EdgeWidth() const {
    // With no border there is no edge. A single border is 2 pixels with Ctl3D and 1 pixel without.
    if (FBorderStyle == TBorderStyle::bsNone) return 0;
    return Ctl3D() ? 2 : 1;
}

TRect TCustomPanel::ClientRect() const {
    const int e = EdgeWidth();
    // The rectangle starts at 0,0 and is the full size less the edge on both sides, never going
    // below zero. Example: 185 by 41 with a 3-D border gives 181 by 37.
    return Rect(0, 0, std::max(0, Width() - 2 * e), std::max(0, Height() - 2 * e));
}

TPoint TCustomPanel::ClientOffset() const {
    // The same edge is used on both axes. Together with ClientRect, this puts the client area
    // inside the border.
    return TPoint{EdgeWidth(), EdgeWidth()};
}

int TCustomPanel::FrameWidth() const {
    // Each bevel that is shown adds BevelWidth. Example: both bevels raised at a width of 2 give
    // 4.
    int width = 0;
    if (FBevelOuter != TBevelCut::bvNone) width += FBevelWidth;
    if (FBevelInner != TBevelCut::bvNone) width += FBevelWidth;
    return width;
}

void TCustomPanel::AdjustClientRect(TRect& rect) const {
    TCustomControl::AdjustClientRect(rect);
    // Children are laid out inside the bevels, in addition to whatever the base takes off.
    InflateRect(rect, -FrameWidth(), -FrameWidth());
}

namespace {

// The parts of r that no shown windowed child covers: such a child paints every pixel of its
// own, so that a background beneath it would be painted twice.
std::vector<TRect> Uncovered(const TWinControl& panel, const TRect& r) {
    // Starts with the whole of r and cuts away each shown windowed child in turn. Graphic children
    // stay included, because they paint on this canvas.
    std::vector<TRect> parts{r};
    for (int i = 0; i < panel.ControlCount(); ++i) {
        const TControl* child = panel.Controls(i);
        if (!child->Windowed() || !child->Visible()) continue;
        std::vector<TRect> rest;
        for (const TRect& part : parts) {
            const TRect cut = IntersectRect(part, child->BoundsRect());
            if (cut.IsEmpty()) {
                rest.push_back(part);
                continue;
            }
            // What lies above and below the child, then beside it.
            if (part.Top < cut.Top) rest.push_back(Rect(part.Left, part.Top, part.Right, cut.Top));
            if (cut.Bottom < part.Bottom)
                rest.push_back(Rect(part.Left, cut.Bottom, part.Right, part.Bottom));
            // The strips above and below the child span the full width of the part, while the side
            // strips are only as tall as the cut, so no two pieces overlap. Example: part
            // 0,0,100,40 minus child 20,10,60,30 gives 0,0,100,10, then 0,30,100,40, then
            // 0,10,20,30, then 60,10,100,30.
            if (part.Left < cut.Left)
                rest.push_back(Rect(part.Left, cut.Top, cut.Left, cut.Bottom));
            if (cut.Right < part.Right)
                rest.push_back(Rect(cut.Right, cut.Top, part.Right, cut.Bottom));
        }
        // Each child works on the pieces left by the children before it.
        parts = std::move(rest);
    }
    return parts;
}

}  // namespace

void TCustomPanel::Paint() {
    TCanvas& canvas = *Canvas();
    TRect r = ClientRect();
    // The border is drawn outside the client rectangle by growing a copy of it by the edge width.
    // With Ctl3D there are two rings, first an outer shadow and highlight ring, then an inner
    // dark-shadow and light ring.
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
    // The background is filled everywhere except under shown windowed children.
    for (const TRect& part : Uncovered(*this, r)) canvas.FillRect(part);

    // The outer bevel comes first, then BorderWidth of plain space, then the inner bevel, each
    // step shrinking r. The caption goes into whatever is left.
    DrawBevel(canvas, r, FBevelOuter, Color(), FBevelWidth);
    InflateRect(r, -BorderWidth(), -BorderWidth());
    DrawBevel(canvas, r, FBevelInner, Color(), FBevelWidth);

    // No caption is drawn when it is empty or when the bevels have used up all the room.
    if (Caption().empty() || r.IsEmpty()) return;
    canvas.Font().Assign(Font());
    int w = canvas.TextWidth(Caption());
    int h = canvas.TextHeight(Caption());
    int x = r.Left;
    if (FAlignment == TAlignment::taCenter)
        x = r.Left + (r.Width() - w) / 2;
    else if (FAlignment == TAlignment::taRightJustify)
        x = r.Right - w;
    // The caption is always centred vertically, and only its horizontal place follows Alignment.
    // Any "&" in it is drawn as it stands.
    int y = r.Top + (r.Height() - h) / 2;
    canvas.Brush().Style = TBrushStyle::bsClear;
    // TextRect clips to r, so a long caption does not draw over the bevels.
    canvas.TextRect(r, x, y, Caption());
    canvas.Brush().Style = TBrushStyle::bsSolid;
}

}  // namespace vcl
