// SPDX-License-Identifier: MIT
#include "wyntra/vcl/graphics/Canvas.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <optional>
#include <unordered_map>

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include "qt/CanvasSurface.h"
#include "qt/QtConvert.h"

namespace vcl {

using qt::ToQColor;
using qt::ToQRect;
using qt::ToQString;

namespace {

// Text shaped once: its glyphs with positions from the baseline origin, its advance as
// QFontMetrics rounds it, and the pixels its glyphs may touch (rounded out, plus one pixel
// of antialiasing) from the same origin. Drawn, the glyphs give the pixels drawText gives.
struct TShapedText {
    QList<QGlyphRun> Runs;
    int Width = 0;
    QRect Ink;
};

// The texts shaped last, for every canvas and font: the calendars of a window draw the same
// few dozen texts in one or two fonts, over and over. Bounded; the least recently used goes.
class TShapedTexts {
public:
    static TShapedTexts& Instance() {
        static TShapedTexts texts;
        return texts;
    }

    // Valid until the next call.
    const TShapedText& Get(const String& faceKey, const QFont& font, const String& text) {
        String key = faceKey;
        key += '\n';
        key += text;
        if (auto it = FIndex.find(key); it != FIndex.end()) {
            FOrder.splice(FOrder.begin(), FOrder, it->second);
            return it->second->second;
        }
        if (FIndex.size() == Capacity) {
            FIndex.erase(FOrder.back().first);
            FOrder.pop_back();
        }
        FOrder.emplace_front(key, Shape(font, ToQString(text)));
        FIndex.emplace(std::move(key), FOrder.begin());
        return FOrder.front().second;
    }

private:
    static constexpr std::size_t Capacity = 1024;

    static TShapedText Shape(const QFont& font, const QString& text) {
        TShapedText shaped;
        if (text.isEmpty()) return shaped;
        QTextLayout layout(text, font);
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        const qreal ascent = line.ascent();
        QRectF ink;
        for (QGlyphRun run : layout.glyphRuns()) {
            QList<QPointF> positions = run.positions();
            for (QPointF& p : positions) p.ry() -= ascent;
            run.setPositions(positions);
            ink |= run.boundingRect();
            shaped.Runs.push_back(std::move(run));
        }
        shaped.Width = qRound(line.horizontalAdvance());
        shaped.Ink = ink.toAlignedRect().adjusted(-1, -1, 1, 1);
        return shaped;
    }

    std::list<std::pair<String, TShapedText>> FOrder;  // most recent first
    std::unordered_map<String, std::list<std::pair<String, TShapedText>>::iterator> FIndex;
};

// Tabs and line breaks: drawText and a text layout place them differently, so such texts
// are measured and drawn as drawText does, without the shaped-text cache.
bool Plain(const String& text) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; }) &&
           text.find("\xE2\x80\xA8") == String::npos && text.find("\xE2\x80\xA9") == String::npos;
}

// What decides the glyphs; the colour does not.
bool SameFace(const TFont& a, const TFont& b) {
    return a.Name() == b.Name() && a.Height() == b.Height() && a.Style() == b.Style() &&
           a.Charset() == b.Charset() && a.Pitch() == b.Pitch();
}

}  // namespace

// ==== Whole device pixels ================================================================

namespace {

// Lines laid out from each edge of a line box: a cell's frame and the frame inside it (and
// above them the line between rows, which the row's top edge starts).
constexpr int EdgeLines = 2;

}  // namespace

TPixelSnap::TPixelSnap(const QTransform& toDevice) {
    auto whole = [](double v) { return v == std::round(v); };
    // Whole scales and offsets keep whole pixels whole; a rotated painter has no pixel rows.
    FExact =
        toDevice.type() > QTransform::TxScale || (whole(toDevice.m11()) && whole(toDevice.m22()) &&
                                                  whole(toDevice.dx()) && whole(toDevice.dy()));
    FX = {toDevice.m11(), toDevice.dx(), std::max(1, int(std::lround(toDevice.m11())))};
    FY = {toDevice.m22(), toDevice.dy(), std::max(1, int(std::lround(toDevice.m22())))};
}

// The first device pixel whose centre lies at or after v, as the painter fills.
int TPixelSnap::TAxis::Device(int v) const {
    return int(std::ceil(Scale * v + Offset - 0.5 - 1e-9));
}

int TPixelSnap::TAxis::Edge(int v, int lo, int hi) const {
    // A box too small for its lines from both edges keeps the plain scale.
    if (hi - lo >= 2 * EdgeLines + 2) {
        if (v >= lo && v - lo <= EdgeLines) return Device(lo) + (v - lo) * Line;
        if (v <= hi && hi - v <= EdgeLines) return Device(hi) - (hi - v) * Line;
    }
    return Device(v);
}

std::pair<int, int> TPixelSnap::TAxis::Span(int a, int b, int lo, int hi) const {
    const int start = Edge(a, lo, hi);
    return {start, b - a == 1 ? start + Line : Edge(b, lo, hi)};
}

