#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything and starts the demo program on the user's display.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build

if [ ! -x build/demo/pwyDemo ]; then
  echo "Everything is built; the demo program pwyDemo comes with a later change."
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display. Run the demo in a virtual X server instead:"
  echo "  Xvfb :99 -screen 0 1024x768x24 & DISPLAY=:99 build/demo/pwyDemo"
  exit 1
fi
exec build/demo/pwyDemo
