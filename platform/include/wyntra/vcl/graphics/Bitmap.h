// SPDX-License-Identifier: MIT
// Bitmaps: a grid of colours that programs draw pixel by pixel, without a backend.
#pragma once

#include <vector>

#include "wyntra/vcl/classes/Events.h"
#include "wyntra/vcl/classes/Persistent.h"
#include "wyntra/vcl/classes/Properties.h"
#include "wyntra/vcl/graphics/Colors.h"
#include "wyntra/vcl/graphics/Types.h"

namespace vcl {

class TBitmap : public TPersistent {
    VCL_CLASS(TBitmap, TPersistent)

    TBitmap() = default;
    TBitmap(int width, int height, TColor fill = clWhite);
    void Assign(const TPersistent* source) override;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool Empty() const { return FWidth == 0 || FHeight == 0; }
    // Keeps the pixels both sizes share; new ones are white. Negative sizes count as 0.
    void SetSize(int width, int height);

    // Pixels outside the bitmap read as clNone and are not written.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);
    void FillRect(const TRect& rect, TColor color);

    // The colour shown as see-through where the bitmap is drawn transparently: the bottom-left
    // pixel unless set. clDefault returns to that.
    TColor TransparentColor() const;
    void SetTransparentColor(TColor color);

    bool operator==(const TBitmap& other) const;

    TNotifyEvent OnChange;

private:
    void Changed();

    int FWidth = 0;
    int FHeight = 0;
    std::vector<TColor> FPixels;  // row by row
    TColor FTransparentColor = clDefault;
};

}  // namespace vcl
