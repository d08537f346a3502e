#!/bin/bash
# SPDX-License-Identifier: MIT
# Instructions to open a date field's calendar pop-up by a press on its button (offscreen),
# counted by callgrind: the first opening, the same with the making of the shown field before
# it (wyntra::DateEdit makes its calendar with the field, QDateEdit at the first opening), and
# the average of ten later openings; wyntra::DateEdit beside a QDateEdit with its calendar
# pop-up, the two runs interleaved three times.
#   bash bench/callgrind-popup.sh build-rel
set -euo pipefail
build=${1:-build-rel}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen

count() {
    valgrind --tool=callgrind --callgrind-out-file="$out/cg" --toggle-collect="$1" \
        "$build/bench/PopupOpening" "$2" >/dev/null 2>&1
    callgrind_annotate "$out/cg" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}

for round in 1 2 3; do
    for face in qt wyntra; do
        first=$(count '*OpenFirst*' "$face")
        made=$(count '*MakeField*' "$face")
        later=$(count '*OpenAgain*' "$face")
        echo "$round $face $first $((made + first)) $((later / 10))"
    done
done | awk '
    {
        first[$2] = $3; made[$2] = $4; later[$2] = $5
        print "round " $1 ": " $2 " first " $3 ", made and first " $4 ", later " $5
    }
    $2 == "wyntra" {
        printf "  wyntra / qt: first %.3f, made and first %.3f, later %.3f\n",
            first["wyntra"] / first["qt"], made["wyntra"] / made["qt"], later["wyntra"] / later["qt"]
    }'
