// SPDX-License-Identifier: MIT
// What a canvas draws on during one paint. Backend-internal.
#pragma once

#include <QPainter>

#include "wyntra/vcl/graphics/Types.h"

namespace vcl {

class TCanvasSurface {
public:
    TCanvasSurface(QPainter& painter, const TRect& clip) : Painter(painter), Clip(clip) {}
    QPainter& Painter;
    TRect Clip;

    // Text draws with the painter's pen, frames fill with its brush and no pen. The canvas
    // leaves them set from draw to draw (everything else it draws saves and restores the
    // painter's state), so each changes only when its colour does.
    void SetPenColor(const QColor& color) {
        if (FPenKnown && FPen == color) return;
        Painter.setPen(color);
        FPen = color;
        FPenKnown = true;
    }
    void SetFillColor(const QColor& color) {
        if (!FPenKnown || FPen.isValid()) {
            Painter.setPen(Qt::NoPen);
            FPen = QColor();
            FPenKnown = true;
        }
        if (FBrushKnown && FBrush == color) return;
        Painter.setBrush(color);
        FBrush = color;
        FBrushKnown = true;
    }

private:
    QColor FPen;  // invalid: no pen
    QColor FBrush;
    bool FPenKnown = false;
    bool FBrushKnown = false;
};

}  // namespace vcl
