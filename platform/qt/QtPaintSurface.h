// SPDX-License-Identifier: MIT
// The paint surface of a Qt widget during one paint. Backend-internal.
#pragma once

#include <QPainter>

#include "widgetset/PaintSurface.h"

namespace vcl::qt {

// Where rectangles land in whole device pixels when the painter scales by a fraction (a
// screen at 125 %, 150 %, 175 %). Scaled as they come, one-pixel lines would cover one or
// two device pixels depending on where they fall; here every one-pixel line or frame side
// covers round(ratio) device pixels. Lines close to the edges of the line box (the control,
// or the grid cell being drawn) are laid out from those edges, one line width after the
// other, so that a cell's frames and the line beside them never overlap.
class QtPixelSnap {
public:
    explicit QtPixelSnap(const QTransform& toDevice);

    // Whether rectangles can go to the painter as they are.
    bool Exact() const { return FExact; }
    void SetBox(const TRect& box) { FBox = box; }
    // r in whole device pixels, in the painter's coordinates; empty when r is.
    QRectF Snapped(const TRect& r) const;

private:
    struct TAxis {
        double Scale = 1, Offset = 0;
        int Line = 1;  // device pixels of a one-pixel line
        int Device(int v) const;
        int Edge(int v, int lo, int hi) const;
        // The device span of [a, b) in a box from lo to hi.
        std::pair<int, int> Span(int a, int b, int lo, int hi) const;
        double Logical(int device) const { return (device - Offset) / Scale; }
    };
    TAxis FX, FY;
    TRect FBox;
    bool FExact = true;
};

class QtPaintSurface final : public TPaintSurface {
public:
    // client: the control's client area, the line box outside grid cells. regionClip: the
    // paint's region is more than one rectangle (the part that windowed children leave).
    QtPaintSurface(QPainter& painter, const TRect& clip, const TRect& client,
                   bool regionClip = false)
        : FPainter(painter),
          FClip(clip),
          FClient(client),
          FSnap(painter.deviceTransform()),
          FRegionClip(regionClip) {
        FSnap.SetBox(client);
    }

    TRect ClipRect() const override { return FClip; }
    void SetLineBox(const TRect& box) override { FSnap.SetBox(box.IsEmpty() ? FClient : box); }
    void FillRect(const TRect& r, TColor color) override;
    void FillFrame(const TRect (&sides)[4], TColor color) override;
    void Rectangle(const TRect& r, const TBrush& brush, const TPen& pen) override;
    void DrawLine(TPoint from, TPoint to, const TPen& pen) override;
    void InvertPixels(const std::vector<TPoint>& pixels) override;
    void DrawText(const TTextFace& face, const TRect& clip, int x, int y, const String& text,
                  TColor color) override;

private:
    void Fill(const TRect& r, const QColor& color);
    // Text draws with the painter's pen, frames fill with its brush and no pen. The surface
    // leaves them set from draw to draw (everything else it draws saves and restores the
    // painter's state), so each changes only when its colour does.
    void SetPenColor(const QColor& color);
    void SetFillColor(const QColor& color);

    QPainter& FPainter;
    TRect FClip;
    TRect FClient;
    QtPixelSnap FSnap;
    bool FRegionClip;
    QColor FPen;  // invalid: no pen
    QColor FBrush;
    bool FPenKnown = false;
    bool FBrushKnown = false;
};

}  // namespace vcl::qt
