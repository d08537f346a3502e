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

struct TDesignFont {
    const char* Family;
    int PixelSize;
    std::vector<TDesignText> Texts;
};

const std::vector<TDesignFont>& DesignFonts() {
    static const std::vector<TDesignFont> fonts{
        {"MS Sans Serif",
         11,
         {{"Caption during Yearview", 115}, {"Element:", 41}, {"Example:", 43}}},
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

}  // namespace

TFontChoice TFontLookup::Choose(const TFont& font) {
    const int height = font.Height();
    const int pixelSize = height < 0 ? -height : std::max(1, height * 4 / 5);
    auto [it, added] = FChosen.try_emplace({font.Name(), pixelSize});
    if (!added) return it->second;
    it->second = {font.Name(), pixelSize};
    if (Installed(font.Name())) return it->second;
    // The face and the largest pixel size, not above the one asked for, at which no design
    // text comes out wider than in the design font (its widths scaled to that size). Among
    // faces that fit at the same size, the one closest to the design widths wins.
    auto substitute = [&](const TDesignFont& design) {
        TFontChoice best;
        int bestWidth = -1;
        for (const char* face : SansFaces) {
            if (!Installed(face)) continue;
            for (int size = pixelSize; size > 0 && size >= best.PixelSize; --size) {
                int total = 0;
                bool fits = true;
                for (const TDesignText& t : design.Texts) {
                    const int width = TextWidth(face, size, t.Text);
                    fits = fits && width * design.PixelSize <= t.Width * pixelSize;
                    total += width;
                }
                if (!fits) continue;
                if (size > best.PixelSize || total > bestWidth) {
                    best = {face, size};
                    bestWidth = total;
                }
                break;
            }
        }
        return best;
    };
    for (const TDesignFont& design : DesignFonts())
        if (SameFamily(font.Name(), design.Family))
            if (TFontChoice found = substitute(design); found.PixelSize > 0) it->second = found;
    return it->second;
}

bool FontInstalled(const String& family) {
    return WidgetSet().FontLookup().Installed(family);
}

}  // namespace vcl
