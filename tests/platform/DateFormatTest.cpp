// SPDX-License-Identifier: MIT
// Dates written in a format and read back from typed text, in the built-in English and in
// lists made up for the test (the locales' own are tested on Qt, DateFormatQtTest.cpp).
#include <gtest/gtest.h>

#include "wyntra/vcl/rtl/DateFormat.h"

using namespace vcl;

namespace {

// Every parse here measures short years against this day unless a test passes its own; with 2026 a
// one- or two-digit year falls between 1976 and 2075.
const TDateTime Today = EncodeDate(2026, 12, 16);

// The "C" locale supplies the English month and day names that the rows below expect, such as
// "Dec" and "Sunday".
TFormatSettings English() {
    return FormatSettingsForLocale("C");
}

// The date a text reads as, or NaN where it is none.
TDateTime Parsed(std::string_view text, std::string_view format,
                 const TFormatSettings& settings = English(), TDateTime today = Today) {
    // The seed lies far outside the date range, so a success that never wrote the date shows as a
    // wrong value rather than a match.
    TDateTime date = -1e9;
    // A failed parse gives NaN, which equals nothing, so callers test it with std::isnan and not
    // EXPECT_EQ.
    if (!TryParseDate(text, format, date, settings, today)) return std::nan("");
    return date;
}

}  // namespace

