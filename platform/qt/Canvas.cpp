// SPDX-License-Identifier: MIT
#include "wyntra/vcl/graphics/Canvas.h"

#include <optional>

#include <QFontMetrics>
#include <QPainter>

#include "qt/CanvasSurface.h"
#include "qt/QtConvert.h"

namespace vcl {

using qt::ToQColor;
using qt::ToQRect;
using qt::ToQString;

struct TCanvasFontCache {
    TFont Font;
    QFont QtFont;
    std::optional<QFontMetrics> Metrics;

    static const TCanvasFontCache& For(const TCanvas& canvas) {
        TCanvasFontCache& c = *canvas.FFontCache;
        if (!c.Metrics || !(c.Font == canvas.FFont)) {
            c.Font.Assign(&canvas.FFont);
            c.QtFont = qt::ToQFont(canvas.FFont);
            c.Metrics.emplace(c.QtFont);
        }
        return c;
    }
};

TCanvas::TCanvas() : FFontCache(std::make_unique<TCanvasFontCache>()) {}
TCanvas::~TCanvas() = default;

int TCanvas::TextWidth(const String& text) const {
    return TCanvasFontCache::For(*this).Metrics->horizontalAdvance(ToQString(text));
}

int TCanvas::TextHeight(const String&) const {
    return TCanvasFontCache::For(*this).Metrics->height();
}

TRect TCanvas::ClipRect() const {
    return FSurface ? FSurface->Clip : TRect{};
}

void TCanvas::TextRect(const TRect& r, int x, int y, const String& text) {
    if (!FSurface) return;
    QPainter& p = FSurface->Painter;
    p.save();
    p.setClipRect(ToQRect(r), Qt::IntersectClip);
    if (FBrush.Style != TBrushStyle::bsClear) p.fillRect(ToQRect(r), ToQColor(FBrush.Color));
    const TCanvasFontCache& cache = TCanvasFontCache::For(*this);
    p.setFont(cache.QtFont);
    p.setPen(ToQColor(FFont.Color()));
    p.drawText(QPoint(x, y + cache.Metrics->ascent()), ToQString(text));
    p.restore();
}

void TCanvas::TextOut(int x, int y, const String& text) {
    TRect r = Bounds(x, y, TextWidth(text), TextHeight(text));
    TextRect(r, x, y, text);
    FPenPos = TPoint{r.Right, y};
}

void TCanvas::FillRect(const TRect& r) {
    if (!FSurface || FBrush.Style == TBrushStyle::bsClear) return;
    FSurface->Painter.fillRect(ToQRect(r), ToQColor(FBrush.Color));
}

void TCanvas::FrameRect(const TRect& r) {
    if (!FSurface || r.IsEmpty()) return;
    QPainter& p = FSurface->Painter;
    QColor c = ToQColor(FBrush.Color);
    p.fillRect(QRect(r.Left, r.Top, r.Width(), 1), c);
    p.fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), c);
    p.fillRect(QRect(r.Left, r.Top, 1, r.Height()), c);
    p.fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), c);
}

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

void TCanvas::Rectangle(const TRect& r) {
    if (!FSurface || r.IsEmpty()) return;
    QPainter& p = FSurface->Painter;
    if (FBrush.Style != TBrushStyle::bsClear) p.fillRect(ToQRect(r), ToQColor(FBrush.Color));
    if (FPen.Style == TPenStyle::psClear) return;
    p.save();
    p.setPen(ToQPen(FPen));
    p.setBrush(Qt::NoBrush);
    int w = std::max(1, FPen.Width);
    p.drawRect(QRectF(r.Left + w / 2.0, r.Top + w / 2.0, r.Width() - w, r.Height() - w));
    p.restore();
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
    QPainter& p = FSurface->Painter;
    p.save();
    p.setPen(ToQPen(FPen));
    if (from.Y == ey && FPen.Width <= 1)
        p.fillRect(QRect(std::min(from.X, ex), ey, std::abs(ex - from.X) + 1, 1),
                   ToQColor(FPen.Color));
    else if (from.X == ex && FPen.Width <= 1)
        p.fillRect(QRect(ex, std::min(from.Y, ey), 1, std::abs(ey - from.Y) + 1),
                   ToQColor(FPen.Color));
    else
        p.drawLine(QPoint(from.X, from.Y), QPoint(ex, ey));
    p.restore();
}

void TCanvas::DrawFocusRect(const TRect& r) {
    if (!FSurface || r.IsEmpty()) return;
    QPainter& p = FSurface->Painter;
    p.save();
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    auto dot = [&](int x, int y) {
        if (((x + y) & 1) == 0) p.fillRect(QRect(x, y, 1, 1), Qt::white);
    };
    for (int x = r.Left; x < r.Right; ++x) {
        dot(x, r.Top);
        if (r.Bottom - 1 > r.Top) dot(x, r.Bottom - 1);
    }
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
        dot(r.Left, y);
        if (r.Right - 1 > r.Left) dot(r.Right - 1, y);
    }
    p.restore();
}

}  // namespace vcl
