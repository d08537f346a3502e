// SPDX-License-Identifier: MIT
// Points, rectangles and regions in pixels. A rectangle's left and top edges are inside it,
// its right and bottom edges outside.
#pragma once

#include <algorithm>
#include <vector>

#include "wyntra/vcl/CoreExport.h"

namespace vcl {

// A point in pixels.
struct TPoint {
    int X = 0;                                       // from the left
    int Y = 0;                                       // from the top
    bool operator==(const TPoint&) const = default;  // the same point
};

// A rectangle in pixels; Right and Bottom lie just outside it.
struct VCL_CORE_EXPORT TRect {
    int Left = 0;    // the first column inside
    int Top = 0;     // the first row inside
    int Right = 0;   // the first column outside
    int Bottom = 0;  // the first row outside

    int Width() const { return Right - Left; }                       // Right - Left
    int Height() const { return Bottom - Top; }                      // Bottom - Top
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }  // no pixel inside
    // Whether the point lies inside.
    bool Contains(TPoint p) const {
        return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
    }
    // Whether the two share a pixel.
    bool Intersects(const TRect& r) const {
        return !IsEmpty() && !r.IsEmpty() && Left < r.Right && r.Left < Right && Top < r.Bottom &&
               r.Top < Bottom;
    }
    // Whether every pixel of r lies inside; an empty r always does.
    bool Contains(const TRect& r) const {
        return r.IsEmpty() ||
               (r.Left >= Left && r.Right <= Right && r.Top >= Top && r.Bottom <= Bottom);
    }
    bool operator==(const TRect&) const = default;  // the same rectangle
};

// A rectangle from its edges.
inline TRect Rect(int left, int top, int right, int bottom) {
    return TRect{left, top, right, bottom};
}
// A rectangle from its corner and size.
inline TRect Bounds(int left, int top, int width, int height) {
    return TRect{left, top, left + width, top + height};
}
// Grows (or, with negative amounts, shrinks) a rectangle on every side.
inline void InflateRect(TRect& r, int dx, int dy) {
    r.Left -= dx;
    r.Right += dx;
    r.Top -= dy;
    r.Bottom += dy;
}
// The pixels both hold; empty when they share none.
inline TRect IntersectRect(const TRect& a, const TRect& b) {
    TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
    return r.IsEmpty() ? TRect{} : r;
}
// The smallest rectangle holding both; an empty one adds nothing.
inline TRect UnionRect(const TRect& a, const TRect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

// A set of pixels kept as the rectangles that were added to it. Enough for the repaint
// bookkeeping of a control: few rectangles, tested for overlap with cells.
class VCL_CORE_EXPORT TRegion {
public:
    // Adds a rectangle's pixels; an empty one adds nothing.
    void Add(const TRect& r) {
        if (r.IsEmpty()) return;
        for (const TRect& have : FRects)
            if (have.Contains(r)) return;
        std::erase_if(FRects, [&](const TRect& have) { return r.Contains(have); });
        FRects.push_back(r);
    }
    // Empties the region.
    void Clear() { FRects.clear(); }
    // Whether the region holds no pixel.
    bool IsEmpty() const { return FRects.empty(); }
    // Whether the region shares a pixel with r.
    bool Intersects(const TRect& r) const {
        return std::any_of(FRects.begin(), FRects.end(),
                           [&](const TRect& have) { return have.Intersects(r); });
    }
    // The smallest rectangle holding the region.
    TRect Bounds() const {
        TRect b;
        for (const TRect& r : FRects) b = UnionRect(b, r);
        return b;
    }
    // The rectangles the region is made of.
    const std::vector<TRect>& Rects() const { return FRects; }

private:
    std::vector<TRect> FRects;
};

}  // namespace vcl
