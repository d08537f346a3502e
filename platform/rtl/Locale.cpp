#include "wyntra/vcl/rtl/Locale.h"

#include <cstdlib>
#include <optional>

#include <QLocale>
#include <QString>

namespace vcl {

namespace {

std::optional<TFormatSettings> gSettings;

TFormatSettings English() {
    return {
        {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
        {"January", "February", "March", "April", "May", "June", "July", "August", "September",
         "October", "November", "December"},
        {"S", "M", "T", "W", "T", "F", "S"},
    };
}

// The calendar appends its own "." to abbreviations; CLDR often already ends them with one.
String Abbreviation(const QString& name) {
    String text = name.toStdString();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// "de_DE.UTF-8@euro" -> "de_DE": QLocale knows neither the codeset nor the modifier.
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

    // Stand-alone forms: the names appear on their own (headings, titles), and languages that
    // inflect month names use the nominative there.
    const QLocale locale(QString::fromStdString(bare));
    TFormatSettings settings;
    for (int day = 0; day < 7; ++day) {
        // QLocale counts Monday as 1 and Sunday as 7; the lists start on Sunday.
        const int qtDay = day == 0 ? 7 : day;
        settings.ShortDayNames[day] =
            Abbreviation(locale.standaloneDayName(qtDay, QLocale::ShortFormat));
        settings.NarrowDayNames[day] =
            locale.standaloneDayName(qtDay, QLocale::NarrowFormat).toStdString();
    }
    for (int month = 1; month <= 12; ++month) {
        settings.ShortMonthNames[month - 1] =
            Abbreviation(locale.standaloneMonthName(month, QLocale::ShortFormat));
        settings.LongMonthNames[month - 1] =
            locale.standaloneMonthName(month, QLocale::LongFormat).toStdString();
    }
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

}  // namespace vcl
