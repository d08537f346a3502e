// SPDX-License-Identifier: MIT
#include "wyntra/vcl/rtl/Locale.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "wyntra/vcl/rtl/LocaleData.h"

namespace vcl {

namespace {

std::optional<TFormatSettings> gSettings;
// Whether gSettings came from the environment on first use rather than from the program.
bool gSettingsImplicit = false;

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

class TEnglishLocaleData final : public TLocaleData {
public:
    TFormatSettings Names(const String&) override { return English(); }
    // As the C locale writes it: "Tuesday, 15 December 2026".
    String LongDate(int year, int month, int day, const String&) override {
        const TFormatSettings english = English();
        const int dayOfWeek = DayOfWeek(EncodeDate(static_cast<std::uint16_t>(year),
                                                   static_cast<std::uint16_t>(month),
                                                   static_cast<std::uint16_t>(day)));
        String digits = IntToStr(year);
        if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
        return english.LongDayNames[std::size_t(dayOfWeek - 1)] + ", " + IntToStr(day) + " " +
               english.LongMonthNames[std::size_t(month - 1)] + " " + digits;
    }
    String ChosenLocaleName() override { return {}; }
};

TLocaleData* gData = nullptr;  // nullptr: the built-in English

TLocaleData& Data() {
    return gData ? *gData : EnglishLocaleData();
}

}  // namespace

TLocaleData& EnglishLocaleData() {
    static TEnglishLocaleData data;
    return data;
}

void SetLocaleData(TLocaleData* data) {
    if (data == &EnglishLocaleData()) data = nullptr;
    if (data == gData) return;
    gData = data;
    if (gSettingsImplicit) gSettings.reset();
}

TFormatSettings FormatSettingsForLocale(const String& localeName) {
    const String bare = BareLocaleName(localeName);
    if (bare.empty() || bare == "C" || bare == "POSIX") return English();
    TFormatSettings settings = Data().Names(bare);
    settings.LocaleName = bare;
    const TLocaleWords& words = WordsFor(bare);
    settings.WeekNameFormat = words.WeekNameFormat;
    settings.TodayName = words.TodayName;
    return settings;
}

const TFormatSettings& FormatSettings() {
    if (!gSettings) {
        LoadFormatSettingsFromEnvironment();
        gSettingsImplicit = true;
    }
    return *gSettings;
}

void SetFormatSettings(const TFormatSettings& settings) {
    gSettings = settings;
    gSettingsImplicit = false;
}

void LoadFormatSettingsFromEnvironment() {
    SetFormatSettings(FormatSettingsForLocale(EnvironmentLocaleName()));
}

String FormatLongDate(TDateTime date) {
    return FormatLongDate(date, FormatSettings());
}

String FormatLongDate(TDateTime date, const TFormatSettings& settings) {
    std::uint16_t year, month, day;
    DecodeDate(date, year, month, day);
    if (year < 1 || year > 9999) return {};
    return Data().LongDate(year, month, day, settings.LocaleName);
}

void LoadFormatSettingsFromDefaultLocale() {
    const String chosen = Data().ChosenLocaleName();
    if (chosen.empty())
        LoadFormatSettingsFromEnvironment();
    else
        SetFormatSettings(FormatSettingsForLocale(chosen));
}

TDayOfWeek LocaleFirstDayOfWeek() {
    return FormatSettings().FirstDayOfWeek;
}

}  // namespace vcl
