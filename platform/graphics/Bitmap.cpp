// SPDX-License-Identifier: MIT
#include "wyntra/vcl/graphics/Bitmap.h"

#include <algorithm>

namespace vcl {

const TClassInfo& TBitmap::StaticClass() {
    static const TClassInfo info = TClassBuilder<TBitmap>("TBitmap").Build();
    return info;
}

TBitmap::TBitmap(int width, int height, TColor fill) {
    FWidth = std::max(0, width);
    FHeight = std::max(0, height);
    FPixels.assign(std::size_t(FWidth) * std::size_t(FHeight), fill);
}

void TBitmap::Assign(const TPersistent* source) {
    auto* bitmap = dynamic_cast<const TBitmap*>(source);
    if (!bitmap) {
        TPersistent::Assign(source);
        return;
    }
    if (*this == *bitmap) return;
    FWidth = bitmap->FWidth;
    FHeight = bitmap->FHeight;
    FPixels = bitmap->FPixels;
    FTransparentColor = bitmap->FTransparentColor;
    Changed();
}

void TBitmap::SetSize(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == FWidth && height == FHeight) return;
    std::vector<TColor> pixels(std::size_t(width) * std::size_t(height), clWhite);
    for (int y = 0; y < std::min(height, FHeight); ++y)
        for (int x = 0; x < std::min(width, FWidth); ++x)
            pixels[std::size_t(y) * width + x] = FPixels[std::size_t(y) * FWidth + x];
    FWidth = width;
    FHeight = height;
    FPixels = std::move(pixels);
    Changed();
}

TColor TBitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return clNone;
    return FPixels[std::size_t(y) * FWidth + x];
}

void TBitmap::SetPixel(int x, int y, TColor color) {
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return;
    TColor& pixel = FPixels[std::size_t(y) * FWidth + x];
    if (pixel == color) return;
    pixel = color;
    Changed();
}

void TBitmap::FillRect(const TRect& rect, TColor color) {
    TRect r = IntersectRect(rect, Rect(0, 0, FWidth, FHeight));
    if (r.IsEmpty()) return;
    for (int y = r.Top; y < r.Bottom; ++y)
        std::fill_n(FPixels.begin() + std::ptrdiff_t(y) * FWidth + r.Left, r.Width(), color);
    Changed();
}

TColor TBitmap::TransparentColor() const {
    if (FTransparentColor != clDefault) return FTransparentColor;
    return Empty() ? clNone : Pixel(0, FHeight - 1);
}

void TBitmap::SetTransparentColor(TColor color) {
    if (color == FTransparentColor) return;
    FTransparentColor = color;
    Changed();
}

bool TBitmap::operator==(const TBitmap& other) const {
    return FWidth == other.FWidth && FHeight == other.FHeight &&
           FTransparentColor == other.FTransparentColor && FPixels == other.FPixels;
}

void TBitmap::Changed() {
    if (OnChange) OnChange(this);
}

}  // namespace vcl
