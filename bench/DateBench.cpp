// SPDX-License-Identifier: MIT
// Week numbers of all 3,652,059 dates of the range: the calendar's WeekOfDate (a date serial)
// and WeekOfDay (its day count) beside the tightest direct ISO 8601 computation we know on the
// day count and beside QDate::weekNumber, and the cell map of the calendar grid. Run with
// repetitions and random interleaving, then bench/ratios.py.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

#include <QDate>

#include "wyntra/calendar/WyCalendar.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/rtl/DateUtils.h"

namespace {

constexpr int FirstSerial = vcl::FirstDateSerial;  // 1 January 0001
constexpr int LastSerial = vcl::LastDateSerial;    // 31 December 9999
constexpr long Dates = LastSerial - FirstSerial + 1;
// Julian day of serial 0 (30 December 1899).
constexpr std::int64_t JulianDayOfSerial0 = 2415019;

// The fastest direct computation we know, on an integer serial with no range check: the
// Thursday of the date's week, its year estimated by the mean Gregorian year (never too low,
// at most one too high) and corrected by one comparison, and its day of that year divided by
// 7, every division by 7 a multiplication. Kept out of line so that callgrind counts its calls.
[[gnu::noinline]] int DirectIsoWeek(int serial) {
    const auto days = static_cast<std::uint32_t>(serial - FirstSerial);  // 0 = a Monday
    const std::uint32_t thursday =
        7 * static_cast<std::uint32_t>((std::uint64_t{days} * 613566757) >> 32) + 3;
    std::uint32_t years = (400 * thursday + 700) / 146097;
    auto daysBefore = [](std::uint32_t y) { return 365 * y + y / 4 - y / 100 + y / 400; };
    std::uint32_t yearStart = daysBefore(years);
    if (thursday < yearStart) yearStart = daysBefore(--years);
    return static_cast<int>(((thursday - yearStart) * 293) >> 11) + 1;
}

// The tight method before it, which the reference must agree with on every date: the
// Thursday's year and day by Neri and Schneider's Euclidean affine functions in a year that
// starts in March, moved to a year that starts in January.
[[gnu::noinline]] int NeriSchneiderIsoWeek(int serial) {
    const auto days = static_cast<std::uint32_t>(serial - FirstSerial);
    const std::uint32_t thursday = days - days % 7 + 3;
    // Days since 1 March of year 0 of a computational calendar that starts its years in March.
    const std::uint32_t n = thursday + 306;
    const std::uint32_t n1 = 4 * n + 3;
    const std::uint32_t century = n1 / 146097;
    const std::uint32_t n2 = (n1 % 146097) | 3;
    const std::uint64_t p2 = std::uint64_t{2939745} * n2;
    const auto yearOfCentury = static_cast<std::uint32_t>(p2 >> 32);
    const std::uint32_t dayOfYear = static_cast<std::uint32_t>(p2) / 2939745 / 4;  // from March
    const std::uint32_t year = 100 * century + yearOfCentury;
    const bool janFeb = dayOfYear >= 306;
    // The same day counted from 1 January of its civil year.
    const std::uint32_t civilYear = year + janFeb;
    const bool leap = civilYear % 4 == 0 && (civilYear % 100 != 0 || civilYear % 400 == 0);
    const std::uint32_t fromJanuary = janFeb ? dayOfYear - 306 : dayOfYear + 59 + leap;
    return static_cast<int>(fromJanuary / 7 + 1);
}

[[gnu::noinline]] int QtWeekNumber(std::int64_t julianDay) {
    return QDate::fromJulianDay(julianDay).weekNumber();
}

void BM_WeekOfDate(benchmark::State& state) {
    for (auto _ : state) {
        long sum = 0;
        for (int d = FirstSerial; d <= LastSerial; ++d) sum += wy::TCalendarGrid::WeekOfDate(d);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Dates);
}
BENCHMARK(BM_WeekOfDate)->Unit(benchmark::kMillisecond);

// The integer entry point, on the same day counts as the reference.
void BM_WeekOfDay(benchmark::State& state) {
    for (auto _ : state) {
        long sum = 0;
        for (int d = FirstSerial; d <= LastSerial; ++d) sum += wy::TCalendarGrid::WeekOfDay(d);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Dates);
}
BENCHMARK(BM_WeekOfDay)->Unit(benchmark::kMillisecond);

void BM_DirectIsoWeek(benchmark::State& state) {
    for (auto _ : state) {
        long sum = 0;
        for (int d = FirstSerial; d <= LastSerial; ++d) sum += DirectIsoWeek(d);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Dates);
}
BENCHMARK(BM_DirectIsoWeek)->Unit(benchmark::kMillisecond);

// Not a timing: the reference, the slower method and the integer entry point agree on all
// 3,652,059 dates, or the run reports an error.
void BM_ReferenceAgreesOnEveryDate(benchmark::State& state) {
    for (auto _ : state)
        for (int d = FirstSerial; d <= LastSerial; ++d) {
            const int week = DirectIsoWeek(d);
            if (week != NeriSchneiderIsoWeek(d) || week != wy::TCalendarGrid::WeekOfDay(d)) {
                state.SkipWithError(("the methods differ at serial " + std::to_string(d)).c_str());
                return;
            }
        }
}
BENCHMARK(BM_ReferenceAgreesOnEveryDate)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_QDateWeekNumber(benchmark::State& state) {
    for (auto _ : state) {
        long sum = 0;
        for (int d = FirstSerial; d <= LastSerial; ++d) sum += QtWeekNumber(d + JulianDayOfSerial0);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Dates);
}
BENCHMARK(BM_QDateWeekNumber)->Unit(benchmark::kMillisecond);

// Kind, caption and date of every cell of the twelve month views of a year.
void BM_CellMap(benchmark::State& state) {
    vcl::TForm form(nullptr);
    auto* grid = new wy::TCalendarGrid(&form);
    grid->SetParent(&form);
    grid->SetBounds(0, 0, 320, 240);
    grid->SetCalendarView(wy::TCalendarView::cvMonthView);
    long cells = 0;
    for (auto _ : state) {
        for (int month = 1; month <= 12; ++month) {
            grid->SetSelectedDate(vcl::EncodeDate(2024, static_cast<std::uint16_t>(month), 1));
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 8; ++col) {
                    benchmark::DoNotOptimize(grid->GetCellType(col, row));
                    benchmark::DoNotOptimize(grid->GetCellCaption(col, row));
                    benchmark::DoNotOptimize(grid->CellToDate(col, row));
                    ++cells;
                }
        }
    }
    state.SetItemsProcessed(cells);
}
BENCHMARK(BM_CellMap)->Unit(benchmark::kMicrosecond);

}  // namespace
