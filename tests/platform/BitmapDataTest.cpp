// SPDX-License-Identifier: MIT
// A bitmap's data as form files hold it: a BMP file after its length.
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "wyntra/vcl/graphics/Bitmap.h"

using namespace vcl;

namespace {

// Appends the low bytes of value, least significant first, as BMP fields are stored. For example,
// 40 with 4 bytes gives 0x28, 0, 0, 0.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
}

// Describes a BMP to build. The defaults give a 2 x 2, 24-bit, uncompressed image with a 40-byte
// header and no pixels.
struct TBmp {
    int Width = 2;
    int Height = 2;  // negative: top-down
    int Bits = 24;
    std::uint32_t Compression = 0;
    std::uint32_t HeaderSize = 40;
    std::uint32_t ColorsUsed = 0;  // 0: every palette entry the bits allow
    std::string Palette;           // entries as the header size asks (3 or 4 bytes)
    std::string Masks;             // bit fields after a 40-byte header
    std::string Pixels;            // rows padded to 4 bytes
};

// A BMP file after its length, as TBitmap::Data has it.
std::string Data(const TBmp& bmp) {
    std::string header;
    Put(header, bmp.HeaderSize, 4);
    // A 12-byte header holds width, height, planes and bits in two bytes each. Larger headers use
    // four-byte sizes plus compression, image size and colour count, then are padded with zeros to
    // HeaderSize.
    if (bmp.HeaderSize == 12) {
        Put(header, std::uint32_t(bmp.Width), 2);
        Put(header, std::uint32_t(bmp.Height), 2);
        Put(header, 1, 2);
        Put(header, std::uint32_t(bmp.Bits), 2);
    } else {
        Put(header, std::uint32_t(bmp.Width), 4);
        Put(header, std::uint32_t(bmp.Height), 4);
        Put(header, 1, 2);
        Put(header, std::uint32_t(bmp.Bits), 2);
        Put(header, bmp.Compression, 4);
        Put(header, std::uint32_t(bmp.Pixels.size()), 4);
        Put(header, 0, 4);
        Put(header, 0, 4);
        Put(header, bmp.ColorsUsed, 4);
        Put(header, 0, 4);
        header.resize(bmp.HeaderSize, '\0');
    }
    // Masks and palette follow the header directly, so the pixel offset is the 14-byte file header
    // plus all of these.
    const std::string beforePixels = header + bmp.Masks + bmp.Palette;
    std::string file = "BM";
    // The file size comes first, then four reserved zero bytes, then the offset of the pixels.
    Put(file, std::uint32_t(14 + beforePixels.size() + bmp.Pixels.size()), 4);
    Put(file, 0, 4);
    Put(file, std::uint32_t(14 + beforePixels.size()), 4);
    file += beforePixels + bmp.Pixels;
    std::string data;
    // The data starts with the file's own length in four bytes.
    Put(data, std::uint32_t(file.size()), 4);
    return data + file;
}

int BitsPerPixel(const std::string& data) {
    // Skips the four-byte length; the bits-per-pixel field sits at offset 28 of the file (the
    // 14-byte file header plus 14 into the info header), and only its low byte is read.
    return static_cast<unsigned char>(data[4 + 28]);
}

TEST(BitmapDataTest, WritesTheFewestBitsThatKeepEveryColourAndReadsThemBack) {
    struct Case {
        int Colours;
        int Width;
        int Bits;
    };
    // Each case fills Colours distinct pixels, with the rest black, and expects the smallest depth
    // that holds them: up to 2 colours gives 1 bit, up to 16 gives 4, up to 256 gives 8, and more
    // gives 24. Odd widths give rows that need padding.
    for (const Case& c : {Case{1, 3, 1}, Case{2, 9, 1}, Case{5, 5, 4}, Case{16, 7, 4},
                          Case{17, 6, 8}, Case{256, 17, 8}, Case{257, 19, 24}}) {
        TBitmap bitmap(c.Width, 16, clBlack);
        // Pixel i gets a colour built from i, so the pixels set plus black make Colours colours in
        // all. With 257, i >> 8 keeps pixel 256 apart from pixel 0.
        for (int i = 1; i < c.Colours; ++i)
            bitmap.SetPixel(i % c.Width, i / c.Width,
                            RGB(std::uint8_t(i), std::uint8_t(i >> 8), 7));
        const std::string data = bitmap.Data();
        EXPECT_EQ(BitsPerPixel(data), c.Bits) << c.Colours;
        TBitmap copy;
        copy.SetData(data);
        EXPECT_TRUE(copy == bitmap) << c.Colours;
        // Writing the read-back copy again must reproduce the same bytes.
        EXPECT_EQ(copy.Data(), data);
    }
    // System colours and clNone keep their top byte in a fourth byte a pixel.
    TBitmap special(3, 1, clBtnFace);
    // clBtnFace and clNone need their top byte kept, which forces 32 bits even for three pixels.
    special.SetPixel(1, 0, clNone);
    special.SetPixel(2, 0, clRed);
    const std::string data = special.Data();
    EXPECT_EQ(BitsPerPixel(data), 32);
    TBitmap copy(1, 1);
    copy.SetData(data);
    EXPECT_TRUE(copy == special);

    // An empty bitmap writes empty data, and reading empty data empties a bitmap.
    EXPECT_EQ(TBitmap().Data(), "");
    copy.SetData("");
    EXPECT_TRUE(copy.Empty());
}

