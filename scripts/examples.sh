#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs a build of the libraries into a fresh prefix, <build>/examples/prefix, builds the
# examples against it the way an application does (find_package, outside this project's
# CMake tree) and runs them: qt-app and date-form through their end-to-end tests in their own
# Xvfb, native-app headless until its form's first paint.
# Usage: scripts/examples.sh [build-dir]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
prefix=$(cd "$build" && pwd)/examples/prefix
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for example in qt-app date-form native-app; do
  cmake -S "examples/$example" -B "$build/examples/$example" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
  cmake --build "$build/examples/$example"
done

bash tests/e2e/QtAppEndToEnd.sh "$build/examples/qt-app/qt-app" "$build/examples/qt-app-screenshots"
bash tests/e2e/DateFormEndToEnd.sh "$build/examples/date-form/date-form" \
  "$build/examples/date-form-screenshots"
QT_QPA_PLATFORM=offscreen VCL_QUIT_AFTER_FIRST_PAINT=1 \
  timeout 60 "$build/examples/native-app/native-app"
echo "native-app showed its form and ended"
