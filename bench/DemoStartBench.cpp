// SPDX-License-Identifier: MIT
// Start to first paint, each program a process of its own ended by its first paint
// (offscreen), in alternating pairs: every iteration starts both programs of a pair, the
// order flipping from one iteration to the next (A B, B A, A B, ...).
//   DemoVsQtForm          pwyDemo beside the same form written with Qt widgets (QtDemoForm);
//   CalendarVsQtCalendar  pwyDemo with its calendar shown from the start (DemoWithCalendar)
//                         beside the same Qt form showing a QCalendarWidget in its place.
// The counters give each side's median in milliseconds and the median of the per-pair ratios
// with the lowest and highest ratio; the iteration time is the pair's. The same for the
// resident set at the end, the first paint (the kernel's peak for the process, in KB).
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct TRun {
    double Ms = -1;    // from start to end of the program; negative when it failed
    double RssKb = 0;  // the most resident memory it held, which is at its end: the first paint
};

TRun RunToFirstPaint(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return {};
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return {
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
        static_cast<double>(usage.ru_maxrss)};
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void RunPairs(benchmark::State& state, const std::vector<std::string>& a,
              const std::vector<std::string>& b) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("VCL_QUIT_AFTER_FIRST_PAINT", "1", 1);
    std::vector<double> times[2], ratios, rss[2], rssRatios;
    bool flip = false;
    for (auto _ : state) {
        TRun run[2];
        for (int side : {flip ? 1 : 0, flip ? 0 : 1}) run[side] = RunToFirstPaint(side ? b : a);
        flip = !flip;
        if (run[0].Ms < 0 || run[1].Ms < 0) {
            state.SkipWithError(("cannot run " + (run[0].Ms < 0 ? a : b)[0]).c_str());
            return;
        }
        state.SetIterationTime((run[0].Ms + run[1].Ms) / 1000);
        for (int side : {0, 1}) {
            times[side].push_back(run[side].Ms);
            rss[side].push_back(run[side].RssKb);
        }
        ratios.push_back(run[0].Ms / run[1].Ms);
        rssRatios.push_back(run[0].RssKb / run[1].RssKb);
    }
    state.counters["a_ms"] = Median(times[0]);
    state.counters["b_ms"] = Median(times[1]);
    state.counters["ratio"] = Median(ratios);
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
    state.counters["a_rss_kb"] = Median(rss[0]);
    state.counters["b_rss_kb"] = Median(rss[1]);
    state.counters["rss_ratio"] = Median(rssRatios);
    state.counters["rss_ratio_min"] = *std::min_element(rssRatios.begin(), rssRatios.end());
    state.counters["rss_ratio_max"] = *std::max_element(rssRatios.begin(), rssRatios.end());
}

void BM_DemoVsQtForm(benchmark::State& state) {
    RunPairs(state, {PWYDEMO_PATH}, {QT_DEMO_FORM_PATH});
}
BENCHMARK(BM_DemoVsQtForm)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CalendarVsQtCalendar(benchmark::State& state) {
    RunPairs(state, {DEMO_WITH_CALENDAR_PATH}, {QT_DEMO_FORM_PATH, "--calendar"});
}
BENCHMARK(BM_CalendarVsQtCalendar)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
