// SPDX-License-Identifier: MIT
#include "wyntra/vcl/graphics/Bitmap.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace vcl {

// Registers Data as the only published property, a binary one, so streaming a bitmap always goes
// through Data() and SetData().
const TClassInfo& TBitmap::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TBitmap>("TBitmap").Binary("Data", &TBitmap::Data, &TBitmap::SetData).Build();
    return info;
}

// Negative sizes become zero, so TBitmap(-5, 3) holds no pixels. Pixels are kept row by row from
// the top, at index y * FWidth + x.
TBitmap::TBitmap(int width, int height, TColor fill) {
    FWidth = std::max(0, width);
    FHeight = std::max(0, height);
    // Multiplying as size_t keeps large sizes from overflowing int before the vector is sized.
    FPixels.assign(std::size_t(FWidth) * std::size_t(FHeight), fill);
}

void TBitmap::Assign(const TPersistent* source) {
    auto* bitmap = dynamic_cast<const TBitmap*>(source);
    if (!bitmap) {
        TPersistent::Assign(source);
        return;
    }
    // An equal source changes nothing and raises no OnChange.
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
    // An unchanged size keeps the pixels and raises no OnChange.
    if (width == FWidth && height == FHeight) return;
    // Old pixels are kept where the old and new sizes overlap, and new pixels are white. Going
    // from 4 x 3 to 2 x 5 keeps the top-left 2 x 3 block and makes rows 3 and 4 white.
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
    // Reads outside the bitmap give clNone instead of failing.
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return clNone;
    return FPixels[std::size_t(y) * FWidth + x];
}

void TBitmap::SetPixel(int x, int y, TColor color) {
    // Writes outside the bitmap are dropped. Writing the colour a pixel already has raises no
    // OnChange.
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return;
    TColor& pixel = FPixels[std::size_t(y) * FWidth + x];
    if (pixel == color) return;
    pixel = color;
    Changed();
}

void TBitmap::FillRect(const TRect& rect, TColor color) {
    // Clipping to the bitmap first keeps the fill inside FPixels. A rect from (-2,-2) to (3,3)
    // fills only columns and rows 0..2, since Right and Bottom are exclusive.
    TRect r = IntersectRect(rect, Rect(0, 0, FWidth, FHeight));
    if (r.IsEmpty()) return;
    for (int y = r.Top; y < r.Bottom; ++y)
        std::fill_n(FPixels.begin() + std::ptrdiff_t(y) * FWidth + r.Left, r.Width(), color);
    // Raised after any non-empty fill, even when every pixel already had the colour.
    Changed();
}

TColor TBitmap::TransparentColor() const {
    // clDefault means no colour was set, so the bottom-left pixel serves instead. An empty bitmap
    // has no such pixel and gives clNone.
    if (FTransparentColor != clDefault) return FTransparentColor;
    return Empty() ? clNone : Pixel(0, FHeight - 1);
}

void TBitmap::SetTransparentColor(TColor color) {
    if (color == FTransparentColor) return;
    FTransparentColor = color;
    Changed();
}

// Assign uses this to skip needless copies. The transparent colour counts as well as the pixels.
bool TBitmap::operator==(const TBitmap& other) const {
    return FWidth == other.FWidth && FHeight == other.FHeight &&
           FTransparentColor == other.FTransparentColor && FPixels == other.FPixels;
}

