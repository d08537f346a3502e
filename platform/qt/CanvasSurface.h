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
};

}  // namespace vcl
