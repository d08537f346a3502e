// SPDX-License-Identifier: MIT
#include "wyntra/vcl/rtl/Locale.h"

#include <cstdlib>
#include <optional>

#include "widgetset/WidgetSet.h"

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
    return WidgetSet().LocaleNames(bare);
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
