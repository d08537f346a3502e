// SPDX-License-Identifier: MIT
// Week numbers over the whole date range, beside a direct ISO 8601 computation, and the cell
// map of the calendar grid.
#include <benchmark/benchmark.h>

#include "wyntra/calendar/WyCalendar.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/rtl/DateUtils.h"

namespace {

const vcl::TDateTime FirstDay = vcl::EncodeDate(1, 1, 1);
const vcl::TDateTime LastDay = vcl::EncodeDate(9999, 12, 31);

// ISO 8601 from its definition: the week of the Thursday of the date's week, with the civil
// date of that Thursday computed by days_from_civil's inverse (Hinnant's algorithm).
int DirectIsoWeek(long serial) {
    const long z0 = serial + 693594;        // days since 0001-01-01, proleptic Gregorian
    const long weekday = (z0 % 7 + 7) % 7;  // 0 = Monday
    const long thursday = serial - weekday + 3;
    long z = thursday - 25569 + 719468;  // days since 0000-03-01
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long y = yoe + era * 400;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2) ++y;
    // Day of the year of that Thursday, from 1 January of its year.
    const long yy = y - 1;
    const long jan1 = 365 * yy + yy / 4 - yy / 100 + yy / 400 - 693594;  // serial of 1 January y
    return static_cast<int>((thursday - jan1) / 7 + 1);
}

void BM_WeekOfDate(benchmark::State& state) {
    for (auto _ : state) {
        long sum = 0;
        for (vcl::TDateTime d = FirstDay; d <= LastDay; d += 1)
            sum += wy::TCalendarGrid::WeekOfDate(d);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(LastDay - FirstDay + 1));
}
BENCHMARK(BM_WeekOfDate)->Unit(benchmark::kMillisecond);

void BM_DirectIsoWeek(benchmark::State& state) {
    for (auto _ : state) {
        long sum = 0;
        for (long d = static_cast<long>(FirstDay); d <= static_cast<long>(LastDay); ++d)
            sum += DirectIsoWeek(d);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(LastDay - FirstDay + 1));
}
BENCHMARK(BM_DirectIsoWeek)->Unit(benchmark::kMillisecond);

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
