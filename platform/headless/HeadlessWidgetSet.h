// SPDX-License-Identifier: MIT
// A widget set without a toolkit, for tests that need no real window: hosts that keep what
// they are told, a paint surface that records what a paint draws, no installed fonts, the
// built-in English as locale data, and a clock and a message loop that only a test moves.
// Pending paints run when messages are processed; timers tick when the clock is advanced.
// Text measures the same everywhere: each character (not byte) is half the font's pixel size
// wide, rounded up, and a line is the pixel size and a quarter high, rounded down.
#pragma once

#include <vector>

#include "wyntra/vcl/controls/Control.h"

namespace vcl::headless {

// One thing a paint drew, in the control's client coordinates.
struct TPaintOp {
    enum TKind { pkFill, pkLine, pkInvert, pkText, pkRectangle };
    TKind Kind;
    TRect Rect;  // a fill's or rectangle's area, a line's end points, a text's clip rectangle
    TColor Color = clNone;
    TPoint At;    // a text's top-left corner
    String Text;  // a text's characters
};

// What the control's last paint drew, in order.
const std::vector<TPaintOp>& LastPaint(const TControl* control);

// The screen that pop-ups are placed on: 1280 x 800 pixels from (0, 0) unless a test sets
// another.
TRect& Screen();

// Moves the widget set's clock on by the given milliseconds: each timer that comes due
// meanwhile ticks, as often as it comes due, in the order of their times.
void AdvanceClock(unsigned milliseconds);

}  // namespace vcl::headless
