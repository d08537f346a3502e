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
QFont ToQFont(const TFont& font);

TShiftState ShiftFrom(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
TMouseButton ButtonFrom(Qt::MouseButton button);
// The platform's virtual key code of a Qt key; 0 when it has none.
std::uint16_t VirtualKeyFrom(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace vcl::qt
