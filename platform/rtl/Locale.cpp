// SPDX-License-Identifier: MIT
#include "wyntra/vcl/rtl/Locale.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "wyntra/vcl/rtl/LocaleData.h"

namespace vcl {

namespace {

// Empty until the first FormatSettings() or SetFormatSettings(). This lets FormatSettings tell a
// value that was never loaded from a loaded one. It also lets SetLocaleData drop a value that was
// only read from the environment, so the next read loads it again through the new data.
std::optional<TFormatSettings> gSettings;
// Whether gSettings came from the environment on first use rather than from the program.
bool gSettingsImplicit = false;

// The words of a calendar that locale data (CLDR through the backend) has none for, in the
// languages the platform knows them in: one row per language, English for any other.
struct TLocaleWords {
    // Compared exactly with the part of a locale name before the first '_', so case matters and
    // 'nb' and 'no' each need a row of their own.
    std::string_view Language;
    const char* WeekNameFormat;
    const char* TodayName;
    const char* PreviousMonth;
    const char* NextMonth;
    const char* PreviousYear;
    const char* NextYear;
    const char* ShowMonthView;
    const char* ShowYearView;
    const char* InPreviousMonth;
    const char* InNextMonth;
    const char* OutsideRange;
};

// clang-format off
constexpr TLocaleWords KnownWords[] = {
    {"cs", "týden %d", "dnes", "předchozí měsíc", "následující měsíc", "předchozí rok",
     "následující rok", "přepnout na zobrazení měsíce", "přepnout na zobrazení roku",
     "v předchozím měsíci", "v následujícím měsíci", "žádné datum, mimo rozsah kalendáře"},
    {"da", "uge %d", "i dag", "forrige måned", "næste måned", "forrige år", "næste år",
     "skift til månedsvisning", "skift til årsvisning", "i forrige måned", "i næste måned",
     "ingen dato, uden for kalenderens interval"},
    {"de", "Woche %d", "heute", "vorheriger Monat", "nächster Monat", "vorheriges Jahr",
     "nächstes Jahr", "zur Monatsansicht wechseln", "zur Jahresansicht wechseln",
     "im vorherigen Monat", "im nächsten Monat", "kein Datum, außerhalb des Kalenderbereichs"},
    {"en", "week %d", "today", "previous month", "next month", "previous year", "next year",
     "switch to the month view", "switch to the year view", "in the previous month",
     "in the next month", "no date, outside the calendar's range"},
    {"es", "semana %d", "hoy", "mes anterior", "mes siguiente", "año anterior", "año siguiente",
     "cambiar a la vista mensual", "cambiar a la vista anual", "en el mes anterior",
     "en el mes siguiente", "sin fecha, fuera del intervalo del calendario"},
    {"fi", "viikko %d", "tänään", "edellinen kuukausi", "seuraava kuukausi", "edellinen vuosi",
     "seuraava vuosi", "vaihda kuukausinäkymään", "vaihda vuosinäkymään", "edellisessä kuussa",
     "seuraavassa kuussa", "ei päivämäärää, kalenterin alueen ulkopuolella"},
    {"fr", "semaine %d", "aujourd'hui", "mois précédent", "mois suivant", "année précédente",
     "année suivante", "passer à la vue mensuelle", "passer à la vue annuelle",
     "dans le mois précédent", "dans le mois suivant",
     "aucune date, hors de la plage du calendrier"},
    {"it", "settimana %d", "oggi", "mese precedente", "mese successivo", "anno precedente",
     "anno successivo", "passa alla vista mensile", "passa alla vista annuale",
     "nel mese precedente", "nel mese successivo",
     "nessuna data, fuori dall'intervallo del calendario"},
    {"nb", "uke %d", "i dag", "forrige måned", "neste måned", "forrige år", "neste år",
     "bytt til månedsvisning", "bytt til årsvisning", "i forrige måned", "i neste måned",
     "ingen dato, utenfor kalenderens område"},
    {"nl", "week %d", "vandaag", "vorige maand", "volgende maand", "vorig jaar", "volgend jaar",
     "naar de maandweergave", "naar de jaarweergave", "in de vorige maand",
     "in de volgende maand", "geen datum, buiten het bereik van de kalender"},
    {"no", "uke %d", "i dag", "forrige måned", "neste måned", "forrige år", "neste år",
     "bytt til månedsvisning", "bytt til årsvisning", "i forrige måned", "i neste måned",
     "ingen dato, utenfor kalenderens område"},
    {"pl", "tydzień %d", "dzisiaj", "poprzedni miesiąc", "następny miesiąc", "poprzedni rok",
     "następny rok", "przełącz na widok miesiąca", "przełącz na widok roku",
     "w poprzednim miesiącu", "w następnym miesiącu", "brak daty, poza zakresem kalendarza"},
    {"pt", "semana %d", "hoje", "mês anterior", "próximo mês", "ano anterior", "próximo ano",
     "mudar para a vista mensal", "mudar para a vista anual", "no mês anterior",
     "no mês seguinte", "sem data, fora do intervalo do calendário"},
    {"ru", "неделя %d", "сегодня", "предыдущий месяц", "следующий месяц", "предыдущий год",
     "следующий год", "перейти к виду месяца", "перейти к виду года", "в предыдущем месяце",
     "в следующем месяце", "нет даты, вне диапазона календаря"},
    {"sv", "vecka %d", "i dag", "föregående månad", "nästa månad", "föregående år", "nästa år",
     "växla till månadsvyn", "växla till årsvyn", "i föregående månad", "i nästa månad",
     "inget datum, utanför kalenderns intervall"},
};
// clang-format on
constexpr const TLocaleWords& EnglishWords = KnownWords[3];
// EnglishWords is picked by position; this check stops a row inserted before 'en' from silently
// making another language the fallback.
static_assert(EnglishWords.Language == "en");

// The words of a locale's language ("de_AT" -> German), English for any other.
const TLocaleWords& WordsFor(const String& bareName) {
    // With no '_', find gives npos and substr keeps the whole name, so 'de_AT' and 'de' both give
    // 'de'. An empty name matches no row and falls to English.
    const std::string_view language = std::string_view(bareName).substr(0, bareName.find('_'));
    for (const TLocaleWords& words : KnownWords)
        if (words.Language == language) return words;
    return EnglishWords;
}

// Sets only the week pattern, today's name and the calendar words; the day and month names already
// in settings stay as they are.
void TakeWords(TFormatSettings& settings, const TLocaleWords& words) {
    settings.WeekNameFormat = words.WeekNameFormat;
    settings.TodayName = words.TodayName;
    // The nine words go in the field order of TLocaleWords; reordering either side would swap
    // words in CalendarWords without any complaint.
    settings.CalendarWords = {words.PreviousMonth,   words.NextMonth,     words.PreviousYear,
                              words.NextYear,        words.ShowMonthView, words.ShowYearView,
                              words.InPreviousMonth, words.InNextMonth,   words.OutsideRange};
}

// The fixed names of the C locale, with the English words. LocaleName and every field not set here
// keep the defaults of TFormatSettings.
TFormatSettings English() {
    TFormatSettings settings;
    settings.ShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    settings.ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    settings.LongMonthNames = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};
    settings.NarrowDayNames = {"S", "M", "T", "W", "T", "F", "S"};
    settings.LongDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                             "Thursday", "Friday", "Saturday"};
    TakeWords(settings, EnglishWords);
    return settings;
}

