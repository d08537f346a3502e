// SPDX-License-Identifier: MIT
// The canvas keeps what it draws with and decides what to draw; the widget set's paint
// surface and text shaping carry it out.
#include "wyntra/vcl/graphics/Canvas.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "widgetset/PaintSurface.h"
#include "widgetset/TextShaping.h"
#include "widgetset/WidgetSet.h"

namespace vcl {

namespace {

// What decides the glyphs; the colour does not.
bool SameFace(const TFont& a, const TFont& b) {
    return a.Name() == b.Name() && a.Height() == b.Height() && a.Style() == b.Style() &&
           a.Charset() == b.Charset() && a.Pitch() == b.Pitch();
}

}  // namespace

TCanvas::TCanvas() = default;
TCanvas::~TCanvas() = default;

const TTextFace& TCanvas::Face() const {
    if (!FFace || !SameFace(FFaceFont, FFont)) {
        FFaceFont.Assign(&FFont);
        FFace = WidgetSet().TextShaping().Face(FFont);
    }
    return *FFace;
}

int TCanvas::TextWidth(const String& text) const {
    return Face().TextWidth(text);
}

int TCanvas::TextHeight(const String&) const {
    return Face().Height();
}

TRect TCanvas::ClipRect() const {
    return FSurface ? FSurface->ClipRect() : TRect{};
}

void TCanvas::TextRect(const TRect& r, int x, int y, const String& text) {
    if (!FSurface) return;
    if (FBrush.Style != TBrushStyle::bsClear) FSurface->FillRect(r, FBrush.Color);
    if (text.empty()) return;
    FSurface->DrawText(Face(), r, x, y, text, FFont.Color());
}

void TCanvas::TextOut(int x, int y, const String& text) {
    TRect r = Bounds(x, y, TextWidth(text), TextHeight(text));
    TextRect(r, x, y, text);
    FPenPos = TPoint{r.Right, y};
}

void TCanvas::FillRect(const TRect& r) {
    if (!FSurface || FBrush.Style == TBrushStyle::bsClear) return;
    FSurface->FillRect(r, FBrush.Color);
}

void TCanvas::FrameRect(const TRect& r) {
    if (!FSurface || r.IsEmpty()) return;
    const TRect sides[4] = {
        Rect(r.Left, r.Top, r.Right, r.Top + 1), Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom),
        Rect(r.Left, r.Top, r.Left + 1, r.Bottom), Rect(r.Right - 1, r.Top, r.Right, r.Bottom)};
    FSurface->FillFrame(sides, FBrush.Color);
}

void TCanvas::SetLineBox(const TRect& box) {
    if (FSurface) FSurface->SetLineBox(box);
}

void TCanvas::Rectangle(const TRect& r) {
    if (!FSurface || r.IsEmpty()) return;
    FSurface->Rectangle(r, FBrush, FPen);
}

void TCanvas::MoveTo(int x, int y) {
    FPenPos = TPoint{x, y};
}

void TCanvas::LineTo(int x, int y) {
    TPoint from = FPenPos;
    FPenPos = TPoint{x, y};
    if (!FSurface || FPen.Style == TPenStyle::psClear || (from.X == x && from.Y == y)) return;
    // The end point is not part of the line: stop one pixel short along the major axis.
    int dx = x - from.X, dy = y - from.Y;
    int ex = x, ey = y;
    if (std::abs(dx) >= std::abs(dy))
        ex -= (dx > 0) - (dx < 0);
    else
        ey -= (dy > 0) - (dy < 0);
    // Thin lines along an axis are rows or columns of pixels, which land in whole device pixels
    // as fills do.
    if (from.Y == ey && FPen.Width <= 1)
        FSurface->FillRect(Rect(std::min(from.X, ex), ey, std::max(from.X, ex) + 1, ey + 1),
                           FPen.Color);
    else if (from.X == ex && FPen.Width <= 1)
        FSurface->FillRect(Rect(ex, std::min(from.Y, ey), ex + 1, std::max(from.Y, ey) + 1),
                           FPen.Color);
    else
        FSurface->DrawLine(from, TPoint{ex, ey}, FPen);
}

void TCanvas::DrawFocusRect(const TRect& r) {
    if (!FSurface || r.IsEmpty()) return;
    std::vector<TPoint> dots;
    auto dot = [&](int x, int y) {
        if (((x + y) & 1) == 0) dots.push_back(TPoint{x, y});
    };
    for (int x = r.Left; x < r.Right; ++x) {
        dot(x, r.Top);
        if (r.Bottom - 1 > r.Top) dot(x, r.Bottom - 1);
    }
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
        dot(r.Left, y);
        if (r.Right - 1 > r.Left) dot(r.Right - 1, y);
    }
    FSurface->InvertPixels(dots);
}

}  // namespace vcl
