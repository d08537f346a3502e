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

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle, std::uint8_t>;
enum class TFontPitch { fpDefault, fpVariable, fpFixed };
using TFontCharset = std::uint8_t;

inline constexpr TFontCharset ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SYMBOL_CHARSET = 2;

extern VCL_CORE_EXPORT const TEnumInfo FontStyleInfo;
extern VCL_CORE_EXPORT const TEnumInfo FontPitchInfo;
VCL_CORE_EXPORT const TIdentMap& CharsetIdents();

// Whether a font family is installed on this machine (case-insensitive), as the widget set
// knows its fonts.
VCL_EXPORT bool FontInstalled(const String& family);

class VCL_CORE_EXPORT TFont : public TPersistent {
    VCL_CLASS(TFont, TPersistent)

    static constexpr int ScreenPixelsPerInch = 96;
    // Heights are clamped to -MaxHeight..MaxHeight pixels, sizes to the points that make them
    // (-3072..3072): no screen needs more, and every conversion of the height stays in int.
    static constexpr int MaxHeight = 4096;

    TFont() = default;
    void Assign(const TPersistent* source) override;

    const String& Name() const { return FName; }
    void SetName(const String& name);
    // Height in pixels; negative for the character height, as form files carry it.
    int Height() const { return FHeight; }
    void SetHeight(int height);
    // Size in points, derived from Height at 96 pixels per inch.
    int Size() const;
    void SetSize(int size);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles style);
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset charset);
    TFontPitch Pitch() const { return FPitch; }
    void SetPitch(TFontPitch pitch);

    bool operator==(const TFont& other) const;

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
