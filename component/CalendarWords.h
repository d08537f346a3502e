// SPDX-License-Identifier: MIT
// The words the calendar says, in the language of the names it shows (the grid's
// LocaleSettings: the platform's vcl::FormatSettings unless a program gave it its own).
// Internal to the calendar.
#pragma once

#include "wyntra/vcl/rtl/Locale.h"

namespace wy {

// One of the calendar's words in the lists given; in English where a program's own lists
// leave it empty.
const vcl::String& CalendarWord(const vcl::TFormatSettings& names,
                                vcl::String vcl::TCalendarWords::*word);
// A week's name ("week 51", "Woche 51"), its number in the lists' digits.
vcl::String WeekName(int week, const vcl::TFormatSettings& names);
vcl::String TodayName(const vcl::TFormatSettings& names);

}  // namespace wy
