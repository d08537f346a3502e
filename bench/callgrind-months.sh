#!/bin/bash
# SPDX-License-Identifier: MIT
# Instructions of one full repaint of three months side by side at 640 x 240 against one month
# at 320 x 240 (PanelBench's RepaintMonths), counted by callgrind inside Render() only. Three
# months should cost at most three times one.
#   bash bench/callgrind-months.sh build-rel
set -euo pipefail
build=${1:-build-rel}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen

count() {
    valgrind --tool=callgrind --toggle-collect='*Render(*' --callgrind-out-file="$out/cg" \
        "$build/bench/PanelBench" --benchmark_filter="$1" --benchmark_min_time=0.000001 \
        >/dev/null 2>&1
    callgrind_annotate "$out/cg" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}

one=$(count 'BM_RepaintMonths/months:1$')
three=$(count 'BM_RepaintMonths/months:3$')
awk -v a="$three" -v b="$one" 'BEGIN {
    printf "3 months at 640x240: %d, 1 month at 320x240: %d instructions, ratio %.3f\n", a, b, a / b
    exit (a <= 3 * b) ? 0 : 1 }'
