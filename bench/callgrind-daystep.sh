#!/bin/bash
# SPDX-License-Identifier: MIT
# What one Right key in the month view costs, with the repaint it causes: the date decodings
# (calls of vcl::DecodeDate) and the instructions, inside a month (14 to 15 June 2001) and into
# the next (30 June to 1 July), counted by callgrind inside PressRight only over the 100 keys
# of each benchmark.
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

for step in 0 1; do
    valgrind --tool=callgrind --dump-instr=yes --toggle-collect='*PressRight(*' \
        --callgrind-out-file="$out/cg" "$build/bench/PanelBench" \
        --benchmark_filter="BM_RightKeyWyCalendar/intoNextMonth:$step/" >/dev/null 2>&1
    decodes=$(entries "$out/cg" "vcl::DecodeDate(")
    instructions=$(callgrind_annotate "$out/cg" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
    awk -v s="$step" -v d="$decodes" -v i="$instructions" -v n="$keys" 'BEGIN {
        printf "%s: %.2f date decodings, %d instructions a key\n",
            s ? "into the next month" : "inside the month", d / n, i / n }'
done
