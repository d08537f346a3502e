// SPDX-License-Identifier: MIT
// The main of the benchmarks that build controls: Qt runs headless, the platform is started.
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "wyntra/vcl/controls/Application.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    vcl::Application()->Initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
