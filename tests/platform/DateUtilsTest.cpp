// SPDX-License-Identifier: MIT
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <gtest/gtest.h>
#include <limits>

#include "wyntra/vcl/rtl/DateUtils.h"
#include "wyntra/vcl/rtl/SysUtils.h"

using namespace vcl;

namespace {

struct Ymd {
    int Year, Month, Day;
};

Ymd Decoded(TDateTime date) {
    std::uint16_t y = 99, m = 99, d = 99;
    DecodeDate(date, y, m, d);
    return {y, m, d};
}

#define EXPECT_DECODES(date, y, m, d)      \
    do {                                   \
        const Ymd got = Decoded(date);     \
        EXPECT_EQ(got.Year, y) << (date);  \
        EXPECT_EQ(got.Month, m) << (date); \
        EXPECT_EQ(got.Day, d) << (date);   \
    } while (0)

constexpr TDateTime kFirstDay = -693593;  // 1 January 0001, a Monday
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class DateSourceTest : public ::testing::Test {
protected:
    void TearDown() override { SetDateSource({}); }
};

}  // namespace

// Every valid day, against a calendar counted by hand from the first day onwards: the encoder,
// the decoder and the weekday must agree with it and serials must run without gaps.
TEST(DateUtilsTest, EveryValidDayAgreesWithARunningCalendar) {
    int year = 1, month = 1, day = 1;
    int weekday = 2;  // Monday
    TDateTime serial = kFirstDay;
    int checked = 0;
    for (;;) {
        const TDateTime encoded = EncodeDate(year, month, day);
        std::uint16_t y, m, d;
        DecodeDate(serial, y, m, d);
        if (encoded != serial || y != year || m != month || d != day ||
            DayOfWeek(serial) != weekday) {
            ADD_FAILURE() << year << "-" << month << "-" << day << ": encoded " << encoded
                          << ", expected serial " << serial << "; decoded " << y << "-" << m << "-"
                          << d << "; weekday " << DayOfWeek(serial) << ", expected " << weekday;
            return;
        }
        ++checked;
        if (year == 9999 && month == 12 && day == 31) break;

        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        const int length = month == 2 ? (leap ? 29 : 28)
                           : (month == 4 || month == 6 || month == 9 || month == 11) ? 30
                                                                                     : 31;
        if (++day > length) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
        weekday = weekday % 7 + 1;
        serial += 1;
    }
    EXPECT_EQ(checked, 3652059);
}

TEST(DateUtilsTest, KnownAnchors) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
    EXPECT_EQ(EncodeDate(1, 1, 1), kFirstDay);
    EXPECT_EQ(EncodeDate(9999, 12, 31), 2958465);
    EXPECT_EQ(DayOfWeek(EncodeDate(2001, 1, 1)), 2);  // Monday
    EXPECT_EQ(DayOfWeek(0), 7);                       // Saturday
}

TEST(DateUtilsTest, EncoderRefusesImpossibleDates) {
    const struct {
        int Year, Month, Day;
    } cases[] = {
        {0, 1, 1},    {10000, 1, 1}, {65535, 1, 1}, {2001, 0, 1},  {2001, 13, 1},
        {2001, 1, 0}, {2001, 2, 29}, {1900, 2, 29}, {2001, 4, 31}, {2001, 1, 32},
    };
    for (const auto& c : cases) {
        try {
            EncodeDate(c.Year, c.Month, c.Day);
            ADD_FAILURE() << c.Year << "-" << c.Month << "-" << c.Day << " was accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "Ungültiges Argument für Datumskodierung");
        }
    }
    EXPECT_EQ(EncodeDate(2000, 2, 29), EncodeDate(2000, 3, 1) - 1);
}

TEST(DateUtilsTest, DecoderUsesTheWholePart) {
    EXPECT_DECODES(2.75, 1900, 1, 1);
    EXPECT_DECODES(-0.5, 1899, 12, 30);  // truncation, not rounding down
    EXPECT_DECODES(-1.5, 1899, 12, 29);
    EXPECT_DECODES(kFirstDay - 0.5, 1, 1, 1);
}

// Before the first day and for values that are no date at all the decoder gives 0, 0, 0.
// Past 9999 it keeps decoding while the year fits, so a step beyond the range still names a
// month for the encoder to refuse.
TEST(DateUtilsTest, DecoderOutsideTheRange) {
    for (double bad : {kFirstDay - 1, kFirstDay - 1e6, -1e300, 1e300, kNaN, -kNaN, kInf, -kInf})
        EXPECT_DECODES(bad, 0, 0, 0);
    EXPECT_DECODES(EncodeDate(9999, 12, 31) + 1, 10000, 1, 1);
    EXPECT_DECODES(11274306, 32767, 12, 31);
    EXPECT_DECODES(11274307, 0, 0, 0);
}

