// SPDX-License-Identifier: MIT
#include "wyntra/vcl/rtl/Locale.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "widgetset/WidgetSet.h"

namespace vcl {

namespace {

std::optional<TFormatSettings> gSettings;

// The words for a week and for today in the languages the platform knows them in. Locale
// data (CLDR through the backend) has no such words.
struct TLocaleWords {
    std::string_view Language;
    const char* WeekNameFormat;
    const char* TodayName;
};

constexpr TLocaleWords KnownWords[] = {
    {"cs", "týden %d", "dnes"},          {"da", "uge %d", "i dag"},
    {"de", "Woche %d", "heute"},         {"en", "week %d", "today"},
    {"es", "semana %d", "hoy"},          {"fi", "viikko %d", "tänään"},
    {"fr", "semaine %d", "aujourd'hui"}, {"it", "settimana %d", "oggi"},
    {"nb", "uke %d", "i dag"},           {"nl", "week %d", "vandaag"},
    {"no", "uke %d", "i dag"},           {"pl", "tydzień %d", "dzisiaj"},
    {"pt", "semana %d", "hoje"},         {"ru", "неделя %d", "сегодня"},
    {"sv", "vecka %d", "i dag"},
};

// The words of a locale's language ("de_AT" -> German), English for any other.
const TLocaleWords& WordsFor(const String& bareName) {
    const std::string_view language = std::string_view(bareName).substr(0, bareName.find('_'));
    for (const TLocaleWords& words : KnownWords)
        if (words.Language == language) return words;
    return KnownWords[3];
}

TFormatSettings English() {
    TFormatSettings settings{
        {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
        {"January", "February", "March", "April", "May", "June", "July", "August", "September",
         "October", "November", "December"},
        {"S", "M", "T", "W", "T", "F", "S"},
        {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
        {},
        "week %d",
        "today",
    };
    return settings;
}

// "de_DE.UTF-8@euro" -> "de_DE": locale data knows neither the codeset nor the modifier.
String BareLocaleName(const String& name) {
    return name.substr(0, name.find_first_of(".@"));
}

String EnvironmentLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

}  // namespace

TFormatSettings FormatSettingsForLocale(const String& localeName) {
    const String bare = BareLocaleName(localeName);
    if (bare.empty() || bare == "C" || bare == "POSIX") return English();
    TFormatSettings settings = WidgetSet().LocaleNames(bare);
    settings.LocaleName = bare;
    const TLocaleWords& words = WordsFor(bare);
    settings.WeekNameFormat = words.WeekNameFormat;
    settings.TodayName = words.TodayName;
    return settings;
}

const TFormatSettings& FormatSettings() {
    if (!gSettings) LoadFormatSettingsFromEnvironment();
    return *gSettings;
}

void SetFormatSettings(const TFormatSettings& settings) {
    gSettings = settings;
}

void LoadFormatSettingsFromEnvironment() {
    gSettings = FormatSettingsForLocale(EnvironmentLocaleName());
}

String FormatLongDate(TDateTime date) {
    std::uint16_t year, month, day;
    DecodeDate(date, year, month, day);
    if (year < 1 || year > 9999) return {};
    return WidgetSet().FormatLongDate(year, month, day, FormatSettings().LocaleName);
}

void LoadFormatSettingsFromDefaultLocale() {
    const String chosen = WidgetSet().ChosenLocaleName();
    if (chosen.empty())
        LoadFormatSettingsFromEnvironment();
    else
        gSettings = FormatSettingsForLocale(chosen);
}

TDayOfWeek LocaleFirstDayOfWeek() {
    return FormatSettings().FirstDayOfWeek;
}

}  // namespace vcl
