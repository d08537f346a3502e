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

const String& Shown(String TFormatSettings::*word) {
    const String& shown = FormatSettings().*word;
    return shown.empty() ? English().*word : shown;
}

}  // namespace

const String& CalendarWord(String TCalendarWords::*word) {
    const String& shown = FormatSettings().CalendarWords.*word;
    return shown.empty() ? English().CalendarWords.*word : shown;
}

String WeekName(int week) {
    const String& format = Shown(&TFormatSettings::WeekNameFormat);
    const std::size_t at = format.find("%d");
    if (at == String::npos) return format;
    return format.substr(0, at) + IntToLocaleStr(week) + format.substr(at + 2);
}

String TodayName() {
    return Shown(&TFormatSettings::TodayName);
}

}  // namespace wy
