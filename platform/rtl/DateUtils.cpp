// SPDX-License-Identifier: MIT
#include "wyntra/vcl/rtl/DateUtils.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

#include "wyntra/vcl/rtl/SysUtils.h"

namespace vcl {

namespace {

namespace chr = std::chrono;

// Serial 0 is 30 December 1899; the system clock counts from 1 January 1970.
constexpr int kUnixEpochSerial = 25569;

constexpr int ToSerial(chr::year_month_day ymd) {
    return chr::sys_days(ymd).time_since_epoch().count() + kUnixEpochSerial;
}

constexpr chr::year_month_day FromSerial(int serial) {
    return chr::year_month_day(chr::sys_days(chr::days(serial - kUnixEpochSerial)));
}

// Decoding goes on past 31 December 9999 up to the last date std::chrono can name, so that a
// step one day past the range still decodes to a real month (10000-01-01) and callers can let
// the encoder refuse it. Everything beyond, and NaN, decodes to 0, 0, 0.
constexpr int kLastDecodableSerial = ToSerial(chr::year::max() / 12 / 31);
static_assert(ToSerial(chr::year(1899) / 12 / 30) == 0);
static_assert(ToSerial(chr::year(1) / 1 / 1) == FirstDateSerial);
static_assert(ToSerial(chr::year(9999) / 12 / 31) == LastDateSerial);

std::function<TDateTime()>& DateSource() {
    static std::function<TDateTime()> source;
    return source;
}

TDateTime SystemDate() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return ToSerial(chr::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday);
}

}  // namespace

bool TryEncodeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day, TDateTime& date) {
    // chrono::year would accept 0 and 10000, so the year range is checked on its own.
    const chr::year_month_day ymd{chr::year(year), chr::month(month), chr::day(day)};
    if (year < 1 || year > 9999 || !ymd.ok()) return false;
    date = ToSerial(ymd);
    return true;
}

TDateTime EncodeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    TDateTime date;
    if (!TryEncodeDate(year, month, day, date)) throw EConvertError(String(SDateEncodeError));
    return date;
}

void DecodeDate(TDateTime date, std::uint16_t& year, std::uint16_t& month, std::uint16_t& day) {
    // Written so that NaN fails the test; the cast then truncates a value that fits.
    if (!(date > FirstDateSerial - 1 && date < kLastDecodableSerial + 1)) {
        year = month = day = 0;
        return;
    }
    const chr::year_month_day ymd = FromSerial(static_cast<int>(date));
    year = static_cast<std::uint16_t>(static_cast<int>(ymd.year()));
    month = static_cast<std::uint16_t>(static_cast<unsigned>(ymd.month()));
    day = static_cast<std::uint16_t>(static_cast<unsigned>(ymd.day()));
}

int DayOfWeek(TDateTime date) {
    // NaN and infinities decode to 0, 0, 0 like the day before 1 January 0001, a Sunday.
    if (!std::isfinite(date)) return 1;
    // Past what an integer holds, fmod is exact and keeps the sign, so truncating the remainder
    // is the same as truncating the serial first. Serial 0 was a Saturday.
    constexpr double kIntegral = 1e18;
    const int rest = std::fabs(date) < kIntegral
                         ? static_cast<int>(static_cast<std::int64_t>(date) % 7)
                         : static_cast<int>(std::fmod(date, 7.0));
    return (rest + 13) % 7 + 1;
}

TDateTime Date() {
    const auto& source = DateSource();
    return source ? source() : SystemDate();
}

void SetDateSource(std::function<TDateTime()> source) {
    DateSource() = std::move(source);
}

}  // namespace vcl
