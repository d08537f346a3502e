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
// day of that year divided by 7 gives the week. The year is estimated from the Thursday by the
// mean Gregorian year and is at most one too high, which one comparison with the estimated
// year's first day corrects. The divisions by 7 are multiplications by reciprocals, exact for
// the numbers they meet here.
constexpr int IsoWeekOfSerial(int serial) {
    // Days of the years before the year that starts `years` after 1 January 0001.
    constexpr auto daysBefore = [](std::uint32_t years) {
        const std::uint32_t centuries = years / 100;
        return 365 * years + years / 4 - centuries + centuries / 4;
    };
    const auto days = static_cast<std::uint32_t>(serial - FirstDateSerial);  // 0 is a Monday
    // 3 .. 3652061: the Thursday of the last week is 30 December 9999.
    const auto weeks = static_cast<std::uint32_t>((std::uint64_t{days} * 613566757) >> 32);
    const std::uint32_t thursday = 7 * weeks + 3;
    // 146097 days make 400 years; the 700 makes the estimate never too low (< 2^31 throughout).
    std::uint32_t years = (400 * thursday + 700) / 146097;
    std::uint32_t yearStart = daysBefore(years);
    if (thursday < yearStart) yearStart = daysBefore(--years);
    return static_cast<int>(((thursday - yearStart) * 293) >> 11) + 1;  // day of the year / 7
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