TEST(DateFormatTest, WritesEachFieldAndKeepsTheRest) {
    // 6 December 2026 is a Sunday, and a one-digit day shows the difference between "d" giving "6"
    // and "dd" giving "06".
    const TDateTime date = EncodeDate(2026, 12, 6);
    const struct {
        const char* Format;
        const char* Text;
    } rows[] = {
        {"d mmm yyyy", "6 Dec 2026"},
        {"dd.mm.yy", "06.12.26"},
        {"m/d/yyyy", "12/6/2026"},
        {"dddd, d mmmm yyyy", "Sunday, 6 December 2026"},
        {"ddd DD MM YYYY", "Sun 06 12 2026"},
        {"yyyy'年'm'月'd'日'", "2026年12月6日"},
        {"d \"de\" mmmm", "6 de December"},
        {"'d'd", "d6"},
        {"", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FormatDate(row.Format, date, English()), row.Text) << row.Format;
    // A year written with "yyyy" is zero-padded to four digits: year 26 becomes "0026", not a
    // windowed 2026.
    EXPECT_EQ(FormatDate("dd.mm.yyyy", EncodeDate(26, 1, 2), English()), "02.01.0026");
    // A serial past the last day and NaN both give an empty string.
    EXPECT_EQ(FormatDate("dd.mm.yyyy", LastDateSerial + 1, English()), "");
    EXPECT_EQ(FormatDate("dd.mm.yyyy", std::nan(""), English()), "");
}

TEST(DateFormatTest, WritesAndReadsTheLocalesDigits) {
    TFormatSettings arabic = English();
    const char* digits[] = {"\u0660", "\u0661", "\u0662", "\u0663", "\u0664",
                            "\u0665", "\u0666", "\u0667", "\u0668", "\u0669"};
    // The table is indexed by digit value, so each ASCII digit 0 to 9 is written as the
    // Arabic-Indic digit at the same index.
    for (int d = 0; d < 10; ++d) arabic.Digits[static_cast<std::size_t>(d)] = digits[d];
    const String text = FormatDate("d/m/yyyy", Today, arabic);
    EXPECT_EQ(text, "\u0661\u0666/\u0661\u0662/\u0662\u0660\u0662\u0666");
    EXPECT_EQ(Parsed(text, "d/m/yyyy", arabic), Today);
    // Plain ASCII digits are still read when the settings carry digits of their own.
    EXPECT_EQ(Parsed("16/12/2026", "d/m/yyyy", arabic), Today);
}

TEST(DateFormatTest, FourDigitYearsWidensOnlyTheYear) {
    EXPECT_EQ(FourDigitYears("dd.mm.yy"), "dd.mm.yyyy");
    // Upper-case letters come back lower-case, and only "yy" is widened.
    EXPECT_EQ(FourDigitYears("M/d/yy"), "m/d/yyyy");
    EXPECT_EQ(FourDigitYears("yy. m. d."), "yyyy. m. d.");
    EXPECT_EQ(FourDigitYears("yyyy-mm-dd"), "yyyy-mm-dd");
    EXPECT_EQ(FourDigitYears("d 'de' mmmm 'de' yy"), "d 'de' mmmm 'de' yyyy");
    // The apostrophe sits inside a double-quoted run, so the quoted "y" is literal text and is not
    // widened.
    EXPECT_EQ(FourDigitYears("yyyy\"'y\""), "yyyy\"'y\"");
}

// Every format a locale might give, each date written and read back.
TEST(DateFormatTest, WhatIsWrittenReadsBack) {
    // The formats mix numeric and named months, quoted literal words, and a form with no
    // separators at all.
    const char* formats[] = {"d mmm yyyy",   "dd.mm.yyyy",         "m/d/yyyy",
                             "yyyy/mm/dd",   "dddd, mmmm d, yyyy", "yyyy'年'm'月'd'日'dddd",
                             "d. mmmm yyyy", "yyyy. mm. dd.",      "d 'de' mmmm 'de' yyyy",
                             "ddmmyyyy",     "dd-mmm-yyyy"};
    for (const char* format : formats)
        for (TDateTime date = FirstDateSerial; date <= LastDateSerial; date += 997) {
            const String text = FormatDate(format, date, English());
            // ASSERT stops at the first mismatch instead of reporting thousands of them.
            ASSERT_EQ(Parsed(text, format), date) << format << ": " << text;
        }
}

// A year of one or two digits is the one nearest today: 50 years back to 49 ahead.
TEST(DateFormatTest, TwoDigitYearsFallInTheWindowAroundToday) {
    const struct {
        int ThisYear;
        const char* Typed;
        int Year;
    } rows[] = {
        {2026, "26", 2026}, {2026, "75", 2075}, {2026, "76", 1976}, {2026, "00", 2000},
        {2026, "0", 2000},  {2026, "99", 1999}, {2001, "50", 2050}, {2001, "51", 1951},
        {30, "99", 99},     {30, "81", 81},     {30, "80", 80},
    };
    for (const auto& row : rows) {
        // The window runs from 50 years before ThisYear to 49 after it. For 2001, "50" gives 2050
        // and "51" gives 1951.
        const TDateTime today = EncodeDate(static_cast<std::uint16_t>(row.ThisYear), 6, 1);
        EXPECT_EQ(Parsed(String("1.2.") + row.Typed, "d.m.yy", English(), today),
                  EncodeDate(static_cast<std::uint16_t>(row.Year), 2, 1))
            << row.ThisYear << " " << row.Typed;
    }
    // Three or four digits are the year itself.
    EXPECT_EQ(Parsed("1.2.026", "d.m.yy"), EncodeDate(26, 2, 1));
    // Four digits are taken literally, so "0026" is year 26.
    EXPECT_EQ(Parsed("1.2.0026", "d.m.yy"), EncodeDate(26, 2, 1));
}

TEST(DateFormatTest, ReadsWhatPeopleType) {
    // Day-month-year order decides ambiguous text: "12/16/2026" fails with this format and reads
    // only with "m/d/yyyy".
    const char* dmy = "dd.mm.yyyy";
    const struct {
        const char* Typed;
        const char* Format;
        TDateTime Date;  // NaN: no date
    } rows[] = {
        {"16.12.2026", dmy, Today},
        {"  16 . 12 . 2026  ", dmy, Today},
        {"16/12/2026", dmy, Today},
        {"16-12-26", dmy, Today},
        {"16.12.", dmy, Today},
        {"16.12", dmy, Today},
        {"16122026", dmy, Today},
        {"161226", dmy, Today},
        {"2026-12-16", dmy, Today},
        {"2026/12/16", "m/d/yyyy", Today},
        {"12/16/2026", "m/d/yyyy", Today},
        {"Dec 16, 2026", dmy, Today},
        {"16 DECEMBER 2026", "m/d/yyyy", Today},
        {"Wednesday, 16 December 2026", dmy, Today},
        {"Wed 16.12.2026", dmy, Today},
        {"2026\u5e7412\u670816\u65e5", "yyyy/mm/dd", Today},
        {"\uff12\uff10\uff12\uff16\uff0f\uff11\uff12\uff0f\uff11\uff16", "yyyy/mm/dd", Today},
        {"16\u00a012\u202f2026", dmy, Today},
        {"29.02.2024", dmy, EncodeDate(2024, 2, 29)},
        {"1.1.1", dmy, EncodeDate(2001, 1, 1)},
        {"0001-01-01", dmy, FirstDateSerial},
        {"9999-12-31", dmy, LastDateSerial},
        {"", dmy, std::nan("")},
        {" . / ", dmy, std::nan("")},
        {"29.02.2025", dmy, std::nan("")},
        {"31.04.2026", dmy, std::nan("")},
        {"0.12.2026", dmy, std::nan("")},
        {"16.13.2026", dmy, std::nan("")},
        {"12/16/2026", dmy, std::nan("")},
        {"16.12.10000", dmy, std::nan("")},
        {"0000-12-16", dmy, std::nan("")},
        {"16.12.2026.1", dmy, std::nan("")},
        {"16.12.2026 10:00", dmy, std::nan("")},
        {"016.12.2026", dmy, std::nan("")},
        {"16.12.2026x", dmy, std::nan("")},
        {"tomorrow", dmy, std::nan("")},
        {"Dec 2026", dmy, std::nan("")},
        {"Dec Dec 16 2026", dmy, std::nan("")},
        {"16", dmy, std::nan("")},
        {"1612202", dmy, std::nan("")},
        {"\u5e74\u6708", dmy, std::nan("")},
    };
    for (const auto& row : rows) {
        // Parsing against Today means "16.12." with no year becomes 2026, and "1.1.1" falls in the
        // short-year window as 2001.
        const TDateTime date = Parsed(row.Typed, row.Format);
        // NaN never equals NaN, so rows expecting no date are checked with isnan, and the message
        // prints whatever date came back instead.
        if (std::isnan(row.Date))
            EXPECT_TRUE(std::isnan(date))
                << row.Typed << " gave " << FormatDate("yyyy-mm-dd", date);
        else
            EXPECT_EQ(date, row.Date) << row.Typed;
    }
}

// The format's quoted words are passed over; any other word is not a date.
TEST(DateFormatTest, PassesOverTheFormatsWords) {
    const char* format = "d 'de' mmmm 'de' yyyy";
    // The quoted 'de' in the format must appear as literal text between the fields.
    EXPECT_EQ(Parsed("16 de December de 2026", format), Today);
    // "of" is not one of the format's quoted words, so the whole text is refused.
    EXPECT_TRUE(std::isnan(Parsed("16 of December of 2026", format)));
}
