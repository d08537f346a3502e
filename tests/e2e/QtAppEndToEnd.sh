#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives the qt-app example (a date field above wyntra::CalendarWidget) in a real X server with
# real input (xdotool), and reads the date field from the example's standard output (it
# prints the field's text on every change): keys as QCalendarWidget takes them, the wheel,
# clicks on days it finds in screenshots, a larger window; then quits with Ctrl+Q and expects
# a clean exit. Then once more under a headless Weston, on Qt's Wayland plugin, where no input
# can be sent: it must start, paint, and answer a screen reader's press of "next month"
# (QtAppWayland.py, on a private accessibility bus).
# Usage: QtAppEndToEnd.sh path/to/qt-app [screenshot-dir]
set -euo pipefail

app=$1
shots=${2:-$(mktemp -d)}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$shots"

source "$here/xvfb.sh"
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  stop_xvfb
}
trap cleanup EXIT

start_xvfb "$shots"

unset QT_QPA_PLATFORM
out="$shots/qt-app.out"
LC_ALL=C "$app" >"$out" 2>"$shots/qt-app.err" &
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
# No window manager gives the window the keyboard: the test does, as a click would.
xdotool windowfocus --sync "$window"
sleep 0.5

failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

# The window's geometry (X, Y, WIDTH, HEIGHT) and a screenshot of it.
shot() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$shots/$1.png"
}
# The selected day's cell in the window as CELL_W CELL_H CELL_L CELL_T: the one solid block
# of a saturated colour (the palette's highlight), after an opening that drops thin strokes
# such as red weekend digits and today's frame.
selected_cell() {
  shot "$1"
  read -r CELL_W CELL_H CELL_L CELL_T < <(
    convert "$shots/$1.png" -colorspace HSL -channel G -separate +channel -threshold 35% \
      -morphology Open Square:3 -format '%@\n' info: |
      sed -E 's/^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$/\1 \2 \3 \4/')
}
# Clicks the middle of the cell that lies rows rows below the selected one.
click_below() {
  xdotool mousemove $((X + CELL_L + CELL_W / 2)) $((Y + CELL_T + CELL_H * $1 + CELL_H / 2)) click 1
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
expect_date() {  # got expected what
  [ "$1" = "$2" ] && echo "ok   $3: $1" || fail "$3: got '$1', expected '$2'"
}
key() {
  xdotool key "$1"
}

# 1. The field starts with today's date, which the calendar selects.
today=$(date +%F)
next_line
expect_date "$LINE" "$today" "the field starts with today"

# 2. Keys as QCalendarWidget takes them, from Tab into the calendar on: Home the month's
# first day, Right the next day, Down a week on, PageDown a month on with the day kept,
# PageUp back. Enter only activates the day: the field stays.
month=${today:0:8}
key Tab
key Home
[ "$today" = "${month}01" ] || next_line
[ "$today" = "${month}01" ] && LINE=$today
expect_date "$LINE" "${month}01" "Home"
key Right
next_line
expect_date "$LINE" "${month}02" "Right"
key Down
next_line
expect_date "$LINE" "${month}09" "Down"
key Next
next_line
expect_date "$LINE" "$(date -d "${month}09 + 1 month" +%F)" "PageDown"
key Prior
next_line
expect_date "$LINE" "${month}09" "PageUp"
key Return
next_line
[ -z "$LINE" ] && echo "ok   Enter leaves the date" || fail "Enter changed the date: '$LINE'"

# 3. One notch of the wheel up shows the month before and leaves the date; the next key moves
# from the page shown.
selected_cell wheel
[ "${CELL_W:-0}" -gt 8 ] && [ "${CELL_H:-0}" -gt 8 ] || fail "the selected day is painted: ${CELL_W:-?} x ${CELL_H:-?}"
xdotool mousemove $((X + CELL_L + CELL_W / 2)) $((Y + CELL_T + CELL_H / 2)) click 4
next_line
[ -z "$LINE" ] && echo "ok   the wheel leaves the date" || fail "the wheel changed the date: '$LINE'"
before=$(date -d "${month}09 - 1 month" +%Y-%m-)
key Right
next_line
expect_date "$LINE" "${before}10" "Right after the wheel"

# 4. A click on the day below the selected one selects it.
selected_cell click
click_below 1
next_line
expect_date "$LINE" "${before}17" "a click a row below"

# 5. The calendar follows the window: its cells grow with it, and a click on the new layout
# picks the right day.
small_w=$CELL_W small_h=$CELL_H
xdotool windowsize "$window" $((WIDTH + 200)) $((HEIGHT + 160))
for _ in $(seq 25); do
  selected_cell resized
  [ "$CELL_W" -gt "$small_w" ] && [ "$CELL_H" -gt "$small_h" ] && break
  sleep 0.2
done
[ "$CELL_W" -gt "$small_w" ] && [ "$CELL_H" -gt "$small_h" ] &&
  echo "ok   the cells grow with the window: $small_w x $small_h to $CELL_W x $CELL_H" ||
  fail "the cells grow with the window: $small_w x $small_h to $CELL_W x $CELL_H"
click_below 1
next_line
expect_date "$LINE" "${before}24" "a click after the resize"

# 6. Ctrl+Q closes the window and the program ends cleanly.
key ctrl+q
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
stop_xvfb

# 7. Under Weston.
if bash "$here/QtAppWayland.sh" "$app" "$shots/wayland"; then
  echo "ok   under Weston it starts, paints and answers"
else
  fail "under Weston (see $shots/wayland)"
fi

echo "screenshots in $shots"
[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "all checks of the Qt example passed"
