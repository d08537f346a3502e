// SPDX-License-Identifier: MIT
// The words the calendar says.
#include "CalendarWords.h"

namespace wy {

using namespace vcl;

namespace {

// The run-time library's English, for the words a program's own lists leave empty.
const TFormatSettings& English() {
    static const TFormatSettings english = FormatSettingsForLocale("C");
    return english;
}

const String& Shown(const TFormatSettings& names, String TFormatSettings::*word) {
    const String& shown = names.*word;
    return shown.empty() ? English().*word : shown;
}

}  // namespace

const String& CalendarWord(const TFormatSettings& names, String TCalendarWords::*word) {
    const String& shown = names.CalendarWords.*word;
    return shown.empty() ? English().CalendarWords.*word : shown;
}

String WeekName(int week, const TFormatSettings& names) {
    const String& format = Shown(names, &TFormatSettings::WeekNameFormat);
    const std::size_t at = format.find("%d");
    if (at == String::npos) return format;
    return format.substr(0, at) + IntToLocaleStr(week, names) + format.substr(at + 2);
}

String TodayName(const TFormatSettings& names) {
    return Shown(names, &TFormatSettings::TodayName);
}

}  // namespace wy