TEST(BitmapDataTest, ReadsTheLayoutsOtherProgramsWrite) {
    const TColor red = clRed, blue = clBlue, green = clLime, white = clWhite;
    TBitmap expected(2, 2);
    expected.SetPixel(0, 0, red);
    expected.SetPixel(1, 0, blue);
    expected.SetPixel(0, 1, green);
    expected.SetPixel(1, 1, white);

    // Each layout is built to read back as the same 2 x 2 picture: red and blue on top, green and
    // white below.
    TBmp topDown;  // 24 bits, rows top first
    topDown.Height = -2;
    topDown.Pixels = std::string("\x00\x00\xFF\xFF\x00\x00\x00\x00", 8) +
                     std::string("\x00\xFF\x00\xFF\xFF\xFF\x00\x00", 8);
    TBmp rgb555;  // 16 bits, bottom row first
    rgb555.Bits = 16;
    rgb555.Pixels = std::string("\xE0\x03\xFF\x7F", 4) + std::string("\x00\x7C\x1F\x00", 4);
    TBmp fields;  // 32 bits with bit fields: blue, green, red, alpha from the low byte up
    fields.Bits = 32;
    fields.Compression = 3;
    Put(fields.Masks, 0x0000FF00, 4);
    Put(fields.Masks, 0x00FF0000, 4);
    Put(fields.Masks, 0xFF000000, 4);
    fields.Pixels = std::string("\xFF\x00\xFF\x00\xFF\xFF\xFF\xFF", 8) +
                    std::string("\xFF\xFF\x00\x00\xFF\x00\x00\xFF", 8);
    TBmp core;  // the old 12-byte header, 3-byte palette entries, 4 bits
    core.HeaderSize = 12;
    core.Bits = 4;
    core.Palette = std::string("\x00\x00\xFF\xFF\x00\x00\x00\xFF\x00\xFF\xFF\xFF", 12);
    for (int i = 4; i < 16; ++i) core.Palette += std::string(3, '\0');
    core.Pixels = std::string("\x23\x00\x00\x00\x01\x00\x00\x00", 8);

    for (const TBmp* bmp : {&topDown, &rgb555, &fields, &core}) {
        TBitmap bitmap;
        bitmap.SetData(Data(*bmp));
        EXPECT_TRUE(bitmap == expected) << bmp->Bits;
    }
    // A picture's data names the graphic's class first.
    TBitmap picture;
    // The leading byte 7 is the length of "TBitmap", the class name that comes before the bitmap
    // data.
    picture.SetData("\x07TBitmap" + Data(topDown));
    EXPECT_TRUE(picture == expected);
}

TEST(BitmapDataTest, RefusesWhatIsNoBitmapItCanRead) {
    TBmp good;
    // 2 x 2 at 24 bits has 6-byte rows padded to 8, so 16 bytes of pixels; each bad case changes
    // one thing from this.
    good.Pixels = std::string(16, '\0');
    TBmp rle = good;
    rle.Bits = 8;
    rle.Compression = 1;
    TBmp twoBits = good;
    twoBits.Bits = 2;
    TBmp empty = good;
    empty.Width = 0;
    TBmp shortRows = good;
    // 12 bytes is less than the two padded rows need.
    shortRows.Pixels.resize(12);
    TBmp badIndex = good;
    badIndex.Bits = 1;
    // The palette has one entry while the pixels refer to index 1, as the expected message states.
    badIndex.ColorsUsed = 1;
    badIndex.Palette = std::string(4, '\0');
    badIndex.Pixels = std::string("\x40\0\0\0\0\0\0\0", 8);
    struct Case {
        std::string Data;
        const char* Message;
    };
    const Case cases[] = {
        {"\x05", "Ungültige Bitmap-Daten: zu kurz"},
        {Data(good).substr(0, 30), "Ungültige Bitmap-Daten: zu kurz"},
        {std::string("\x04\0\0\0GIF8", 8), "Ungültige Bitmap-Daten: keine BMP-Datei"},
        {Data(rle), "Ungültige Bitmap-Daten: Kompression 1 wird nicht unterstützt"},
        {Data(twoBits), "Ungültige Bitmap-Daten: 2 Bit je Pixel"},
        {Data(empty), "Ungültige Bitmap-Daten: Größe 0 x 2"},
        {Data(shortRows), "Ungültige Bitmap-Daten: zu kurz"},
        {Data(badIndex), "Ungültige Bitmap-Daten: Farbindex 1 ohne Farbe"},
    };
    // Every case must throw EInvalidGraphic with exactly its message, and the bitmap must keep its
    // red pixel, so a refused read leaves the bitmap as it was.
    for (const Case& c : cases) {
        TBitmap bitmap(1, 1, clRed);
        try {
            bitmap.SetData(c.Data);
            ADD_FAILURE() << c.Message;
        } catch (const EInvalidGraphic& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
        EXPECT_EQ(bitmap.Pixel(0, 0), clRed);
    }
}

}  // namespace