// "de_DE.UTF-8@euro" -> "de_DE": locale data knows neither the codeset nor the modifier.
String BareLocaleName(const String& name) {
    // With neither '.' nor '@' present, find_first_of gives npos and the name stays whole;
    // 'de_DE@euro' gives 'de_DE'.
    return name.substr(0, name.find_first_of(".@"));
}

String EnvironmentLocaleName() {
    // LC_ALL wins over LC_TIME, which wins over LANG, and a variable set to an empty string counts
    // as unset. With none set the result is empty, which FormatSettingsForLocale turns into
    // English.
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

class TEnglishLocaleData final : public TLocaleData {
public:
    // Gives the English names for any locale name; FormatSettingsForLocale still adds the words of
    // the name's language afterwards.
    TFormatSettings Names(const String&) override { return English(); }
    // As the C locale writes it: "Tuesday, 15 December 2026".
    String LongDate(int year, int month, int day, const String&) override {
        const TFormatSettings english = English();
        // EncodeDate throws EConvertError on an invalid date, but FormatLongDate passes only dates
        // that DecodeDate produced with years 1 to 9999. For 2026-12-15, DayOfWeek returns 3,
        // which picks LongDayNames[2], 'Tuesday'.
        const int dayOfWeek = DayOfWeek(EncodeDate(static_cast<std::uint16_t>(year),
                                                   static_cast<std::uint16_t>(month),
                                                   static_cast<std::uint16_t>(day)));
        String digits = IntToStr(year);
        // Pads the year to four digits: year 42 gives '0042'.
        if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
        return english.LongDayNames[std::size_t(dayOfWeek - 1)] + ", " + IntToStr(day) + " " +
               english.LongMonthNames[std::size_t(month - 1)] + " " + digits;
    }
    // Empty: this data chooses no locale, so LoadFormatSettingsFromDefaultLocale reads the
    // environment instead.
    String ChosenLocaleName() override { return {}; }
};

// Not owned by this file. SetLocaleData stores the built-in English object as nullptr too, so both
// ways of naming it compare equal.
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
    // Normalising first means that passing the English object while gData is nullptr counts as no
    // change and keeps the settings.
    if (data == &EnglishLocaleData()) data = nullptr;
    if (data == gData) return;
    gData = data;
    // Only settings loaded implicitly are dropped, so the next FormatSettings() reloads them
    // through the new data. Settings the program set, or loaded by an explicit call, are kept.
    if (gSettingsImplicit) gSettings.reset();
}

