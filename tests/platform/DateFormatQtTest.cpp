// SPDX-License-Identifier: MIT
// Dates as the locales write them and as people type them there, with Qt's locale data.
#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include "wyntra/vcl/rtl/DateFormat.h"

#include "qt/QtConvert.h"

using namespace vcl;

namespace {

const TDateTime Today = EncodeDate(2026, 12, 16);
constexpr double NoDate = -1;

TDateTime Parsed(std::string_view text, const TFormatSettings& settings) {
    TDateTime date = NoDate;
    if (!TryParseDate(text, FourDigitYears(settings.ShortDateFormat), date, settings, Today))
        return NoDate;
    return date;
}

}  // namespace

TEST(DateFormatQtTest, ShortFormatsComeFromTheLocale) {
    EXPECT_EQ(FormatSettingsForLocale("de_DE").ShortDateFormat, "dd.mm.yy");
    EXPECT_EQ(FormatSettingsForLocale("en_US").ShortDateFormat, "m/d/yy");
    EXPECT_EQ(FormatSettingsForLocale("ja_JP").ShortDateFormat, "yyyy/mm/dd");
    EXPECT_EQ(FormatSettingsForLocale("C").ShortDateFormat, "d mmm yyyy");
}

// What people type in each locale, with the date it gives or none (the field shows it
// invalid). Today is 2026-12-16; two-digit years lie from 1976 to 2075.
TEST(DateFormatQtTest, TypedDatesPerLocale) {
    const struct {
        const char* Locale;
        const char* Typed;
        int Year, Month, Day;  // 0: no date
    } rows[] = {
        {"de_DE", "16.12.2026", 2026, 12, 16},
        {"de_DE", "16.12.26", 2026, 12, 16},
        {"de_DE", "1.2.26", 2026, 2, 1},
        {"de_DE", "01.02.1926", 1926, 2, 1},
        {"de_DE", "16.12.76", 1976, 12, 16},
        {"de_DE", "16.12.75", 2075, 12, 16},
        {"de_DE", "16.12.", 2026, 12, 16},
        {"de_DE", "16122026", 2026, 12, 16},
        {"de_DE", "16. Dezember 2026", 2026, 12, 16},
        {"de_DE", "16 Dez 2026", 2026, 12, 16},
        {"de_DE", "Mi., 16.12.2026", 2026, 12, 16},
        {"de_DE", "31.02.2026", 0, 0, 0},
        {"de_DE", "12/31/2026", 0, 0, 0},
        {"de_DE", "morgen", 0, 0, 0},
        {"en_US", "12/16/2026", 2026, 12, 16},
        {"en_US", "12/16/26", 2026, 12, 16},
        {"en_US", "1/2/26", 2026, 1, 2},
        {"en_US", "12-16-2026", 2026, 12, 16},
        {"en_US", "Dec 16, 2026", 2026, 12, 16},
        {"en_US", "December 16 2026", 2026, 12, 16},
        {"en_US", "16/12/2026", 0, 0, 0},
        {"en_GB", "16/12/2026", 2026, 12, 16},
        {"en_GB", "1/2/26", 2026, 2, 1},
        {"en_GB", "16 Dec 2026", 2026, 12, 16},
        {"en_GB", "16 december 2026", 2026, 12, 16},
        {"en_GB", "12/16/2026", 0, 0, 0},
        {"fr_FR", "16/12/2026", 2026, 12, 16},
        {"fr_FR", "16/12/26", 2026, 12, 16},
        {"fr_FR", "16 déc. 2026", 2026, 12, 16},
        {"fr_FR", "16 décembre 2026", 2026, 12, 16},
        {"fr_FR", "mercredi 16 décembre 2026", 2026, 12, 16},
        {"fr_FR", "29/02/2024", 2024, 2, 29},
        {"fr_FR", "29/02/2025", 0, 0, 0},
        {"ja_JP", "2026/12/16", 2026, 12, 16},
        {"ja_JP", "2026/1/2", 2026, 1, 2},
        {"ja_JP", "26/12/16", 2026, 12, 16},
        {"ja_JP", "2026年12月16日", 2026, 12, 16},
        {"ja_JP", "2026年12月16日水曜日", 2026, 12, 16},
        {"ja_JP", "２０２６／１２／１６", 2026, 12, 16},
        {"ja_JP", "16/12/2026", 0, 0, 0},
        // ISO 8601 in every locale.
        {"de_DE", "2026-12-16", 2026, 12, 16},
        {"en_US", "2026-12-16", 2026, 12, 16},
        {"en_GB", "2026-12-16", 2026, 12, 16},
        {"fr_FR", "2026-12-16", 2026, 12, 16},
        {"ja_JP", "2026-12-16", 2026, 12, 16},
        {"en_US", "0001-01-01", 1, 1, 1},
        {"en_US", "9999-12-31", 9999, 12, 31},
        {"en_US", "2026-02-30", 0, 0, 0},
    };
    for (const auto& row : rows) {
        const TFormatSettings settings = FormatSettingsForLocale(row.Locale);
        const TDateTime expected = row.Year == 0 ? NoDate
                                                 : EncodeDate(static_cast<std::uint16_t>(row.Year),
                                                              static_cast<std::uint16_t>(row.Month),
                                                              static_cast<std::uint16_t>(row.Day));
        EXPECT_EQ(Parsed(row.Typed, settings), expected) << row.Locale << ": " << row.Typed;
    }
}

// Every locale Qt knows: the short form the platform writes is Qt's (with a four-digit year),
// it reads back as the date, and Qt's letters come back from the platform's.
TEST(DateFormatQtTest, EveryLocaleWritesAsQtAndReadsBack) {
    const QDate dates[] = {QDate(2026, 12, 16), QDate(1999, 1, 2), QDate(2031, 7, 31)};
    int checked = 0;
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry)) {
        // A locale whose name stands for another script of its language (ff_BF in Adlam
        // beside Latin) cannot be asked for by name.
        if (locale.language() == QLocale::C || QLocale(locale.name()) != locale) continue;
        const TFormatSettings settings = FormatSettingsForLocale(locale.name().toStdString());
        const QString qtFormat = locale.dateFormat(QLocale::ShortFormat);
        const QString backFormat = qt::ToQtDateFormat(qt::FromQtDateFormat(qtFormat));
        const String format = FourDigitYears(settings.ShortDateFormat);
        const QString wideQtFormat = qt::ToQtDateFormat(format);
        for (const QDate& day : dates) {
            const TDateTime date = EncodeDate(static_cast<std::uint16_t>(day.year()),
                                              static_cast<std::uint16_t>(day.month()),
                                              static_cast<std::uint16_t>(day.day()));
            const String text = FormatDate(format, date, settings);
            // The format comes back from the platform's letters meaning what it meant.
            ASSERT_EQ(locale.toString(day, backFormat), locale.toString(day, qtFormat))
                << locale.name().toStdString();
            // Qt's names of months in a date are the forms inside a date, the platform's the
            // forms on their own: only numeric forms are compared.
            if (!qtFormat.contains(QLatin1String("MMM"))) {
                EXPECT_EQ(text, locale.toString(day, wideQtFormat).toStdString())
                    << locale.name().toStdString();
            }
            EXPECT_EQ(Parsed(text, settings), date) << locale.name().toStdString() << ": " << text;
            ++checked;
        }
    }
    EXPECT_GT(checked, 300);
}
