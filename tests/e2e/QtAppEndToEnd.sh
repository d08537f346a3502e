#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives the qt-app example in a real X server with real input (xdotool): clicks days and
# reads the date field from the example's standard output (it prints the field's text on
# every change), resizes the window and finds the calendar in a screenshot, then quits with
# Ctrl+Q and expects a clean exit.
# Usage: QtAppEndToEnd.sh path/to/qt-app [screenshot-dir]
set -euo pipefail

app=$1
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"

source "$(dirname "$0")/xvfb.sh"
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  stop_xvfb
}
trap cleanup EXIT

start_xvfb "$shots"

unset QT_QPA_PLATFORM
out="$shots/qt-app.out"
"$app" >"$out" 2>"$shots/qt-app.err" &
app_pid=$!

window=""
for _ in $(seq 100); do
  window=$(xdotool search --name "Wyntra Calendar in Qt" 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  if ! kill -0 "$app_pid" 2>/dev/null; then
    echo "FAIL: the example ended at start:"
    cat "$shots/qt-app.err"
    exit 1
  fi
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: the example's window did not appear"; exit 1; }
sleep 0.5

failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

# The window's geometry (X, Y, WIDTH, HEIGHT) and a screenshot of it.
shot() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$shots/$1.png"
}
# The calendar's box in the window as "width height left top": the bounding box of its black
# background, after an opening that drops thin black strokes such as the field's text.
calendar_box() {
  convert "$shots/$1.png" -fill white +opaque '#000000' -negate -morphology Open Square:1 \
    -format '%@\n' info: | sed -E 's/^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$/\1 \2 \3 \4/'
}
# Reads the calendar's layout from a screenshot: the panel's border of 8 pixels around a
# title bar of 15 over the grid; the grid's seven rows and its seven day columns, right of
# the week-number column, take equal shares, with lines of one pixel between them.
measure() {
  shot "$1"
  read -r CAL_W CAL_H CAL_L CAL_T < <(calendar_box "$1")
  local gw=$((CAL_W - 16)) gh=$((CAL_H - 23))
  CELL_W=$(((gw - 7) / 8))
  CELL_H=$(((gh - 6) / 7))
  GRID_L=$((CAL_L + 8 + gw - 7 * (CELL_W + 1)))
  GRID_T=$((CAL_T + 23))
}
# Measures again until the calendar has the size given (or any size above 150 x 150), for at
# most five seconds: the window paints on its own time.
measure_until() {  # name [width height]
  for _ in $(seq 25); do
    measure "$1"
    if [ $# -eq 3 ]; then
      [ "$CAL_W" -eq "$2" ] && [ "$CAL_H" -eq "$3" ] && return
    else
      [ "$CAL_W" -gt 150 ] && [ "$CAL_H" -gt 150 ] && return
    fi
    sleep 0.2
  done
}
# Clicks the middle of a day cell: col 1..7 (Sunday first), row 1..6.
click_day() {
  xdotool mousemove $((X + GRID_L + (CELL_W + 1) * ($1 - 1) + CELL_W / 2)) \
    $((Y + GRID_T + (CELL_H + 1) * $2 + CELL_H / 2)) click 1
}
# Waits up to 3 seconds for the example to print one more line; LINE is that line or empty.
lines=0
next_line() {
  LINE=""
  for _ in $(seq 30); do
    if [ "$(wc -l <"$out")" -gt "$lines" ]; then
      lines=$((lines + 1))
      LINE=$(sed -n "${lines}p" "$out")
      return
    fi
    sleep 0.1
  done
}

# 1. The field starts with today's date, which the calendar shows in the month view.
today=$(date +%F)
next_line
[ "$LINE" = "$today" ] && echo "ok   field starts with today, $today" ||
  fail "field starts with today: got '$LINE', expected '$today'"

# 2. Clicks on days of the shown month's third and fourth weeks write them into the field.
# A click on the day already selected changes nothing and prints nothing.
measure_until start
[ "$CAL_W" -gt 150 ] && [ "$CAL_H" -gt 150 ] || fail "calendar found: $CAL_W x $CAL_H"
click_day 2 3
next_line
monday=${LINE:-$today}
click_day 3 3
next_line
tuesday=$LINE
click_day 3 4
next_line
week_later=$LINE
expect_date() {  # got expected what
  [ "$1" = "$2" ] && echo "ok   $3: $1" || fail "$3: got '$1', expected '$2'"
}
[[ "$monday" == "${today:0:8}"* ]] || fail "the click stays in the shown month: '$monday'"
expect_date "$tuesday" "$(date -d "$monday + 1 day" +%F)" "next day"
expect_date "$week_later" "$(date -d "$monday + 8 days" +%F)" "a week below"

# 3. The calendar follows the window: it grows by as much as the window did, and its cells
# with it (a click on the new layout picks the right day).
before_w=$CAL_W before_h=$CAL_H
xdotool windowsize "$window" $((WIDTH + 200)) $((HEIGHT + 160))
measure_until resized $((before_w + 200)) $((before_h + 160))
[ "$CAL_W" -eq $((before_w + 200)) ] && [ "$CAL_H" -eq $((before_h + 160)) ] &&
  echo "ok   calendar follows the window: $CAL_W x $CAL_H" ||
  fail "calendar follows the window: $before_w x $before_h became $CAL_W x $CAL_H"
click_day 2 4
next_line
expect_date "$LINE" "$(date -d "$monday + 7 days" +%F)" "click after the resize"

# 4. Ctrl+Q closes the window and the program ends cleanly.
xdotool key ctrl+q
status=running
for _ in $(seq 50); do
  if ! kill -0 "$app_pid" 2>/dev/null; then
    status=0
    wait "$app_pid" || status=$?
    break
  fi
  sleep 0.1
done
app_pid=""
[ "$status" = 0 ] && echo "ok   Ctrl+Q ends the program with status 0" ||
  fail "Ctrl+Q ends the program: status $status"

echo "screenshots in $shots"
[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "all checks of the Qt example passed"