QRectF TPixelSnap::Snapped(const TRect& r) const {
    if (r.IsEmpty()) return {};
    const auto [x0, x1] = FX.Span(r.Left, r.Right, FBox.Left, FBox.Right);
    const auto [y0, y1] = FY.Span(r.Top, r.Bottom, FBox.Top, FBox.Bottom);
    return QRectF(QPointF(FX.Logical(x0), FY.Logical(y0)), QPointF(FX.Logical(x1), FY.Logical(y1)));
}

namespace {

void Fill(TCanvasSurface& surface, const TRect& r, const QColor& color) {
    if (surface.Snap.Exact())
        surface.Painter.fillRect(ToQRect(r), color);
    else
        surface.Painter.fillRect(surface.Snap.Snapped(r), color);
}

}  // namespace

// ==== Canvas =============================================================================

struct TCanvasFontCache {
    TFont Font;
    QFont QtFont;
    String FaceKey;  // the font's part of the shaped-text cache's keys
    std::optional<QFontMetrics> Metrics;

    static const TCanvasFontCache& For(const TCanvas& canvas) {
        TCanvasFontCache& c = *canvas.FFontCache;
        if (!c.Metrics || !SameFace(c.Font, canvas.FFont)) {
            c.Font.Assign(&canvas.FFont);
            c.QtFont = qt::ToQFont(canvas.FFont);
            c.FaceKey = qt::FromQString(c.QtFont.key());
            c.Metrics.emplace(c.QtFont);
        }
        return c;
    }

    const TShapedText& Shaped(const String& text) const {
        return TShapedTexts::Instance().Get(FaceKey, QtFont, text);
    }
};

TCanvas::TCanvas() : FFontCache(std::make_unique<TCanvasFontCache>()) {}
TCanvas::~TCanvas() = default;

int TCanvas::TextWidth(const String& text) const {
    const TCanvasFontCache& cache = TCanvasFontCache::For(*this);
    if (!Plain(text)) return cache.Metrics->horizontalAdvance(ToQString(text));
    return cache.Shaped(text).Width;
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
    const QRect bounds = ToQRect(r);
    if (FBrush.Style != TBrushStyle::bsClear) Fill(*FSurface, r, ToQColor(FBrush.Color));
    if (text.empty()) return;
    const TCanvasFontCache& cache = TCanvasFontCache::For(*this);
    FSurface->SetPenColor(ToQColor(FFont.Color()));
    const QPoint origin(x, y + cache.Metrics->ascent());
    if (!Plain(text)) {
        p.save();
        p.setClipRect(bounds, Qt::IntersectClip);
        p.setFont(cache.QtFont);
        p.drawText(origin, ToQString(text));
        p.restore();
        return;
    }
    const TShapedText& shaped = cache.Shaped(text);
    // Most texts lie inside their rectangle, and then need no clip (nor a state to restore).
    const bool clip = !bounds.contains(shaped.Ink.translated(origin));
    if (clip) {
        p.save();
        p.setClipRect(bounds, Qt::IntersectClip);
    }
    for (const QGlyphRun& run : shaped.Runs) p.drawGlyphRun(origin, run);
    if (clip) p.restore();
}

void TCanvas::TextOut(int x, int y, const String& text) {
    TRect r = Bounds(x, y, TextWidth(text), TextHeight(text));
    TextRect(r, x, y, text);
    FPenPos = TPoint{r.Right, y};
}

void TCanvas::FillRect(const TRect& r) {
    if (!FSurface || FBrush.Style == TBrushStyle::bsClear) return;
    Fill(*FSurface, r, ToQColor(FBrush.Color));
}

void TCanvas::FrameRect(const TRect& r) {
    if (!FSurface || r.IsEmpty()) return;
    // The four sides in one call with the brush: one fill set-up instead of four.
    const TRect sides[4] = {
        Rect(r.Left, r.Top, r.Right, r.Top + 1), Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom),
        Rect(r.Left, r.Top, r.Left + 1, r.Bottom), Rect(r.Right - 1, r.Top, r.Right, r.Bottom)};
    FSurface->SetFillColor(ToQColor(FBrush.Color));
    const TPixelSnap& snap = FSurface->Snap;
    if (snap.Exact()) {
        const QRect exact[4] = {ToQRect(sides[0]), ToQRect(sides[1]), ToQRect(sides[2]),
                                ToQRect(sides[3])};
        FSurface->Painter.drawRects(exact, 4);
    } else {
        const QRectF snapped[4] = {snap.Snapped(sides[0]), snap.Snapped(sides[1]),
                                   snap.Snapped(sides[2]), snap.Snapped(sides[3])};
        FSurface->Painter.drawRects(snapped, 4);
    }
}

void TCanvas::SetLineBox(const TRect& box) {
    if (FSurface) FSurface->Snap.SetBox(box.IsEmpty() ? FSurface->Client : box);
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
        Fill(*FSurface, Rect(std::min(from.X, ex), ey, std::max(from.X, ex) + 1, ey + 1),
             ToQColor(FPen.Color));
    else if (from.X == ex && FPen.Width <= 1)
        Fill(*FSurface, Rect(ex, std::min(from.Y, ey), ex + 1, std::max(from.Y, ey) + 1),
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
        if (((x + y) & 1) == 0) Fill(*FSurface, Rect(x, y, x + 1, y + 1), Qt::white);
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
