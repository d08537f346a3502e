// SPDX-License-Identifier: MIT
// Text shaping: a font made ready to set text in, with the measures of what it sets. A canvas
// measures through its face and draws the same face on a paint surface (PaintSurface.h).
#pragma once

#include <memory>

#include "wyntra/vcl/graphics/Font.h"

namespace vcl {

class TTextFace {
public:
    virtual ~TTextFace() = default;
    // The height of a line.
    virtual int Height() const = 0;
    virtual int TextWidth(const String& text) const = 0;
};

class TTextShaping {
public:
    virtual ~TTextShaping() = default;
    // The face text in font is set in: the family and the pixel size of the font look-up's
    // choice (FontLookup.h), the font's style and pitch. The colour plays no part.
    virtual std::unique_ptr<TTextFace> Face(const TFont& font) = 0;
};

}  // namespace vcl
