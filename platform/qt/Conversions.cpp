// SPDX-License-Identifier: MIT
#include "wyntra/qt/Conversions.h"

#include <cmath>

#include "qt/QtConvert.h"

namespace wyntra {

namespace {

// The Julian day of serial 0, 30 December 1899.
constexpr qint64 SerialZero = 2415019;

QPalette::ColorRole SystemRole(unsigned index, QPalette::ColorGroup& group) {
    group = QPalette::Active;
    switch (index) {
        case 0x00:
            return QPalette::Mid;  // scroll bar
        case 0x01:
            return QPalette::Dark;  // desktop background
        case 0x02:
            return QPalette::Highlight;  // active caption
        case 0x03:
            return QPalette::Mid;  // inactive caption
        case 0x04:
            return QPalette::Window;  // menu
        case 0x05:
            return QPalette::Base;  // window
        case 0x06:
            return QPalette::Shadow;  // window frame
        case 0x07:
            return QPalette::WindowText;  // menu text
        case 0x08:
            return QPalette::Text;  // window text
        case 0x09:
            return QPalette::HighlightedText;  // caption text
        case 0x0A:
            return QPalette::Button;  // active border
        case 0x0B:
            return QPalette::Button;  // inactive border
        case 0x0C:
            return QPalette::Dark;  // application workspace
        case 0x0D:
            return QPalette::Highlight;
        case 0x0E:
            return QPalette::HighlightedText;
        case 0x0F:
            return QPalette::Button;  // button face
        case 0x10:
            return QPalette::Dark;  // button shadow
        case 0x11:
            group = QPalette::Disabled;
            return QPalette::Text;  // grey text
        case 0x12:
            return QPalette::ButtonText;
        case 0x13:
            group = QPalette::Disabled;
            return QPalette::WindowText;  // inactive caption text
        case 0x14:
            return QPalette::Light;  // button highlight
        case 0x15:
            return QPalette::Shadow;  // 3-D dark shadow
        case 0x16:
            return QPalette::Midlight;  // 3-D light
        case 0x17:
            return QPalette::ToolTipText;
        case 0x18:
            return QPalette::ToolTipBase;
        default:
            return QPalette::Window;
    }
}

}  // namespace

QDate toQDate(vcl::TDateTime serial) {
    // QDate holds Julian days in qint64, short of its two ends; a double holds every whole
    // number up to 2^53 exactly.
    constexpr double Limit = 9.0e15;
    if (!(std::fabs(serial) < Limit)) return {};
    return QDate::fromJulianDay(static_cast<qint64>(std::trunc(serial)) + SerialZero);
}

vcl::TDateTime toDateTime(QDate date) {
    if (!date.isValid()) return std::nan("");
    return static_cast<vcl::TDateTime>(date.toJulianDay() - SerialZero);
}

QColor toQColor(vcl::TColor color, const QPalette& palette) {
    if (vcl::IsSystemColor(color)) {
        QPalette::ColorGroup group;
        const QPalette::ColorRole role = SystemRole(color & 0xFF, group);
        return palette.color(group, role);
    }
    if (color == vcl::clNone || color == vcl::clDefault) return QColor(Qt::transparent);
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

vcl::TColor toTColor(const QColor& color) {
    if (!color.isValid() || color.alpha() == 0) return vcl::clNone;
    const QColor rgb = color.toRgb();
    return vcl::RGB(std::uint8_t(rgb.red()), std::uint8_t(rgb.green()), std::uint8_t(rgb.blue()));
}

vcl::String fromQtDateFormat(const QString& format) {
    return vcl::qt::FromQtDateFormat(format);
}

QString toQtDateFormat(const vcl::String& format) {
    return vcl::qt::ToQtDateFormat(format);
}

}  // namespace wyntra
