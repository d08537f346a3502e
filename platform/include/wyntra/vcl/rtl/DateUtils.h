// SPDX-License-Identifier: MIT
// The date serial and the platform's date operations.
//
// Index
//   The serial and its days
//   Encoding and decoding
//   Calendar arithmetic: pure, constexpr, for every year (the Gregorian rule of std::chrono)
//   Today
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>

#include "wyntra/vcl/CoreExport.h"

namespace vcl {

// ==== The serial and its days ============================================================

// Days since 30 December 1899 (serial 0); earlier dates are negative. The whole part is the
// date, the fraction the time of day. Valid dates run from 1 January 0001 to 31 December 9999.
using TDateTime = double;

// The serials of the first and the last day the encoder accepts.
inline constexpr int FirstDateSerial = -693593;  // 1 January 0001, a Monday
inline constexpr int LastDateSerial = 2958465;   // 31 December 9999, a Friday

// The days of the week, Sunday first: the ordinal of a day is DayOfWeek(date) - 1.
enum class TDayOfWeek : std::uint8_t {
    Sunday,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday
};

// ==== Encoding and decoding ==============================================================

// The serial of a date. Refuses anything but year 1..9999, month 1..12 and a day of that
// month with EConvertError "Ungültiges Argument für Datumskodierung".
VCL_CORE_EXPORT TDateTime EncodeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day);
// The same check without an exception: false (and date untouched) where EncodeDate refuses.
VCL_CORE_EXPORT bool TryEncodeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                                   TDateTime& date);

// The year, month and day of a serial's whole part (truncated toward zero). Never fails: a
// serial before 1 January 0001, after 31 December 32767 or not a number gives 0, 0, 0. Years
// past 9999 decode normally, so a step beyond the range names a month the encoder then refuses.
VCL_CORE_EXPORT void DecodeDate(TDateTime date, std::uint16_t& year, std::uint16_t& month,
                                std::uint16_t& day);

// 1 = Sunday ... 7 = Saturday. Never fails, also for dates outside the valid range; NaN and
// infinities give 1, the weekday of the 0, 0, 0 the decoder reports for them.
VCL_CORE_EXPORT int DayOfWeek(TDateTime date);

// ==== Calendar arithmetic =================================================================

// The Gregorian leap-year rule, for any year (also those std::chrono cannot name).
constexpr bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The length of a month of a year; 0 for a month outside 1 to 12.
constexpr int DaysInMonth(int year, int month) {
    constexpr int CommonYear[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return CommonYear[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

// The ISO 8601 week (1 to 53) of a day from FirstDateSerial to LastDateSerial, straight on the
// day count: the Thursday of the day's Monday-to-Sunday week lies in the week's year, and its
// day of that year divided by 7 gives the week. Its year and day of the year come from Neri and
// Schneider's Euclidean affine functions, as in std::chrono's own calendar.
constexpr int IsoWeekOfSerial(int serial) {
    const auto days = static_cast<std::uint32_t>(serial - FirstDateSerial);  // 0 is a Monday
    // 3 .. 3652061: the Thursday of the last week is 30 December 9999.
    const std::uint32_t thursday = days - days % 7 + 3;
    // In a calendar whose years begin on 1 March (so that the leap day comes last): 306 days
    // from 1 March of year 0 to 1 January of year 1. Every product fits its type.
    const std::uint32_t n1 = 4 * (thursday + 306) + 3;  // < 2^24
    const std::uint32_t century = n1 / 146097;          // 0 .. 99
    const std::uint64_t p2 = std::uint64_t{2939745} * ((n1 % 146097) | 3);
    const auto year = 100 * century + static_cast<std::uint32_t>(p2 >> 32);
    const std::uint32_t fromMarch = static_cast<std::uint32_t>(p2) / 2939745 / 4;  // 0 .. 365
    // January and February belong to the next civil year; the others follow its leap day.
    std::uint32_t dayOfYear;
    if (fromMarch >= 306) {
        dayOfYear = fromMarch - 306;
    } else {
        const bool leap = year % 100 != 0 ? year % 4 == 0 : year % 400 == 0;
        dayOfYear = fromMarch + 59 + leap;
    }
    return static_cast<int>(dayOfYear / 7 + 1);
}

// The ISO 8601 week of a date's whole part (truncated toward zero, as the decoder does); 0
// outside 1 January 0001 .. 31 December 9999 and for NaN.
inline int IsoWeekOfDate(TDateTime date) {
    // One test for both ends: the days lie in (FirstDateSerial - 1, LastDateSerial + 1),
    // around Middle. Written so that NaN fails it too.
    constexpr double Middle = (FirstDateSerial + LastDateSerial) / 2.0;
    constexpr double Half = Middle - FirstDateSerial + 1;
    if (!(std::fabs(date - Middle) < Half)) return 0;
    return IsoWeekOfSerial(static_cast<int>(date));
}

// ==== Today ===============================================================================

// Today's local date as a whole serial.
VCL_CORE_EXPORT TDateTime Date();

// Replaces the source of Date(), for tests; an empty function restores the system clock.
VCL_CORE_EXPORT void SetDateSource(std::function<TDateTime()> source);

}  // namespace vcl
