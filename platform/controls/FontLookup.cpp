// SPDX-License-Identifier: MIT
// The platform's choice of faces; the backend measures.
#include "widgetset/FontLookup.h"

#include <algorithm>
#include <vector>

#include "widgetset/WidgetSet.h"

namespace vcl {

namespace {

// Texts set in a font of the original platform, with the widths in pixels that auto-sized
// labels of forms laid out in it record.
struct TDesignText {
    const char* Text;
    int Width;
};

// An installed face whose widths for the design texts are known without loading it: each
// text's advance in font units, kerning included, and the units to the em. Qt sets these
// faces without horizontal hinting, so that a text at a pixel size comes out as wide as its
// advance scaled to that size, rounded, or one pixel narrower (each glyph's advance is cut to
// 1/64 pixel first).
struct TKnownFace {
    const char* Family;
    int UnitsPerEm;
    std::vector<int> Advances;  // one for each design text, in their order
};

struct TDesignFont {
    const char* Family;
    int PixelSize;
    std::vector<TDesignText> Texts;
    std::vector<TKnownFace> KnownFaces;
};

const std::vector<TDesignFont>& DesignFonts() {
    static const std::vector<TDesignFont> fonts{
        {"MS Sans Serif",
         11,
         {{"Caption during Yearview", 115}, {"Element:", 41}, {"Example:", 43}},
         {{"DejaVu Sans Condensed", 2048, {22346, 8250, 8615}},
          {"DejaVu Sans", 2048, {24869, 9169, 9575}}}},
    };
    return fonts;
}

// Installed faces that may stand in for a sans-serif design font, the most alike first.
constexpr const char* SansFaces[] = {"Liberation Sans", "Arimo",     "DejaVu Sans Condensed",
                                     "DejaVu Sans",     "Noto Sans", "FreeSans"};

bool SameFamily(const String& a, const String& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// The widths a known face gives a design text at a pixel size: its advance scaled and
// rounded, or one pixel less.
struct TWidthRange {
    int Min = 0, Max = 0;
};

TWidthRange KnownWidths(const TKnownFace& known, std::size_t text, int size) {
    const int rounded =
        (2 * known.Advances[text] * size + known.UnitsPerEm) / (2 * known.UnitsPerEm);
    return {rounded - 1, rounded};
}

const TKnownFace* FindKnown(const TDesignFont& design, const String& face) {
    for (const TKnownFace& known : design.KnownFaces)
        if (SameFamily(face, known.Family)) return &known;
    return nullptr;
}

// The face and the largest pixel size, not above the one asked for, at which no design text
// comes out wider than in the design font (its widths scaled to that size). Among faces that
// fit at the same size, the one closest to the design widths wins. A known face is measured
// only where its advances leave the answer open: a text whose range straddles its limit, or
// a tie between faces.
template <class Installed, class Measure>
TFontChoice Substitute(const TDesignFont& design, int pixelSize, bool useKnown, Installed installed,
                       Measure measure) {
    auto limit = [&](std::size_t i) { return design.Texts[i].Width * pixelSize; };
    // The texts' widths in a face at a size, measured where asked or where they must be.
    auto widths = [&](const char* face, int size, bool exact) {
        const TKnownFace* known = useKnown && !exact ? FindKnown(design, face) : nullptr;
        std::vector<TWidthRange> w;
        for (std::size_t i = 0; i < design.Texts.size(); ++i) {
            TWidthRange r = known ? KnownWidths(*known, i, size) : TWidthRange{};
            if (!known ||
                (r.Min * design.PixelSize <= limit(i) && r.Max * design.PixelSize > limit(i))) {
                const int m = measure(face, size, design.Texts[i].Text);
                r = {m, m};
            }
            w.push_back(r);
        }
        return w;
    };
    auto fits = [&](const std::vector<TWidthRange>& w) {
        for (std::size_t i = 0; i < w.size(); ++i)
            if (w[i].Max * design.PixelSize > limit(i)) return false;
        return true;
    };
    auto total = [](const std::vector<TWidthRange>& w) {
        int sum = 0;
        for (const TWidthRange& r : w) sum += r.Max;
        return sum;
    };
    TFontChoice best;
    for (const char* face : SansFaces) {
        if (!installed(face)) continue;
        for (int size = pixelSize; size > 0 && size >= best.PixelSize; --size) {
            const std::vector<TWidthRange> w = widths(face, size, false);
            if (!fits(w)) continue;
            if (size > best.PixelSize ||
                total(widths(face, size, true)) > total(widths(best.Family.c_str(), size, true)))
                best = {face, size};
            break;
        }
    }
    return best;
}

}  // namespace

TFontChoice TFontLookup::Choose(const TFont& font) {
    const int height = font.Height();
    const int pixelSize = height < 0 ? -height : std::max(1, height * 4 / 5);
    auto [it, added] = FChosen.try_emplace({font.Name(), pixelSize});
    if (!added) return it->second;
    it->second = {font.Name(), pixelSize};
    if (Installed(font.Name())) return it->second;
    auto installed = [this](const char* face) { return Installed(face); };
    auto measure = [this](const String& face, int size, const char* text) {
        return TextWidth(face, size, text);
    };
    for (const TDesignFont& design : DesignFonts()) {
        if (!SameFamily(font.Name(), design.Family)) continue;
        // Known faces spare loading the faces not chosen. The face chosen is measured (the
        // text drawn in it loads it anyway); where it does not come out as its advances say,
        // this machine sets text otherwise, and every face is measured from then on.
        TFontChoice found;
        if (!FKnownFacesFailed) {
            found = Substitute(design, pixelSize, true, installed, measure);
            if (const TKnownFace* known = FindKnown(design, found.Family))
                for (std::size_t i = 0; i < design.Texts.size(); ++i) {
                    const TWidthRange r = KnownWidths(*known, i, found.PixelSize);
                    const int w = measure(found.Family, found.PixelSize, design.Texts[i].Text);
                    FKnownFacesFailed = FKnownFacesFailed || w < r.Min || w > r.Max;
                }
        }
        if (FKnownFacesFailed) found = Substitute(design, pixelSize, false, installed, measure);
        if (found.PixelSize > 0) it->second = found;
    }
    return it->second;
}

bool FontInstalled(const String& family) {
    return WidgetSet().FontLookup().Installed(family);
}

}  // namespace vcl
