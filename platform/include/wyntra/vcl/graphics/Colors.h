// SPDX-License-Identifier: MIT
// Colours: red in the lowest byte; a top byte of $80 names a system colour by its index.
#pragma once

#include <cstdint>

#include "wyntra/vcl/CoreExport.h"
#include "wyntra/vcl/rtl/SysUtils.h"

namespace vcl {

// A colour: red in the lowest byte, then green and blue ($00BBGGRR), or a system colour (0x80000000
// plus its index), which the backend maps to the desktop's palette, or clNone or clDefault.
using TColor = std::uint32_t;

// The colour of red, green and blue components.
inline constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}
// The platform's error colour: the background of a field that holds what is not a valid
// entry, light enough for the field's text to stay readable on it.
inline constexpr TColor clInvalidEntry = 0xD7D7FF;

// Whether the colour is one of the desktop's (clWindow and the others of that block).
inline constexpr bool IsSystemColor(TColor c) {
    return (c & 0xFF000000u) == 0x80000000u;
}

// The named colours of form files. clNone stands for no colour, clDefault for the control's own.
inline constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000,
                        clOlive = 0x008080, clNavy = 0x800000, clPurple = 0x800080,
                        clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0, clRed = 0x0000FF,
                        clLime = 0x00FF00, clYellow = 0x00FFFF, clBlue = 0xFF0000,
                        clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
                        clNone = 0x1FFFFFFF, clDefault = 0x20000000;

// The desktop's colours, by the part they paint; the backend takes them from the palette.
inline constexpr TColor clScrollBar = 0x80000000, clBackground = 0x80000001,
                        clActiveCaption = 0x80000002, clInactiveCaption = 0x80000003,
                        clMenu = 0x80000004, clWindow = 0x80000005, clWindowFrame = 0x80000006,
                        clMenuText = 0x80000007, clWindowText = 0x80000008,
                        clCaptionText = 0x80000009, clActiveBorder = 0x8000000A,
                        clInactiveBorder = 0x8000000B, clAppWorkSpace = 0x8000000C,
                        clHighlight = 0x8000000D, clHighlightText = 0x8000000E,
                        clBtnFace = 0x8000000F, clBtnShadow = 0x80000010, clGrayText = 0x80000011,
                        clBtnText = 0x80000012, clInactiveCaptionText = 0x80000013,
                        clBtnHighlight = 0x80000014, cl3DDkShadow = 0x80000015,
                        cl3DLight = 0x80000016, clInfoText = 0x80000017, clInfoBk = 0x80000018;

// "clRed" for a named colour, else "$00BF5F5F".
VCL_CORE_EXPORT String ColorToString(TColor color);
// A colour name or an integer text ($hex or decimal); raises EConvertError otherwise.
VCL_CORE_EXPORT TColor StringToColor(std::string_view text);

}  // namespace vcl
