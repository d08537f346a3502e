#!/bin/bash
# SPDX-License-Identifier: MIT
# Instructions from start to first paint (offscreen), counted by callgrind over the whole
# process: pwyDemo beside the same form written with Qt widgets, and pwyDemo with its
# calendar shown from the start beside that Qt form showing a QCalendarWidget in its place.
# Then the instructions of that first calendar's constructor alone.
#   bash bench/callgrind-startup.sh build-rel
set -euo pipefail
build=${1:-build-rel}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen VCL_QUIT_AFTER_FIRST_PAINT=1

count() {
    valgrind --tool=callgrind --callgrind-out-file="$out/cg" "$@" >/dev/null 2>&1
    callgrind_annotate "$out/cg" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}

ratio() {
    awk -v n="$1" -v a="$2" -v b="$3" 'BEGIN { printf "%s: %d / %d instructions = %.3f\n", n, a, b, a / b }'
}

ratio "pwyDemo / QtDemoForm" "$(count "$build/demo/pwyDemo")" "$(count "$build/bench/QtDemoForm")"
ratio "DemoWithCalendar / QtDemoForm --calendar" "$(count "$build/bench/DemoWithCalendar")" \
    "$(count "$build/bench/QtDemoForm" --calendar)"
echo "first TWyCalendar constructor: $(count --toggle-collect='wy::TWyCalendar::TWyCalendar(*' \
    "$build/bench/DemoWithCalendar") instructions"
