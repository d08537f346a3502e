// SPDX-License-Identifier: MIT
// The locale's names of days and months, as the calendar shows them, and the words and the
// long date form that assistive technology reads.
#pragma once

#include <array>

#include "wyntra/vcl/rtl/DateUtils.h"
#include "wyntra/vcl/rtl/SysUtils.h"

namespace vcl {

// The words a calendar says that locale data has none for, beside the week's name and today.
struct TCalendarWords {
    String PreviousMonth;    // "previous month": what a title-bar arrow does
    String NextMonth;        // "next month"
    String PreviousYear;     // "previous year"
    String NextYear;         // "next year"
    String ShowMonthView;    // "switch to the month view": what the title does
    String ShowYearView;     // "switch to the year view"
    String InPreviousMonth;  // "in the previous month": a day shown from the month before
    String InNextMonth;      // "in the next month"
    String OutsideRange;     // "no date, outside the calendar's range": a cell beyond the dates
};

struct TFormatSettings {
    std::array<String, 7> ShortDayNames;     // Sunday first
    std::array<String, 12> ShortMonthNames;  // January first
    std::array<String, 12> LongMonthNames;
    std::array<String, 7> NarrowDayNames;  // Sunday first; mostly one letter
    std::array<String, 7> LongDayNames;    // Sunday first
    // The locale the lists come from, as language and territory ("de_DE"); empty for the
    // built-in English. Dates in the long form follow it.
    String LocaleName;
    // The name of a calendar week, %d standing for its number ("week %d", "Woche %d"), and
    // the word for today, in the locale's language where the platform knows them, else in
    // English.
    String WeekNameFormat;
    String TodayName;
    // Sunday for the built-in English, as for the C locale.
    TDayOfWeek FirstDayOfWeek = TDayOfWeek::Sunday;
    // The calendar's other words, in the language of WeekNameFormat and TodayName. The words
    // for a week and for today and these come from one table, one row per language.
    TCalendarWords CalendarWords;
    // The locale's digits 0 to 9, in which numbers are shown ("\u0660" to "\u0669" under ar_EG);
    // empty for the ASCII digits.
    std::array<String, 10> Digits;
};

// The lists in force. Filled from the user's locale on first use (LC_ALL, else LC_TIME, else
// LANG; "C", "POSIX" or nothing gives English). Tests may replace them with SetFormatSettings.
const TFormatSettings& FormatSettings();
void SetFormatSettings(const TFormatSettings& settings);

// The lists of a named locale such as "de_DE.UTF-8"; "C" and "POSIX" give English.
TFormatSettings FormatSettingsForLocale(const String& localeName);

// Re-reads the user's locale from the environment.
void LoadFormatSettingsFromEnvironment();

// A whole number in the digits of the lists in force, without grouping: "2026", and under
// ar_EG "\u0662\u0660\u0662\u0666".
String IntToLocaleStr(std::int64_t value);
// The same in the digits of other lists (a control's own).
String IntToLocaleStr(std::int64_t value, const TFormatSettings& settings);

// A date in the long form of the locale of FormatSettings(): "Tuesday, 15 December 2026" in
// the built-in English, "Dienstag, 15. Dezember 2026" in de_DE.
String FormatLongDate(TDateTime date);
// The same in the locale of other lists (a control's own).
String FormatLongDate(TDateTime date, const TFormatSettings& settings);

// Reads the lists of the toolkit's default locale, as after a change of the locale while the
// program runs: the locale the application chose (in a Qt program QLocale::setDefault), else
// the user's, from the environment as at start.
void LoadFormatSettingsFromDefaultLocale();

// The first day of the week in the locale of the lists in force, for applications that want
// their calendars to start there (a calendar's own StartOfWeek does not follow it).
TDayOfWeek LocaleFirstDayOfWeek();

}  // namespace vcl