namespace {

// Larger pictures are refused before anything is allocated for them.
constexpr std::int64_t MaxDataPixels = std::int64_t(1) << 26;

// Appends the low byte first.
void Put16(String& out, std::uint32_t v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

// Little-endian: Put32(0x12345678) appends 78 56 34 12.
void Put32(String& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Every parse failure in SetData goes through here, so each one surfaces as EInvalidGraphic.
[[noreturn]] void BadData(const String& detail) {
    throw EInvalidGraphic("Ungültige Bitmap-Daten: " + detail);
}

// Reads little-endian numbers of a byte range, refusing to read past its end.
class TBytes {
public:
    // Holds a view, not a copy, so the bytes it was made from must outlive it.
    explicit TBytes(std::string_view bytes) : FBytes(bytes) {}
    std::size_t Size() const { return FBytes.size(); }
    std::uint32_t U8(std::size_t at) const { return Byte(at); }
    // Each byte is bounds-checked on its own, so a U32 that starts two bytes before the end throws
    // instead of reading past it.
    std::uint32_t U16(std::size_t at) const { return Byte(at) | (Byte(at + 1) << 8); }
    std::uint32_t U32(std::size_t at) const { return U16(at) | (U16(at + 2) << 16); }

private:
    std::uint32_t Byte(std::size_t at) const {
        if (at >= FBytes.size()) BadData("zu kurz");
        return static_cast<unsigned char>(FBytes[at]);
    }
    std::string_view FBytes;
};

// A channel that a bit mask picks out of a pixel, scaled to 0..255.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask) {
    // A zero mask yields 0 and also keeps the shift loop below from running forever.
    if (mask == 0) return 0;
    int shift = 0;
    while (!(mask & (1u << shift))) ++shift;
    // The shift finds the mask's lowest set bit, and top is the field's full-scale value. Mask
    // 0x7C00 gives shift 10 and top 31, so a field value of 16 becomes 16 * 255 / 31 = 131.
    const std::uint64_t top = mask >> shift;
    return static_cast<std::uint32_t>(((pixel & mask) >> shift) * 255 / top);
}

}  // namespace

String TBitmap::Data() const {
    // An empty bitmap stores nothing, and SetData reads empty data back as an empty bitmap.
    if (Empty()) return {};
    // System colours and clNone have no RGB value to store; 32 bits keep their top byte.
    const bool special = std::any_of(FPixels.begin(), FPixels.end(),
                                     [](TColor c) { return (c & 0xFF000000u) != 0; });
    // The map is sorted by colour value, so palette indexes follow ascending colour order, not the
    // order in which colours first appear.
    std::map<TColor, std::uint32_t> palette;
    if (!special)
        for (TColor c : FPixels) {
            palette.emplace(c, 0);
            // Counting stops at 257 colours, because that count alone is enough to choose 24 bits.
            if (palette.size() > 256) break;
        }
    // For example, 3 distinct colours give 4 bits, 200 give 8 and 300 give 24. Any special pixel
    // forces 32 bits, whatever the count.
    const std::uint32_t bits = special                 ? 32
                               : palette.size() <= 2   ? 1
                               : palette.size() <= 16  ? 4
                               : palette.size() <= 256 ? 8
                                                       : 24;
    // Only the indexed depths keep a palette. At 24 and 32 bits the colours are stored directly,
    // and no palette follows the header.
    if (bits > 8) palette.clear();
    std::uint32_t index = 0;
    for (auto& entry : palette) entry.second = index++;

    // Each row is padded to a multiple of 4 bytes. Width 10 at 4 bits is 40 bits, giving 8 bytes;
    // width 3 at 24 bits is 9 bytes, giving 12.
    const std::uint32_t stride = (std::uint32_t(FWidth) * bits + 31) / 32 * 4;
    const std::uint32_t imageSize = stride * std::uint32_t(FHeight);
    // The 14-byte file header, the 40-byte info header and 4 bytes per palette entry come before
    // the pixels.
    const std::uint32_t offset = 14 + 40 + 4 * std::uint32_t(palette.size());
    String file;
    // File header: signature, total size, a reserved zero, and the pixel offset. It is followed by
    // the info header: size, width, height, one plane, depth, no compression, image size, zero
    // resolutions, colours used and a zero.
    file += "BM";
    Put32(file, offset + imageSize);
    Put32(file, 0);
    Put32(file, offset);
    Put32(file, 40);
    Put32(file, std::uint32_t(FWidth));
    Put32(file, std::uint32_t(FHeight));
    Put16(file, 1);
    Put16(file, bits);
    Put32(file, 0);  // uncompressed
    Put32(file, imageSize);
    Put32(file, 0);
    Put32(file, 0);
    Put32(file, std::uint32_t(palette.size()));
    Put32(file, 0);
    // Each entry writes bits 16..23 first, then 8..15, then 0..7. This matches SetData, which
    // builds RGB from bytes 2, 1 and 0 of an entry.
    for (const auto& [color, i] : palette) {
        file += char((color >> 16) & 0xFF);
        file += char((color >> 8) & 0xFF);
        file += char(color & 0xFF);
        file += char(0);
    }
    // Rows bottom-up, each padded to whole 32-bit words.
    for (int y = FHeight - 1; y >= 0; --y) {
        String row;
        std::uint32_t packed = 0, filled = 0;
        for (int x = 0; x < FWidth; ++x) {
            const TColor c = FPixels[std::size_t(y) * FWidth + x];
            if (bits <= 8) {
                // palette[c] always finds c, because at these depths every pixel's colour was
                // added above. Indexes pack most significant first, and since 1, 4 and 8 divide 8,
                // filled reaches exactly 8.
                packed = (packed << bits) | palette[c];
                filled += bits;
                if (filled == 8) {
                    row += char(packed);
                    packed = filled = 0;
                }
                continue;
            }
            // Uses the same byte order as the palette entries. At 32 bits the top byte is
            // appended, so special colours keep it.
            row += char((c >> 16) & 0xFF);
            row += char((c >> 8) & 0xFF);
            row += char(c & 0xFF);
            if (bits == 32) row += char(c >> 24);
        }
        // Leftover bits go to the high end of the last byte. At width 3 and 4 bits, the third
        // index becomes that byte's top four bits.
        if (filled > 0) row += char(packed << (8 - filled));
        // Pads the row with zeros to the stride.
        row.resize(stride, '\0');
        file += row;
    }
    String data;
    // The 4-byte length prefix is the first thing SetData reads.
    Put32(data, std::uint32_t(file.size()));
    return data + file;
}

void TBitmap::SetData(const String& data) {
    std::string_view rest = data;
    // Empty data clears the bitmap and its transparent colour. A bitmap that is already empty
    // raises no OnChange.
    if (rest.empty()) {
        if (Empty()) return;
        FWidth = FHeight = 0;
        FPixels.clear();
        FTransparentColor = clDefault;
        Changed();
        return;
    }
    // An optional 8-byte prefix, a byte 7 followed by the class name, is skipped, so data with or
    // without it is accepted.
    if (rest.starts_with("\x07TBitmap")) rest.remove_prefix(8);
    // Throws if fewer than 4 bytes remain. The length then bounds every later read, so bytes after
    // the file are ignored.
    const std::uint32_t length = TBytes(rest).U32(0);
    rest.remove_prefix(4);
    if (rest.size() < length) BadData("zu kurz");
    const TBytes file(rest.substr(0, length));
    // 0x4D42 is "BM" read little-endian, the signature Data() writes.
    if (file.U16(0) != 0x4D42) BadData("keine BMP-Datei");
    const std::uint32_t offset = file.U32(10);
    const std::uint32_t headerSize = file.U32(14);
    std::int64_t width, height;
    std::uint32_t bits, compression = 0, colorsUsed = 0;
    std::size_t paletteEntry = 4;
    // A 12-byte header has 16-bit fields (unsigned width, signed height) and three-byte palette
    // entries.
    if (headerSize == 12) {
        width = file.U16(18);
        height = std::int16_t(file.U16(20));
        bits = file.U16(24);
        paletteEntry = 3;
    } else if (headerSize >= 40) {
        width = std::int32_t(file.U32(18));
        height = std::int32_t(file.U32(22));
        bits = file.U16(28);
        compression = file.U32(30);
        colorsUsed = file.U32(46);
    } else {
        BadData("unbekannter Kopf");
    }
    // A negative height means rows are stored top to bottom, so -3 becomes a height of 3 with
    // topDown set.
    const bool topDown = height < 0;
    height = topDown ? -height : height;
    // The 64-bit product cannot overflow even at 2^31 x 2^31, and oversized pictures are refused
    // before any allocation.
    if (width <= 0 || height <= 0 || width * height > MaxDataPixels)
        BadData("Größe " + IntToStr(width) + " x " + IntToStr(height));
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        BadData(IntToStr(bits) + " Bit je Pixel");
    // Bit fields follow a 40-byte header and are part of a longer one.
    std::uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
    if (bits == 32) {
        masks[0] = 0xFF0000;
        masks[1] = 0x00FF00;
        masks[2] = 0x0000FF;
    }
    // Compression 3 reads the three masks right after a 40-byte header. Any other non-zero
    // compression, or 3 at another depth, is refused.
    if (compression == 3 && (bits == 16 || bits == 32)) {
        for (std::size_t i = 0; i < 3; ++i) masks[i] = file.U32(14 + 40 + 4 * i);
    } else if (compression != 0) {
        BadData("Kompression " + IntToStr(compression) + " wird nicht unterstützt");
    }
    std::vector<TColor> palette;
    if (bits <= 8) {
        // A zero colours-used value means the full 2^bits entries, for example 256 at 8 bits. A
        // declared count over 256 is refused.
        const std::uint32_t count = colorsUsed ? colorsUsed : 1u << bits;
        if (count > 256) BadData("Palette mit " + IntToStr(count) + " Farben");
        // The palette starts right after the info header, whatever the header's size.
        const std::size_t at = 14 + headerSize;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t entry = at + i * paletteEntry;
            palette.push_back(RGB(std::uint8_t(file.U8(entry + 2)),
                                  std::uint8_t(file.U8(entry + 1)), std::uint8_t(file.U8(entry))));
        }
    }
    const std::uint64_t stride = (std::uint64_t(width) * bits + 31) / 32 * 4;
    // The whole pixel area is checked once, in 64 bits so the sum cannot wrap, before the pixel
    // vector is allocated.
    if (offset + stride * std::uint64_t(height) > file.Size()) BadData("zu kurz");
    std::vector<TColor> pixels(std::size_t(width * height));
    for (std::int64_t row = 0; row < height; ++row) {
        // Bottom-up files store the bottom row first.
        const std::int64_t y = topDown ? row : height - 1 - row;
        const std::size_t at = offset + std::size_t(stride) * std::size_t(row);
        for (std::int64_t x = 0; x < width; ++x) {
            TColor color;
            if (bits <= 8) {
                // Indexes are packed most significant first. At 4 bits, x = 2 is the high nibble
                // of byte 1 and x = 3 is its low nibble.
                const std::size_t bit = std::size_t(x) * bits;
                const std::uint32_t byte = file.U8(at + bit / 8);
                const std::uint32_t i = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                // A colours-used count smaller than 2^bits can leave indexes with no colour, and
                // these throw.
                if (i >= palette.size()) BadData("Farbindex " + IntToStr(i) + " ohne Farbe");
                color = palette[i];
            } else if (bits == 24) {
                const std::size_t p = at + std::size_t(x) * 3;
                color = RGB(std::uint8_t(file.U8(p + 2)), std::uint8_t(file.U8(p + 1)),
                            std::uint8_t(file.U8(p)));
            } else {
                // Both 16 and 32 bits go through the masks, and Channel scales each channel to
                // 0..255.
                const std::uint32_t v = bits == 16 ? file.U16(at + std::size_t(x) * 2)
                                                   : file.U32(at + std::size_t(x) * 4);
                color = RGB(std::uint8_t(Channel(v, masks[0])), std::uint8_t(Channel(v, masks[1])),
                            std::uint8_t(Channel(v, masks[2])));
                // What Data() wrote of a system colour, clNone or clDefault.
                const std::uint32_t top = v >> 24;
                // Only uncompressed 32-bit data restores the top byte, and only for these three
                // values. Any other top byte is dropped.
                if (bits == 32 && compression == 0 && (top == 0x80 || top == 0x1F || top == 0x20))
                    color |= top << 24;
            }
            pixels[std::size_t(y * width + x)] = color;
        }
    }
    // The fields are replaced only after the whole picture has been read, so a throw leaves the
    // bitmap as it was.
    FWidth = int(width);
    FHeight = int(height);
    FPixels = std::move(pixels);
    // The data carries no transparent colour, so any explicit one is reset.
    FTransparentColor = clDefault;
    Changed();
}

// Each mutator calls this only after its state has actually changed.
void TBitmap::Changed() {
    if (OnChange) OnChange(this);
}

}  // namespace vcl