TFormatSettings FormatSettingsForLocale(const String& localeName) {
    const String bare = BareLocaleName(localeName);
    // Empty, 'C' and 'POSIX' skip the backend and give English() with LocaleName left at its
    // default.
    if (bare.empty() || bare == "C" || bare == "POSIX") return English();
    TFormatSettings settings = Data().Names(bare);
    settings.LocaleName = bare;
    // The words are chosen by language after the backend's names, so they replace whatever Names()
    // put in those fields.
    TakeWords(settings, WordsFor(bare));
    return settings;
}

const TFormatSettings& FormatSettings() {
    if (!gSettings) {
        // The order matters: LoadFormatSettingsFromEnvironment goes through SetFormatSettings,
        // which clears gSettingsImplicit, so the flag can only be set afterwards.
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

String IntToLocaleStr(std::int64_t value) {
    return IntToLocaleStr(value, FormatSettings());
}

String IntToLocaleStr(std::int64_t value, const TFormatSettings& settings) {
    // Digits holds the text of each digit 0 to 9. An empty first entry means the settings have
    // none, and plain ASCII digits are returned.
    const std::array<String, 10>& digits = settings.Digits;
    const String ascii = IntToStr(value);
    if (digits[0].empty()) return ascii;
    String text;
    // Only ASCII digits are replaced and the minus sign is kept: -12 gives '-' + Digits[1] +
    // Digits[2].
    for (char c : ascii)
        if (c >= '0' && c <= '9')
            text += digits[static_cast<std::size_t>(c - '0')];
        else
            text += c;
    return text;
}

String FormatLongDate(TDateTime date) {
    return FormatLongDate(date, FormatSettings());
}

String FormatLongDate(TDateTime date, const TFormatSettings& settings) {
    std::uint16_t year, month, day;
    DecodeDate(date, year, month, day);
    // DecodeDate yields 0, 0, 0 for NaN and for dates before 1 January 0001, and it yields years
    // past 9999 up to the last chrono year. All of these give an empty string.
    if (year < 1 || year > 9999) return {};
    return Data().LongDate(year, month, day, settings.LocaleName);
}

void LoadFormatSettingsFromDefaultLocale() {
    // An empty name means the data chooses no locale (the built-in English always returns empty),
    // so the environment decides.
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
