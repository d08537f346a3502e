// SPDX-License-Identifier: MIT
#include "qt/QtConvert.h"

#include <QGuiApplication>
#include <QPalette>

#include "wyntra/qt/Conversions.h"

#include "qt/QtFontLookup.h"

namespace vcl::qt {

QRegion ToQRegion(const TRegion& region) {
    QRegion r;
    for (const TRect& rect : region.Rects()) r += ToQRect(rect);
    return r;
}

TRegion FromQRegion(const QRegion& region) {
    TRegion r;
    for (const QRect& rect : region) r.Add(FromQRect(rect));
    return r;
}

QColor ToQColor(TColor color) {
    return wyntra::toQColor(color, QGuiApplication::palette());
}

TColor FromQColor(const QColor& c) {
    return wyntra::toTColor(c);
}

QFont ToQFont(const TFont& font) {
    const TFontChoice choice = Fonts().Choose(font);
    QFont f(ToQString(choice.Family));
    // Fonts of the original platform are not on Linux machines; where none was measured to
    // stand in, Qt takes the closest installed family.
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(choice.PixelSize);
    TFontStyles style = font.Style();
    f.setBold(style.Contains(TFontStyle::fsBold));
    f.setItalic(style.Contains(TFontStyle::fsItalic));
    f.setUnderline(style.Contains(TFontStyle::fsUnderline));
    f.setStrikeOut(style.Contains(TFontStyle::fsStrikeOut));
    if (font.Pitch() == TFontPitch::fpFixed) f.setFixedPitch(true);
    return f;
}

}  // namespace vcl::qt
