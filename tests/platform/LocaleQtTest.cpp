// SPDX-License-Identifier: MIT
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include "wyntra/vcl/rtl/Locale.h"

#include "platform/LocaleTestSupport.h"

using namespace vcl;
using namespace localetest;

TEST_F(LocaleTest, GermanNamesAreUtf8AndStartOnSunday) {
    const TFormatSettings s = FormatSettingsForLocale("de_DE.UTF-8");
    const String march = s.LongMonthNames[2];
    EXPECT_EQ(march, "M\xC3\xA4rz");
    EXPECT_EQ(CharLength(march), 4u);
    EXPECT_EQ(march.size(), 5u);
    EXPECT_EQ(s.LongMonthNames[0], "Januar");
    EXPECT_EQ(s.LongMonthNames[11], "Dezember");
    const std::array<String, 7> days = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    EXPECT_EQ(s.ShortDayNames, days);
    EXPECT_EQ(s.ShortMonthNames[0], "Jan");
}

TEST_F(LocaleTest, NarrowDayNames) {
    const std::array<String, 7> english = {"S", "M", "T", "W", "T", "F", "S"};
    EXPECT_EQ(FormatSettingsForLocale("C").NarrowDayNames, english);
    const std::array<String, 7> german = {"S", "M", "D", "M", "D", "F", "S"};
    EXPECT_EQ(FormatSettingsForLocale("de_DE.UTF-8").NarrowDayNames, german);
}

TEST_F(LocaleTest, CodesetAndModifierAreIgnored) {
    const TFormatSettings plain = FormatSettingsForLocale("de_DE");
    for (const char* name : {"de_DE.UTF-8", "de_DE@euro", "de_DE.ISO-8859-15@euro"})
        EXPECT_EQ(FormatSettingsForLocale(name).LongMonthNames, plain.LongMonthNames) << name;
}

// The calendar adds its own "." after an abbreviation.
TEST_F(LocaleTest, AbbreviationsCarryNoTrailingDot) {
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "nl_NL", "ru_RU"}) {
        const TFormatSettings s = FormatSettingsForLocale(name);
        for (const String& n : s.ShortMonthNames) {
            ASSERT_FALSE(n.empty()) << name;
            EXPECT_NE(n.back(), '.') << name << ": " << n;
        }
        for (const String& n : s.ShortDayNames) {
            ASSERT_FALSE(n.empty()) << name;
            EXPECT_NE(n.back(), '.') << name << ": " << n;
        }
    }
}

// Languages that inflect month names must show the nominative on their own.
TEST_F(LocaleTest, LongMonthNamesAreStandalone) {
    EXPECT_EQ(FormatSettingsForLocale("ru_RU.UTF-8").LongMonthNames[0],
              "\xD1\x8F\xD0\xBD\xD0\xB2\xD0\xB0\xD1\x80\xD1\x8C");  // январь, not января
}

TEST_F(LocaleTest, EnvironmentPrecedence) {
    const struct {
        const char *All, *Time, *Lang, *Expected;
    } cases[] = {
        {"de_DE.UTF-8", "C", "C", "M\xC3\xA4rz"},
        {"C", "de_DE.UTF-8", "de_DE.UTF-8", "March"},
        {"", "de_DE.UTF-8", "C", "M\xC3\xA4rz"},  // empty counts as unset
        {nullptr, nullptr, "de_DE.UTF-8", "M\xC3\xA4rz"},
        {nullptr, "POSIX", "de_DE.UTF-8", "March"},
        {nullptr, nullptr, nullptr, "March"},
    };
    for (const auto& c : cases) {
        SetEnvironment(c.All, c.Time, c.Lang);
        LoadFormatSettingsFromEnvironment();
        EXPECT_EQ(FormatSettings().LongMonthNames[2], c.Expected)
            << (c.All ? c.All : "-") << " / " << (c.Time ? c.Time : "-") << " / "
            << (c.Lang ? c.Lang : "-");
    }
}