TEST(DateUtilsTest, DayOfWeekNeverFails) {
    EXPECT_EQ(DayOfWeek(kFirstDay - 1), 1);  // the day before 1 January 0001 is a Sunday
    EXPECT_EQ(DayOfWeek(kFirstDay - 7), 2);  // a week before that is another Monday
    EXPECT_EQ(DayOfWeek(-0.5), 7);           // the whole part: still 30 December 1899
    EXPECT_EQ(DayOfWeek(-6), 1);
    EXPECT_EQ(DayOfWeek(-7), 7);
    EXPECT_EQ(DayOfWeek(1e15 + 1), DayOfWeek(1e15) % 7 + 1);
    for (double odd : {1e300, -1e300, 9.2e18, -9.2e18, 4.5e15 + 0.5, kNaN, kInf, -kInf}) {
        const int weekday = DayOfWeek(odd);
        EXPECT_GE(weekday, 1) << odd;
        EXPECT_LE(weekday, 7) << odd;
    }
    EXPECT_EQ(DayOfWeek(kNaN), 1);
}

TEST(DateUtilsTest, IsLeapYear) {
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2004));
    EXPECT_TRUE(IsLeapYear(0));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_FALSE(IsLeapYear(2001));
    EXPECT_FALSE(IsLeapYear(65535));
}

// The calendar arithmetic works at compile time.
static_assert(IsLeapYear(2000) && IsLeapYear(-4) && !IsLeapYear(1900) && !IsLeapYear(2100));
static_assert(DaysInMonth(2000, 2) == 29 && DaysInMonth(2100, 2) == 28 &&
              DaysInMonth(2001, 4) == 30 && DaysInMonth(2001, 0) == 0 &&
              DaysInMonth(2001, 13) == 0);
static_assert(IsoWeekOfSerial(FirstDateSerial) == 1 && IsoWeekOfSerial(LastDateSerial) == 52);

// Every month of the range is as long as std::chrono's calendar makes it.
TEST(DateUtilsTest, MonthLengthsAgreeWithChrono) {
    namespace chr = std::chrono;
    for (int year = 1; year <= 9999; ++year)
        for (unsigned month = 1; month <= 12; ++month) {
            const chr::year_month_day_last last{chr::year(year),
                                                chr::month_day_last(chr::month(month))};
            ASSERT_EQ(DaysInMonth(year, static_cast<int>(month)),
                      static_cast<int>(static_cast<unsigned>(last.day())))
                << year << "-" << month;
            ASSERT_EQ(IsLeapYear(year), chr::year(year).is_leap()) << year;
        }
}

// The ISO week of every day of the range against weeks counted from the first day on: a week
// starts on each Monday, and the week of a year's first Thursday is its week 1, so the Monday
// that starts week 1 lies between 29 December and 4 January.
TEST(DateUtilsTest, IsoWeekOfEveryDay) {
    namespace chr = std::chrono;
    chr::sys_days day = chr::year(1) / 1 / 1;  // a Monday
    int week = 1;
    for (int serial = FirstDateSerial; serial <= LastDateSerial; ++serial, day += chr::days(1)) {
        if (serial != FirstDateSerial && chr::weekday(day) == chr::Monday) {
            const chr::year_month_day ymd(day);
            const unsigned d = static_cast<unsigned>(ymd.day());
            const bool first = (ymd.month() == chr::December && d >= 29) ||
                               (ymd.month() == chr::January && d <= 4);
            week = first ? 1 : week + 1;
        }
        ASSERT_EQ(IsoWeekOfSerial(serial), week) << serial;
    }
    EXPECT_EQ(week, 52);
}

// Dates take the week of their whole part, truncated toward zero; beyond the range, NaN and
// infinities have none.
TEST(DateUtilsTest, IsoWeekOfADate) {
    EXPECT_EQ(IsoWeekOfDate(EncodeDate(2004, 12, 31) + 0.75), 53);
    EXPECT_EQ(IsoWeekOfDate(FirstDateSerial - 0.5), 1);
    EXPECT_EQ(IsoWeekOfDate(LastDateSerial + 0.99), 52);
    for (double none : {FirstDateSerial - 1.0, LastDateSerial + 1.0, 1e300, -1e300, kNaN, kInf})
        EXPECT_EQ(IsoWeekOfDate(none), 0) << none;
}

TEST_F(DateSourceTest, ReplaceableAndRestorable) {
    SetDateSource([] { return TDateTime(36892); });
    EXPECT_EQ(Date(), 36892);

    SetDateSource({});
    const TDateTime today = Date();
    EXPECT_EQ(today, std::floor(today));
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const TDateTime expected = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    EXPECT_LE(std::abs(today - expected), 1) << "midnight may pass between the two readings";
}
