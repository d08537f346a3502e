#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the demo program, and only what it needs, and starts it on the user's display.
# cmake --build runs as many jobs as CMAKE_BUILD_PARALLEL_LEVEL says, if set.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build-demo -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWY_TESTS=OFF -DWY_BENCH=OFF ${CMAKE_ARGS:-} >/dev/null
cmake --build build-demo --target pwyDemo

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display. Run the demo in a virtual X server instead:"
  echo "  Xvfb :99 -screen 0 1024x768x24 & DISPLAY=:99 build-demo/demo/pwyDemo"
  exit 1
fi
exec build-demo/demo/pwyDemo
