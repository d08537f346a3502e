// SPDX-License-Identifier: MIT
// The platform's dates and colours as Qt's, both ways.
//
//     QDate day = wyntra::toQDate(calendar->Date());
//     calendar->SetDate(wyntra::toDateTime(QDate(2027, 6, 15)));
//     QColor back = wyntra::toQColor(calendar->Colors()->BackColor(), widget->palette());
#pragma once

#include <QColor>
#include <QDate>
#include <QPalette>
#include <QString>

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/graphics/Colors.h"
#include "wyntra/vcl/rtl/DateUtils.h"

namespace wyntra {

// The day of a date serial (days since 1899-12-30; the time of day is dropped); an invalid
// QDate for NaN, infinity and serials beyond the days QDate holds.
VCL_EXPORT QDate toQDate(vcl::TDateTime serial);
// The serial of a day; NaN for an invalid QDate, which the calendar's setters ignore.
VCL_EXPORT vcl::TDateTime toDateTime(QDate date);

// A colour: the system colours (clWindow, clHighlight, ...) from the palette given, in its
// active group; clNone and clDefault are transparent.
VCL_EXPORT QColor toQColor(vcl::TColor color, const QPalette& palette);
// An opaque colour as a TColor; its alpha is dropped. clNone for an invalid or fully
// transparent colour.
VCL_EXPORT vcl::TColor toTColor(const QColor& color);

// A date format in Qt's letters (QDate::toString, "dd.MM.yy") as the platform's
// (wyntra/vcl/rtl/DateFormat.h, "dd.mm.yy"); Qt's other letters stand for themselves.
VCL_EXPORT vcl::String fromQtDateFormat(const QString& format);
// A date format of the platform's in Qt's letters ("dd.mm.yy" -> "dd.MM.yy").
VCL_EXPORT QString toQtDateFormat(const vcl::String& format);

}  // namespace wyntra
