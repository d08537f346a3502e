// SPDX-License-Identifier: MIT
// The words the calendar says, in the language of the locale's lists (vcl::FormatSettings).
// Internal to the calendar.
#pragma once

#include "wyntra/vcl/rtl/Locale.h"

namespace wy {

// One of the calendar's words in the lists in force; in English where a program's own lists
// leave it empty.
const vcl::String& CalendarWord(vcl::String vcl::TCalendarWords::*word);
// A week's name ("week 51", "Woche 51"), its number in the locale's digits.
vcl::String WeekName(int week);
vcl::String TodayName();

}  // namespace wy
