#!/bin/bash
# SPDX-License-Identifier: MIT
# What one key in the month view costs, key to painted, the calendar beside QCalendarWidget
# with the same keys (the calendar in the keyboard mode of Qt's calendar), 320 x 240: a day
# step inside a month (Right, 14 to 15 June 2001), a day step into the next month (Right,
# 30 June to 1 July) and a month step (PageDown, 14 June to 14 July). Counted by callgrind
# inside PressKey only over the 100 keys of each benchmark; for the calendar also how often
# the date is decoded (calls of vcl::DecodeDate).
#   bash bench/callgrind-daystep.sh build-rel
set -euo pipefail
build=${1:-build-rel}
keys=100  # the benchmark's fixed number of iterations
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen

# The calls of a function, read as the times its first instruction ran: callgrind's own call
# counts also count calls made while it does not collect, on arcs it has seen while it did.
entries() {
    python3 - "$1" "$2" <<'PY'
import re, sys
names, counts = {}, {}
function, previous, call_cost = None, 0, False
for line in open(sys.argv[1]):
    line = line.strip()
    named = re.match(r"(c?fn)=(?:\((\d+)\))? ?(.*)$", line)
    if named:
        kind, number, name = named.groups()
        if number is not None:
            names[number] = name or names.get(number, "")
            name = names[number]
        if kind == "fn":
            function = name
    elif line.startswith("calls="):
        call_cost = True  # the next cost line is a call's, not the function's own
    elif line and (line[0].isdigit() or line[0] in "+-*"):
        position, *costs = line.split()
        if position.startswith("0x"):
            address = int(position, 16)
        elif position[0] in "+-":
            address = previous + int(position)
        elif position == "*":
            address = previous
        else:
            address = int(position)
        previous = address
        if call_cost:
            call_cost = False
        elif function and sys.argv[2] in function:
            counts[address] = counts.get(address, 0) + int(costs[-1])
print(counts[min(counts)] if counts else 0)
PY
}

count() {
    valgrind --tool=callgrind --dump-instr=yes --toggle-collect='*PressKey(*' \
        --callgrind-out-file="$out/cg" "$build/bench/PanelBench" --benchmark_filter="$1" \
        >/dev/null 2>&1
    callgrind_annotate "$out/cg" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}

names=("day inside the month" "day into the next month" "month")
for step in 0 1 2; do
    wy=$(count "BM_KeyWyCalendar/step:$step/")
    decodes=$(entries "$out/cg" "vcl::DecodeDate(")
    qt=$(count "BM_KeyQCalendarWidget/step:$step/")
    awk -v s="${names[$step]}" -v a="$wy" -v b="$qt" -v d="$decodes" -v n="$keys" 'BEGIN {
        printf "%s: WyCalendar %d, QCalendarWidget %d instructions a key, ratio %.3f; %.2f date decodings\n",
            s, a / n, b / n, a / b, d / n }'
done
