// SPDX-License-Identifier: MIT
#include "qt/QtPaintSurface.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "qt/QtConvert.h"
#include "qt/QtTextShaping.h"

namespace vcl::qt {

// ==== Whole device pixels ================================================================

namespace {

// Lines laid out from each edge of a line box: a cell's frame and the frame inside it (and
// above them the line between rows, which the row's top edge starts).
constexpr int EdgeLines = 2;

}  // namespace

QtPixelSnap::QtPixelSnap(const QTransform& toDevice) {
    auto whole = [](double v) { return v == std::round(v); };
    // Whole scales and offsets keep whole pixels whole; a rotated painter has no pixel rows.
    FExact =
        toDevice.type() > QTransform::TxScale || (whole(toDevice.m11()) && whole(toDevice.m22()) &&
                                                  whole(toDevice.dx()) && whole(toDevice.dy()));
    FX = {toDevice.m11(), toDevice.dx(), std::max(1, int(std::lround(toDevice.m11())))};
    FY = {toDevice.m22(), toDevice.dy(), std::max(1, int(std::lround(toDevice.m22())))};
}

// The first device pixel whose centre lies at or after v, as the painter fills.
int QtPixelSnap::TAxis::Device(int v) const {
    return int(std::ceil(Scale * v + Offset - 0.5 - 1e-9));
}

int QtPixelSnap::TAxis::Edge(int v, int lo, int hi) const {
    // A box too small for its lines from both edges keeps the plain scale.
    if (hi - lo >= 2 * EdgeLines + 2) {
        if (v >= lo && v - lo <= EdgeLines) return Device(lo) + (v - lo) * Line;
        if (v <= hi && hi - v <= EdgeLines) return Device(hi) - (hi - v) * Line;
    }
    return Device(v);
}

std::pair<int, int> QtPixelSnap::TAxis::Span(int a, int b, int lo, int hi) const {
    const int start = Edge(a, lo, hi);
    return {start, b - a == 1 ? start + Line : Edge(b, lo, hi)};
}

QRectF QtPixelSnap::Snapped(const TRect& r) const {
    if (r.IsEmpty()) return {};
    const auto [x0, x1] = FX.Span(r.Left, r.Right, FBox.Left, FBox.Right);
    const auto [y0, y1] = FY.Span(r.Top, r.Bottom, FBox.Top, FBox.Bottom);
    return QRectF(QPointF(FX.Logical(x0), FY.Logical(y0)), QPointF(FX.Logical(x1), FY.Logical(y1)));
}

// ==== Surface ============================================================================

namespace {

QPen ToQPen(const TPen& pen) {
    Qt::PenStyle style = Qt::SolidLine;
    switch (pen.Style) {
        case TPenStyle::psSolid:
            style = Qt::SolidLine;
            break;
        case TPenStyle::psDash:
            style = Qt::DashLine;
            break;
        case TPenStyle::psDot:
            style = Qt::DotLine;
            break;
        case TPenStyle::psDashDot:
            style = Qt::DashDotLine;
            break;
        case TPenStyle::psDashDotDot:
            style = Qt::DashDotDotLine;
            break;
        case TPenStyle::psClear:
            style = Qt::NoPen;
            break;
    }
    QPen q(ToQColor(pen.Color), std::max(1, pen.Width), style, Qt::SquareCap, Qt::MiterJoin);
    q.setCosmetic(pen.Width <= 1);
    return q;
}

}  // namespace

void QtPaintSurface::SetPenColor(const QColor& color) {
    if (FPenKnown && FPen == color) return;
    FPainter.setPen(color);
    FPen = color;
    FPenKnown = true;
}

void QtPaintSurface::SetFillColor(const QColor& color) {
    if (!FPenKnown || FPen.isValid()) {
        FPainter.setPen(Qt::NoPen);
        FPen = QColor();
        FPenKnown = true;
    }
    if (FBrushKnown && FBrush == color) return;
    FPainter.setBrush(color);
    FBrush = color;
    FBrushKnown = true;
}

namespace {

// Rows from which a fill under a region clip is clipped to itself first (a saved state and a
// clip cost about as much as 20 rows filled through the region).
constexpr int ClipToItselfRows = 32;

}  // namespace

void QtPaintSurface::Fill(const TRect& r, const QColor& color) {
    if (!FSnap.Exact()) {
        FPainter.fillRect(FSnap.Snapped(r), color);
        return;
    }
    // Through a clip of several rectangles Qt fills row by row, each row looked up in the
    // region, at about ten times the cost of a fill in one rectangle; clipped to itself, the
    // clip is one rectangle again wherever r lies inside the region.
    if (FRegionClip && r.Height() >= ClipToItselfRows) {
        FPainter.save();
        FPainter.setClipRect(ToQRect(r), Qt::IntersectClip);
        FPainter.fillRect(ToQRect(r), color);
        FPainter.restore();
        return;
    }
    FPainter.fillRect(ToQRect(r), color);
}

void QtPaintSurface::FillRect(const TRect& r, TColor color) {
    Fill(r, ToQColor(color));
}

void QtPaintSurface::FillFrame(const TRect (&sides)[4], TColor color) {
    if (FRegionClip && FSnap.Exact()) {
        for (const TRect& side : sides) Fill(side, ToQColor(color));
        return;
    }
    // The four sides in one call with the brush: one fill set-up instead of four.
    SetFillColor(ToQColor(color));
    if (FSnap.Exact()) {
        const QRect exact[4] = {ToQRect(sides[0]), ToQRect(sides[1]), ToQRect(sides[2]),
                                ToQRect(sides[3])};
        FPainter.drawRects(exact, 4);
    } else {
        const QRectF snapped[4] = {FSnap.Snapped(sides[0]), FSnap.Snapped(sides[1]),
                                   FSnap.Snapped(sides[2]), FSnap.Snapped(sides[3])};
        FPainter.drawRects(snapped, 4);
    }
}

void QtPaintSurface::Rectangle(const TRect& r, const TBrush& brush, const TPen& pen) {
    if (brush.Style != TBrushStyle::bsClear) FPainter.fillRect(ToQRect(r), ToQColor(brush.Color));
    if (pen.Style == TPenStyle::psClear) return;
    FPainter.save();
    FPainter.setPen(ToQPen(pen));
    FPainter.setBrush(Qt::NoBrush);
    int w = std::max(1, pen.Width);
    FPainter.drawRect(QRectF(r.Left + w / 2.0, r.Top + w / 2.0, r.Width() - w, r.Height() - w));
    FPainter.restore();
}

void QtPaintSurface::DrawLine(TPoint from, TPoint to, const TPen& pen) {
    FPainter.save();
    FPainter.setPen(ToQPen(pen));
    FPainter.drawLine(QPoint(from.X, from.Y), QPoint(to.X, to.Y));
    FPainter.restore();
}

void QtPaintSurface::InvertPixels(const std::vector<TPoint>& pixels) {
    FPainter.save();
    FPainter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // All pixels in one call with the brush: a fill of its own for each cost far more than
    // the pixel.
    FPainter.setPen(Qt::NoPen);
    FPainter.setBrush(Qt::white);
    if (FSnap.Exact()) {
        std::vector<QRect> rects;
        rects.reserve(pixels.size());
        for (const TPoint& p : pixels) rects.emplace_back(p.X, p.Y, 1, 1);
        FPainter.drawRects(rects.data(), static_cast<int>(rects.size()));
    } else {
        std::vector<QRectF> rects;
        rects.reserve(pixels.size());
        for (const TPoint& p : pixels)
            rects.push_back(FSnap.Snapped(Rect(p.X, p.Y, p.X + 1, p.Y + 1)));
        FPainter.drawRects(rects.data(), static_cast<int>(rects.size()));
    }
    FPainter.restore();
}

void QtPaintSurface::DrawText(const TTextFace& textFace, const TRect& clip, int x, int y,
                              const String& text, TColor color) {
    // A canvas draws only faces of the widget set it measured them in.
    const auto& face = static_cast<const QtTextFace&>(textFace);
    const QRect bounds = ToQRect(clip);
    SetPenColor(ToQColor(color));
    const QPoint origin(x, y + face.Ascent());
    if (!QtTextFace::Plain(text)) {
        FPainter.save();
        FPainter.setClipRect(bounds, Qt::IntersectClip);
        FPainter.setFont(face.Font());
        FPainter.drawText(origin, ToQString(text));
        FPainter.restore();
        return;
    }
    const QtShapedText& shaped = face.Shaped(text);
    // Most texts lie inside their rectangle, and then need no clip (nor a state to restore).
    const bool clipped = !bounds.contains(shaped.Ink.translated(origin));
    if (clipped) {
        FPainter.save();
        FPainter.setClipRect(bounds, Qt::IntersectClip);
    }
    for (const QGlyphRun& run : shaped.Runs) FPainter.drawGlyphRun(origin, run);
    if (clipped) FPainter.restore();
}

}  // namespace vcl::qt
