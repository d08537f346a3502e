// SPDX-License-Identifier: MIT
// Start to first paint, each program a process of its own ended by its first paint
// (offscreen), in alternating pairs: every iteration starts both programs of a pair, the
// order flipping from one iteration to the next (A B, B A, A B, ...).
//   DemoVsQtForm          pwyDemo beside the same form written with Qt widgets (QtDemoForm);
//   CalendarVsQtCalendar  pwyDemo with its calendar shown from the start (DemoWithCalendar)
//                         beside a Qt window showing one QCalendarWidget.
// The counters give each side's median in milliseconds and the median of the per-pair ratios
// with the lowest and highest ratio; the iteration time is the pair's.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// Milliseconds from start to end of the program, or a negative number when it failed.
double RunToFirstPaint(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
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
    std::vector<double> times[2], ratios;
    bool flip = false;
    for (auto _ : state) {
        double t[2];
        for (int side : {flip ? 1 : 0, flip ? 0 : 1}) t[side] = RunToFirstPaint(side ? b : a);
        flip = !flip;
        if (t[0] < 0 || t[1] < 0) {
            state.SkipWithError(("cannot run " + (t[0] < 0 ? a : b)[0]).c_str());
            return;
        }
        state.SetIterationTime((t[0] + t[1]) / 1000);
        times[0].push_back(t[0]);
        times[1].push_back(t[1]);
        ratios.push_back(t[0] / t[1]);
    }
    state.counters["a_ms"] = Median(times[0]);
    state.counters["b_ms"] = Median(times[1]);
    state.counters["ratio"] = Median(ratios);
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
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
