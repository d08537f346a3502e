// SPDX-License-Identifier: MIT
#include "wyntra/vcl/graphics/Font.h"

#include <algorithm>
#include <cmath>

namespace vcl {

// The order of the names fixes each style's position in the set, and likewise each pitch's value.
const TEnumInfo FontStyleInfo{"TFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}};
const TEnumInfo FontPitchInfo{"TFontPitch", {"fpDefault", "fpVariable", "fpFixed"}};

// Pairs charset numbers with identifiers, so the Charset property can be read and written by name.
// Numbers not listed here have no name.
const TIdentMap& CharsetIdents() {
    static const TIdentMap map{{
        {0, "ANSI_CHARSET"},      {1, "DEFAULT_CHARSET"},    {2, "SYMBOL_CHARSET"},
        {77, "MAC_CHARSET"},      {128, "SHIFTJIS_CHARSET"}, {129, "HANGEUL_CHARSET"},
        {130, "JOHAB_CHARSET"},   {134, "GB2312_CHARSET"},   {136, "CHINESEBIG5_CHARSET"},
        {161, "GREEK_CHARSET"},   {162, "TURKISH_CHARSET"},  {163, "VIETNAMESE_CHARSET"},
        {177, "HEBREW_CHARSET"},  {178, "ARABIC_CHARSET"},   {186, "BALTIC_CHARSET"},
        {204, "RUSSIAN_CHARSET"}, {222, "THAI_CHARSET"},     {238, "EASTEUROPE_CHARSET"},
        {255, "OEM_CHARSET"},
    }};
    return map;
}

// Size is published but not stored, because Height carries the same value. Pitch is skipped when
// it equals fpDefault.
const TClassInfo& TFont::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TFont>("TFont")
            .Int("Charset", &TFont::Charset, &TFont::SetCharset)
            .Idents(CharsetIdents())
            .Color("Color", &TFont::Color, &TFont::SetColor)
            .Int("Height", &TFont::Height, &TFont::SetHeight)
            .Str("Name", &TFont::Name, &TFont::SetName)
            .Enum("Pitch", FontPitchInfo, &TFont::Pitch, &TFont::SetPitch)
            .Default(TFontPitch::fpDefault)
            .Int("Size", &TFont::Size, &TFont::SetSize)
            .Stored(false)
            .Set("Style", FontStyleInfo, &TFont::Style, &TFont::SetStyle)
            .Build();
    return info;
}

void TFont::Assign(const TPersistent* source) {
    if (auto* font = dynamic_cast<const TFont*>(source)) {
        // An equal source changes nothing and raises no OnChange.
        if (*this == *font) return;
        FName = font->FName;
        FHeight = font->FHeight;
        FColor = font->FColor;
        FStyle = font->FStyle;
        FCharset = font->FCharset;
        FPitch = font->FPitch;
        Changed();
        return;
    }
    TPersistent::Assign(source);
}

bool TFont::operator==(const TFont& o) const {
    return FName == o.FName && FHeight == o.FHeight && FColor == o.FColor && FStyle == o.FStyle &&
           FCharset == o.FCharset && FPitch == o.FPitch;
}

void TFont::Changed() {
    if (OnChange) OnChange(this);
}

void TFont::SetName(const String& name) {
    // An empty name is ignored, and the previous name stays.
    if (name.empty() || name == FName) return;
    FName = name;
    Changed();
}

void TFont::SetHeight(int height) {
    // Clamping happens before the comparison, so a value that equals the current height once
    // clamped raises no OnChange.
    height = std::clamp(height, -MaxHeight, MaxHeight);
    if (height == FHeight) return;
    FHeight = height;
    Changed();
}

int TFont::Size() const {
    // A negative height gives a positive size. At 96 pixels per inch, Height -16 gives -lround(-16
    // * 72 / 96) = 12.
    return -static_cast<int>(std::lround(double(FHeight) * 72 / ScreenPixelsPerInch));
}

void TFont::SetSize(int size) {
    // The inverse of Size(): Size 12 at 96 pixels per inch gives Height -16. Clamping the double
    // before lround keeps huge sizes within int range.
    const double height = -double(size) * ScreenPixelsPerInch / 72;
    SetHeight(static_cast<int>(std::lround(std::clamp<double>(height, -MaxHeight, MaxHeight))));
}

void TFont::SetColor(TColor color) {
    if (color == FColor) return;
    FColor = color;
    Changed();
}

void TFont::SetStyle(TFontStyles style) {
    // Intersecting with fsBold..fsStrikeOut drops any bits beyond the four known styles.
    style = style * TFontStyles::UpTo(TFontStyle::fsStrikeOut);
    if (style == FStyle) return;
    FStyle = style;
    Changed();
}

void TFont::SetCharset(TFontCharset charset) {
    if (charset == FCharset) return;
    FCharset = charset;
    Changed();
}

void TFont::SetPitch(TFontPitch pitch) {
    // A pitch outside fpDefault..fpFixed is ignored.
    if (pitch == FPitch || !InEnumRange(pitch, TFontPitch::fpFixed)) return;
    FPitch = pitch;
    Changed();
}

}  // namespace vcl
