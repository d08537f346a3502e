// SPDX-License-Identifier: MIT
// Font description shared by controls and canvases; tells its owner when it changes.
#pragma once

#include <cstdint>

#include "wyntra/vcl/CoreExport.h"
#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/classes/Events.h"
#include "wyntra/vcl/classes/Persistent.h"
#include "wyntra/vcl/classes/Properties.h"
#include "wyntra/vcl/classes/Set.h"
#include "wyntra/vcl/graphics/Colors.h"

namespace vcl {

// A font's styles.
enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
// A set of font styles.
using TFontStyles = TSet<TFontStyle, std::uint8_t>;
// Whether a font's characters share one width: the family's own, proportional or fixed.
enum class TFontPitch { fpDefault, fpVariable, fpFixed };
// A font's character set, as form files write it; the platform draws Unicode whatever it is.
using TFontCharset = std::uint8_t;

// The character sets form files name.
inline constexpr TFontCharset ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SYMBOL_CHARSET = 2;

// The names of TFontStyle's values, as form files write them.
extern VCL_CORE_EXPORT const TEnumInfo FontStyleInfo;
// The names of TFontPitch's values.
extern VCL_CORE_EXPORT const TEnumInfo FontPitchInfo;
// The names of the character sets (DEFAULT_CHARSET and the rest).
VCL_CORE_EXPORT const TIdentMap& CharsetIdents();

// Whether a font family is installed on this machine (case-insensitive), as the widget set
// knows its fonts.
VCL_EXPORT bool FontInstalled(const String& family);

// A font as controls hold it: family, height, colour, styles, character set and pitch; every change
// fires OnChange. The backend finds the nearest installed face.
class VCL_CORE_EXPORT TFont : public TPersistent {
    VCL_CLASS(TFont, TPersistent)

    // The resolution Size and Height convert at.
    static constexpr int ScreenPixelsPerInch = 96;
    // Heights are clamped to -MaxHeight..MaxHeight pixels, sizes to the points that make them
    // (-3072..3072): no screen needs more, and every conversion of the height stays in int.
    static constexpr int MaxHeight = 4096;

    TFont() = default;
    void Assign(const TPersistent* source) override;

    // The family name ("MS Sans Serif" by default; a family not installed maps to one that is).
    const String& Name() const { return FName; }
    void SetName(const String& name);
    // Height in pixels; negative for the character height, as form files carry it.
    int Height() const { return FHeight; }
    void SetHeight(int height);
    // Size in points, derived from Height at 96 pixels per inch.
    int Size() const;
    void SetSize(int size);
    // The text colour.
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    // Bold, italic, underline, strike-out.
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles style);
    // The character set, kept for form files.
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset charset);
    // The pitch asked for.
    TFontPitch Pitch() const { return FPitch; }
    void SetPitch(TFontPitch pitch);

    // Whether every attribute is the same.
    bool operator==(const TFont& other) const;

    // Fires after every change of an attribute.
    TNotifyEvent OnChange;

private:
    void Changed();

    String FName = "MS Sans Serif";
    int FHeight = -11;
    TColor FColor = clWindowText;
    TFontStyles FStyle;
    TFontCharset FCharset = DEFAULT_CHARSET;
    TFontPitch FPitch = TFontPitch::fpDefault;
};

}  // namespace vcl
