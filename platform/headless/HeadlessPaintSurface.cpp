// SPDX-License-Identifier: MIT
#include "headless/HeadlessPaintSurface.h"

#include "widgetset/WidgetSet.h"

namespace vcl::headless {

namespace {

int PixelSize(const TFont& font) {
    return WidgetSet().FontLookup().Choose(font).PixelSize;
}

}  // namespace

// Half the pixel size, rounded up: a 13-pixel font gives (13 + 1) / 2 = 7, a 12-pixel font gives
// 6.
int CharWidth(const TFont& font) {
    return (PixelSize(font) + 1) / 2;
}

// A quarter more than the pixel size, rounded down by integer division: 13 gives 65 / 4 = 16.
int LineHeight(const TFont& font) {
    return PixelSize(font) * 5 / 4;
}

void HeadlessPaintSurface::FillRect(const TRect& r, TColor color) {
    FOps.push_back({TPaintOp::pkFill, r, color, {}, {}});
}

void HeadlessPaintSurface::FillFrame(const TRect (&sides)[4], TColor color) {
    for (const TRect& side : sides) FillRect(side, color);
}

// A non-clear brush records its fill before the outline, so a filled, bordered rectangle records
// two ops in that order.
void HeadlessPaintSurface::Rectangle(const TRect& r, const TBrush& brush, const TPen& pen) {
    if (brush.Style != TBrushStyle::bsClear) FillRect(r, brush.Color);
    if (pen.Style != TPenStyle::psClear)
        FOps.push_back({TPaintOp::pkRectangle, r, pen.Color, {}, {}});
}

void HeadlessPaintSurface::DrawLine(TPoint from, TPoint to, const TPen& pen) {
    FOps.push_back({TPaintOp::pkLine, Rect(from.X, from.Y, to.X, to.Y), pen.Color, {}, {}});
}

void HeadlessPaintSurface::InvertPixels(const std::vector<TPoint>& pixels) {
    // Each pixel becomes its own 1 x 1 invert op without a colour.
    for (const TPoint& p : pixels)
        FOps.push_back({TPaintOp::pkInvert, Bounds(p.X, p.Y, 1, 1), clNone, {}, {}});
}

// The face is not recorded: tests see only the clip, the colour, the origin and the text.
void HeadlessPaintSurface::DrawText(const TTextFace&, const TRect& clip, int x, int y,
                                    const String& text, TColor color) {
    FOps.push_back({TPaintOp::pkText, clip, color, TPoint{x, y}, text});
}

}  // namespace vcl::headless
