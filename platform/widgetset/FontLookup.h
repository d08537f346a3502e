// SPDX-License-Identifier: MIT
// Font look-up: which installed face stands in for a font. The choice is the platform's: forms
// of the original platform name fonts that Linux machines lack, and a measured substitute
// keeps their auto-sized texts inside the widths they were laid out for. The backend knows
// which families are installed and measures text in them.
#pragma once

#include <map>
#include <utility>

#include "wyntra/vcl/graphics/Font.h"

namespace vcl {

// A family and a pixel size.
struct TFontChoice {
    String Family;
    int PixelSize = 0;
};

class TFontLookup {
public:
    virtual ~TFontLookup() = default;

    // What stands in for a font at its pixel size: the family itself where it is installed
    // or no design font of that name is known, else the measured substitute. Chosen once for
    // each name and size.
    TFontChoice Choose(const TFont& font);
    // Whether a family is installed (case-insensitive).
    virtual bool Installed(const String& family) = 0;

protected:
    // The advance of text in a family at a pixel size.
    virtual int TextWidth(const String& family, int pixelSize, const String& text) = 0;

private:
    std::map<std::pair<String, int>, TFontChoice> FChosen;
    // Whether a face of the table of known faces measured otherwise than its advances say.
    bool FKnownFacesFailed = false;
};

}  // namespace vcl
