// SPDX-License-Identifier: MIT
// The date serial and the platform's date operations.
#pragma once

#include <cstdint>
#include <functional>

namespace vcl {

// Days since 30 December 1899 (serial 0); earlier dates are negative. The whole part is the
// date, the fraction the time of day. Valid dates run from 1 January 0001 to 31 December 9999.
using TDateTime = double;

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

// The serial of a date. Refuses anything but year 1..9999, month 1..12 and a day of that
// month with EConvertError "Ungültiges Argument für Datumskodierung".
TDateTime EncodeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day);
// The same check without an exception: false (and date untouched) where EncodeDate refuses.
bool TryEncodeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day, TDateTime& date);

// The year, month and day of a serial's whole part (truncated toward zero). Never fails: a
// serial before 1 January 0001, after 31 December 32767 or not a number gives 0, 0, 0. Years
// past 9999 decode normally, so a step beyond the range names a month the encoder then refuses.
void DecodeDate(TDateTime date, std::uint16_t& year, std::uint16_t& month, std::uint16_t& day);

// 1 = Sunday ... 7 = Saturday. Never fails, also for dates outside the valid range; NaN and
// infinities give 1, the weekday of the 0, 0, 0 the decoder reports for them.
int DayOfWeek(TDateTime date);

// The Gregorian leap-year rule.
bool IsLeapYear(std::uint16_t year);

// Today's local date as a whole serial.
TDateTime Date();

// Replaces the source of Date(), for tests; an empty function restores the system clock.
void SetDateSource(std::function<TDateTime()> source);

}  // namespace vcl
