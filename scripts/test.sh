#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything and runs every test (headless: Qt's offscreen platform; the end-to-end
# tests start their own Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j2
