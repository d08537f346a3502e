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

// Picture data that is not a bitmap the platform can read.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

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

    // The bitmap as form files hold it ("Glyph.Data = { ... }"): a BMP file after its length
    // in 4 bytes, least significant first; empty for an empty bitmap. The file holds 1, 4 or
    // 8 bits a pixel with a palette of the colours used, sorted, where at most 256 are used,
    // else 24; a bitmap holding system colours (or clNone) is written with 32 bits a pixel,
    // the fourth byte keeping the colour's top byte. SetData also takes the data with the
    // class name before it, as a picture holds it ("\x07TBitmap" first), reads
    // uncompressed BMP files of 1 to 32 bits a pixel (bit fields too), bottom-up or top-down,
    // and raises EInvalidGraphic for anything else. The transparent colour returns to the
    // bottom-left pixel's.
    String Data() const;
    void SetData(const String& data);

    TNotifyEvent OnChange;

private:
    void Changed();

    int FWidth = 0;
    int FHeight = 0;
    std::vector<TColor> FPixels;  // row by row
    TColor FTransparentColor = clDefault;
};

}  // namespace vcl
