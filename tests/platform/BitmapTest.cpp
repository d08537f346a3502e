// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "wyntra/vcl/graphics/Bitmap.h"

using namespace vcl;

namespace {

// A 3 x 2 bitmap filled with red: its transparent colour is the bottom-left pixel until one is
// set, and setting clDefault goes back to that pixel.
TEST(BitmapTest, PixelsSizeAndTransparentColour) {
    TBitmap bitmap(3, 2, clRed);
    int changes = 0;
    bitmap.OnChange = [&](TObject*) { ++changes; };
    EXPECT_EQ(bitmap.TransparentColor(), clRed);  // bottom-left
    bitmap.SetPixel(0, 1, clBlue);
    EXPECT_EQ(bitmap.TransparentColor(), clBlue);
    bitmap.SetTransparentColor(clLime);
    EXPECT_EQ(bitmap.TransparentColor(), clLime);
    bitmap.SetTransparentColor(clDefault);
    EXPECT_EQ(bitmap.TransparentColor(), clBlue);

    // Each point lies just outside the 3 x 2 area, so the write has no effect and the read gives
    // clNone.
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, 2}, {0, -1}}) {
        bitmap.SetPixel(x, y, clLime);
        EXPECT_EQ(bitmap.Pixel(x, y), clNone);
    }
    bitmap.FillRect(Rect(2, -5, 10, 1), clYellow);  // clipped
    EXPECT_EQ(bitmap.Pixel(2, 0), clYellow);
    EXPECT_EQ(bitmap.Pixel(2, 1), clRed);

    // Shrinking the height and widening to 4 keeps the pixels that remain and fills the new column
    // white. The count of 5 is the blue pixel, the two transparent-colour settings, the fill and
    // this resize; the four writes outside the area add none.
    bitmap.SetSize(4, 1);
    EXPECT_EQ(bitmap.Pixel(2, 0), clYellow);
    EXPECT_EQ(bitmap.Pixel(3, 0), clWhite);
    EXPECT_EQ(bitmap.Pixel(0, 1), clNone);
    EXPECT_EQ(changes, 5);

    TBitmap copy;
    copy.Assign(&bitmap);
    EXPECT_TRUE(copy == bitmap);
    // A negative width leaves the bitmap empty, and an empty bitmap has no transparent colour.
    bitmap.SetSize(-3, 4);
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.TransparentColor(), clNone);
}

}  // namespace
