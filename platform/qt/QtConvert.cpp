// SPDX-License-Identifier: MIT
#include "qt/QtConvert.h"

#include <algorithm>

#include <QGuiApplication>
#include <QPalette>

#include "wyntra/qt/Conversions.h"
#include "wyntra/vcl/rtl/DateFormat.h"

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

String FromQtDateFormat(const QString& format) {
    const String text = FromQString(format);
    std::vector<TDateFormatPiece> pieces;
    auto literal = [&pieces](std::string_view part) {
        if (pieces.empty() || pieces.back().Letter != 0) pieces.push_back({});
        pieces.back().Literal += part;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        std::size_t end = i + 1;
        if (c == '\'') {
            // Quoted text, in which two quotes stand for one.
            while (end < text.size()) {
                if (text[end] != '\'') {
                    literal(std::string_view(text).substr(end++, 1));
                } else if (end + 1 < text.size() && text[end + 1] == '\'') {
                    literal("'");
                    end += 2;
                } else {
                    break;
                }
            }
            if (end == i + 1 && end < text.size()) literal("'");  // '' outside quotes
            ++end;
        } else if (c == 'd' || c == 'M' || c == 'y') {
            while (end < text.size() && text[end] == c) ++end;
            pieces.push_back({c == 'M' ? 'm' : c, end - i, {}});
        } else {
            literal(std::string_view(text).substr(i, 1));
        }
        i = end;
    }
    return JoinDateFormat(pieces);
}

QString ToQtDateFormat(const String& format) {
    QString qt;
    for (const TDateFormatPiece& p : SplitDateFormat(format)) {
        if (p.Letter == 'y') {
            qt += QString(p.Count <= 2 ? 2 : 4, QLatin1Char('y'));
        } else if (p.Letter != 0) {
            qt += QString(static_cast<qsizetype>(std::min<std::size_t>(p.Count, 4)),
                          QLatin1Char(p.Letter == 'm' ? 'M' : 'd'));
        } else {
            // Qt reads many letters as fields: literal text goes in quotes.
            QString text = ToQString(p.Literal);
            const bool letters = std::any_of(text.begin(), text.end(), [](QChar ch) {
                return ch.isLetter() && ch.unicode() < 0x80;
            });
            if (!letters && !text.contains(QLatin1Char('\''))) {
                qt += text;
                continue;
            }
            text.replace(QLatin1String("'"), QLatin1String("''"));
            qt += QLatin1Char('\'') + text + QLatin1Char('\'');
        }
    }
    return qt;
}

}  // namespace vcl::qt
