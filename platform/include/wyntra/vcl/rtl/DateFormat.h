// SPDX-License-Identifier: MIT
// Dates as text: written in a format, and read back from what people type.
//
// A format is written in the platform's letters, in either case: d and dd the day (dd with a
// leading zero), ddd and dddd the short and the long day name, m and mm the month, mmm and
// mmmm the short and the long month name, yy the year in two digits, yyyy in four. Text in
// single or double quotes, and every other character, stands for itself: "dd.mm.yyyy",
// "m/d/yyyy", "yyyy'年'm'月'd'日'". The locale's short form is FormatSettings().ShortDateFormat.
#pragma once

#include <string_view>
#include <vector>

#include "wyntra/vcl/CoreExport.h"
#include "wyntra/vcl/rtl/DateUtils.h"
#include "wyntra/vcl/rtl/Locale.h"

namespace vcl {

// A date in a format, with the names and digits of settings: FormatDate("dd.mm.yyyy", d)
// gives "16.12.2026". A date outside 0001-01-01 .. 9999-12-31 gives an empty text.
VCL_CORE_EXPORT String FormatDate(std::string_view format, TDateTime date,
                  const TFormatSettings& settings = FormatSettings());

// One piece of a format: a run of one field letter, or literal text.
struct TDateFormatPiece {
    char Letter = 0;        // 'd', 'm' or 'y', in lower case; 0 for literal text
    std::size_t Count = 0;  // how often the letter stands in the run
    String Literal;         // unquoted
};
// A format's pieces, in order; neighbouring literal texts make one piece.
VCL_CORE_EXPORT std::vector<TDateFormatPiece> SplitDateFormat(std::string_view format);
// The format of pieces: literal text quoted where it holds a field letter or a quote.
VCL_CORE_EXPORT String JoinDateFormat(const std::vector<TDateFormatPiece>& pieces);

// The format with a year of two digits written in four ("dd.mm.yy" -> "dd.mm.yyyy"), so that
// the text names the year that it shows.
VCL_CORE_EXPORT String FourDigitYears(std::string_view format);

// Reads a date as people type it in a locale whose order of day, month and year the format
// gives, and returns false for anything else (date untouched):
// - the numbers of day, month and year in the format's order, with or without leading zeros,
//   between any separators: punctuation, spaces, and characters such as 年 or the text a
//   format quotes ("16.12.2026", "16/12/26", "16-12-2026", "2026年12月16日");
// - a year first in three or four digits always reads as year, month, day: ISO 8601's
//   "2026-12-16" in every locale;
// - a month by its name, long or short, in any case ("16 Dez 2026", "Dec 16, 2026"); day
//   names are passed over;
// - a year in one or two digits is the one of that ending nearest today: from 50 years
//   before today's year to 49 after it;
// - day and month alone ("16.12") are in today's year; six or eight digits alone
//   ("161226", "16122026") are the fields in the format's order;
// - the locale's own digits (settings.Digits) and full-width digits read as the ASCII ones.
// Whatever FormatDate writes in a format with a four-digit year reads back as the same date.
VCL_CORE_EXPORT bool TryParseDate(std::string_view text, std::string_view format, TDateTime& date,
                  const TFormatSettings& settings = FormatSettings(), TDateTime today = Date());

}  // namespace vcl
