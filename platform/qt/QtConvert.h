// SPDX-License-Identifier: MIT
// Conversions between the platform's values and Qt's. Backend-internal.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QRegion>
#include <QString>
#include <Qt>

#include "wyntra/vcl/controls/Control.h"

namespace vcl::qt {

inline QString ToQString(const String& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline String FromQString(const QString& s) {
    return s.toStdString();
}
inline QRect ToQRect(const TRect& r) {
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}
inline TRect FromQRect(const QRect& r) {
    return Bounds(r.x(), r.y(), r.width(), r.height());
}
QRegion ToQRegion(const TRegion& region);
TRegion FromQRegion(const QRegion& region);

// System colours come from the application palette.
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);
// The face the font look-up chose for a font, in the font's style.
QFont ToQFont(const TFont& font);

// A date format in Qt's letters (QLocale::dateFormat, "dd.MM.yy") in the platform's
// (rtl/DateFormat.h, "dd.mm.yy"), and back. Qt's other letters stand for themselves.
String FromQtDateFormat(const QString& format);
QString ToQtDateFormat(const String& format);

}  // namespace vcl::qt