// What assistive technology reads: long dates, full day names and the words for a week and
// for today, in the locale's language where the platform knows the words.
TEST_F(LocaleTest, LongDatesAndWordsFollowTheLocale) {
    const struct {
        const char *Locale, *LongDate, *Sunday, *Week, *Today;
    } cases[] = {
        {"C", "Tuesday, 15 December 2026", "Sunday", "week %d", "today"},
        {"en_US.UTF-8", "Tuesday, December 15, 2026", "Sunday", "week %d", "today"},
        {"de_DE.UTF-8", "Dienstag, 15. Dezember 2026", "Sonntag", "Woche %d", "heute"},
        {"de_AT", "Dienstag, 15. Dezember 2026", "Sonntag", "Woche %d", "heute"},
        {"fr_FR.UTF-8", "mardi 15 décembre 2026", "dimanche", "semaine %d", "aujourd'hui"},
        {"sv_SE", "tisdag 15 december 2026", "söndag", "vecka %d", "i dag"},
        {"ja_JP", "2026年12月15日火曜日", "日曜日", "week %d", "today"},  // words unknown: English
    };
    for (const auto& c : cases) {
        SetFormatSettings(FormatSettingsForLocale(c.Locale));
        EXPECT_EQ(FormatLongDate(EncodeDate(2026, 12, 15)), c.LongDate) << c.Locale;
        EXPECT_EQ(FormatSettings().LongDayNames[0], c.Sunday) << c.Locale;
        EXPECT_EQ(FormatSettings().WeekNameFormat, c.Week) << c.Locale;
        EXPECT_EQ(FormatSettings().TodayName, c.Today) << c.Locale;
    }
    // Only valid dates have a long form.
    EXPECT_EQ(FormatLongDate(EncodeDate(1, 1, 1) - 1), "");
}

// Numbers in the digits that Qt writes them in for the locale, without grouping; the
// calendar's words from the same row as the week's.
TEST_F(LocaleTest, DigitsAndTheCalendarsWords) {
    const struct {
        const char* Locale;
        const char* Year;
        const char* NextMonth;
    } cases[] = {
        {"C", "2026", "next month"},
        {"de_DE.UTF-8", "2026", "n\u00E4chster Monat"},
        {"ar_EG.UTF-8", "\u0662\u0660\u0662\u0666", "next month"},
        {"fa_IR", "\u06F2\u06F0\u06F2\u06F6", "next month"},
    };
    for (const auto& c : cases) {
        SetFormatSettings(FormatSettingsForLocale(c.Locale));
        EXPECT_EQ(IntToLocaleStr(2026), c.Year) << c.Locale;
        EXPECT_EQ(FormatSettings().CalendarWords.NextMonth, c.NextMonth) << c.Locale;
    }
}

TEST_F(LocaleTest, FirstDayOfTheWeek) {
    const struct {
        const char* Locale;
        TDayOfWeek Expected;
    } cases[] = {
        {"C", TDayOfWeek::Sunday},
        {"en_US.UTF-8", TDayOfWeek::Sunday},
        {"de_DE.UTF-8", TDayOfWeek::Monday},
        {"ar_EG.UTF-8", TDayOfWeek::Saturday},
    };
    for (const auto& c : cases) {
        SetFormatSettings(FormatSettingsForLocale(c.Locale));
        EXPECT_EQ(LocaleFirstDayOfWeek(), c.Expected) << c.Locale;
    }
}

// Qt announces a change of the locale at the application; the names follow at once: the
// locale the program chose, or again the user's when it goes back to that.
TEST_F(LocaleTest, ALocaleChangeThroughQtReadsTheNamesAgain) {
    SetEnvironment("C", nullptr, nullptr);
    auto announce = [] {
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    };
    QLocale::setDefault(QLocale("de_DE"));
    announce();
    EXPECT_EQ(FormatSettings().LongMonthNames[2], "M\xC3\xA4rz");
    EXPECT_EQ(LocaleFirstDayOfWeek(), TDayOfWeek::Monday);

    QLocale::setDefault(QLocale::system());
    announce();
    EXPECT_EQ(FormatSettings().LongMonthNames[2], "March");
    EXPECT_EQ(LocaleFirstDayOfWeek(), TDayOfWeek::Sunday);
}
