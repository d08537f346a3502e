// SPDX-License-Identifier: MIT
// Start to first paint: the demo program beside the smallest Qt window program, each started
// as a process of its own and ended by its first paint (offscreen).
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

void RunToFirstPaint(benchmark::State& state, const std::string& program) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("VCL_QUIT_AFTER_FIRST_PAINT", "1", 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};
    for (auto _ : state) {
        pid_t pid;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError(("cannot start " + program).c_str());
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError((program + " failed").c_str());
            return;
        }
    }
}

void BM_DemoStartToFirstPaint(benchmark::State& state) {
    RunToFirstPaint(state, PWYDEMO_PATH);
}
BENCHMARK(BM_DemoStartToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MinimalWindowStartToFirstPaint(benchmark::State& state) {
    RunToFirstPaint(state, MINIMAL_WINDOW_PATH);
}
BENCHMARK(BM_MinimalWindowStartToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
