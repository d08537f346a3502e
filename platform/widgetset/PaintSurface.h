// SPDX-License-Identifier: MIT
// What a canvas draws on during one paint. The canvas (graphics/Canvas.h) keeps the font, the
// brush and the pen and decides what to draw; the backend's surface puts it on the pixels.
#pragma once

#include "wyntra/vcl/graphics/Canvas.h"

namespace vcl {

class TTextFace;

class TPaintSurface {
public:
    virtual ~TPaintSurface() = default;

    // The part of the surface the paint may change, in the control's client coordinates.
    virtual TRect ClipRect() const = 0;
    // The box from whose edges one-pixel lines are laid out on a screen that scales by a
    // fraction (TCanvas::SetLineBox); an empty box stands for the client area.
    virtual void SetLineBox(const TRect& box) = 0;

    virtual void FillRect(const TRect& r, TColor color) = 0;
    // The four sides of a frame in one colour.
    virtual void FillFrame(const TRect (&sides)[4], TColor color) = 0;
    // The interior in the brush unless it is clear, the outline in the pen unless it is clear.
    virtual void Rectangle(const TRect& r, const TBrush& brush, const TPen& pen) = 0;
    // A line in the pen from one point to the other, both drawn.
    virtual void DrawLine(TPoint from, TPoint to, const TPen& pen) = 0;
    // Inverts single pixels: drawn twice, they are gone.
    virtual void InvertPixels(const std::vector<TPoint>& pixels) = 0;
    // Text in a face of the same backend, its top-left at (x, y), clipped to clip.
    virtual void DrawText(const TTextFace& face, const TRect& clip, int x, int y,
                          const String& text, TColor color) = 0;
};

}  // namespace vcl
