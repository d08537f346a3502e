// SPDX-License-Identifier: MIT
#include "wyntra/vcl/graphics/Colors.h"

#include <cstdio>

#include "wyntra/vcl/classes/Properties.h"

namespace vcl {

// A two-way table between colour values and their identifiers, built once on first use.
// ColorToString and StringToColor both consult it before falling back to numbers.
const TIdentMap& ColorIdents() {
    static const TIdentMap map{{
        {clBlack, "clBlack"},
        {clMaroon, "clMaroon"},
        {clGreen, "clGreen"},
        {clOlive, "clOlive"},
        {clNavy, "clNavy"},
        {clPurple, "clPurple"},
        {clTeal, "clTeal"},
        {clGray, "clGray"},
        {clSilver, "clSilver"},
        {clRed, "clRed"},
        {clLime, "clLime"},
        {clYellow, "clYellow"},
        {clBlue, "clBlue"},
        {clFuchsia, "clFuchsia"},
        {clAqua, "clAqua"},
        {clWhite, "clWhite"},
        {clNone, "clNone"},
        {clDefault, "clDefault"},
        {clScrollBar, "clScrollBar"},
        {clBackground, "clBackground"},
        {clActiveCaption, "clActiveCaption"},
        {clInactiveCaption, "clInactiveCaption"},
        {clMenu, "clMenu"},
        {clWindow, "clWindow"},
        {clWindowFrame, "clWindowFrame"},
        {clMenuText, "clMenuText"},
        {clWindowText, "clWindowText"},
        {clCaptionText, "clCaptionText"},
        {clActiveBorder, "clActiveBorder"},
        {clInactiveBorder, "clInactiveBorder"},
        {clAppWorkSpace, "clAppWorkSpace"},
        {clHighlight, "clHighlight"},
        {clHighlightText, "clHighlightText"},
        {clBtnFace, "clBtnFace"},
        {clBtnShadow, "clBtnShadow"},
        {clGrayText, "clGrayText"},
        {clBtnText, "clBtnText"},
        {clInactiveCaptionText, "clInactiveCaptionText"},
        {clBtnHighlight, "clBtnHighlight"},
        {cl3DDkShadow, "cl3DDkShadow"},
        {cl3DLight, "cl3DLight"},
        {clInfoText, "clInfoText"},
        {clInfoBk, "clInfoBk"},
    }};
    return map;
}

String ColorToString(TColor color) {
    // A known value gives its identifier, so clRed gives "clRed".
    if (const std::string* name = ColorIdents().NameOf(color)) return *name;
    char buf[16];
    // Any other value gives "$" and eight upper-case hex digits, so 0x00FF8000 gives "$00FF8000".
    // The 16-byte buffer holds those 9 characters and the terminator.
    std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(color));
    return buf;
}

TColor StringToColor(std::string_view text) {
    // Identifiers are matched before the text is parsed as a number by StrToInt.
    if (auto value = ColorIdents().ValueOf(text)) return static_cast<TColor>(*value);
    std::int64_t value = StrToInt(text);
    // Anything that fits 32 bits signed or unsigned passes, so both -1 and 4294967295 are
    // accepted. Any other value raises EConvertError.
    if (value < INT32_MIN || value > UINT32_MAX)
        throw EConvertError("'" + String(text) + "' ist kein gültiger Farbwert");
    return static_cast<TColor>(value);
}

}  // namespace vcl
