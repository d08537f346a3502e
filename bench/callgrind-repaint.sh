#!/bin/bash
# SPDX-License-Identifier: MIT
# Instructions of one full repaint, the calendar panel and the Qt face beside QCalendarWidget,
# at the three sizes of PanelBench, counted by callgrind inside Render() only. Each benchmark runs one
# iteration under callgrind (its first paint happens before, outside Render).
#   bash bench/callgrind-repaint.sh build-rel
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

for size in w:160/h:150 w:320/h:240 w:640/h:480; do
    wy=$(count "BM_RepaintWyCalendar/$size\$")
    face=$(count "BM_RepaintCalendarWidget/$size\$")
    qt=$(count "BM_RepaintQCalendarWidget/$size\$")
    awk -v s="$size" -v a="$wy" -v f="$face" -v b="$qt" 'BEGIN {
        printf "%s: WyCalendar %d, CalendarWidget %d, QCalendarWidget %d instructions, ratios %.3f and %.3f\n",
            s, a, f, b, a / b, f / b }'
done
