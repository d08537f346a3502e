#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives the date-form example (three wyntra::DateEdit fields in a dialog) in a real X server
# with real input (xdotool), and reads the fields' changes from the example's standard output:
# typing and Enter in the first field, its drop-down by Alt+Down with a pick by Enter, by F4
# with Escape, and the third field's drop-down by its button with a pick by a click on a day.
# Then once under a headless Weston, where no input can be sent: it must start and paint.
# Usage: DateFormEndToEnd.sh path/to/date-form [screenshot-dir]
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

unset QT_QPA_PLATFORM
out="$shots/date-form.out"
# A display that another test's server takes at the same moment leaves the program without
# one; then the test starts on a new display.
window=""
for _ in 1 2 3; do
  start_xvfb "$shots"
  LC_ALL=C "$app" >"$out" 2>"$shots/date-form.err" &
  app_pid=$!
  for _ in $(seq 100); do
    window=$(xdotool search --name "Wyntra date form" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$window" ] && break
  kill "$app_pid" 2>/dev/null || true
  app_pid=""
  stop_xvfb
done
[ -n "$window" ] || { echo "FAIL: the window did not appear"; cat "$shots/date-form.err"; exit 1; }
xdotool windowfocus --sync "$window"
sleep 0.5

failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
lines=0
expect() {
  local line=""
  for _ in $(seq 30); do
    if [ "$(wc -l <"$out")" -gt "$lines" ]; then
      lines=$((lines + 1))
      line=$(sed -n "${lines}p" "$out")
      break
    fi
    sleep 0.1
  done
  [ "$line" = "$1" ] && echo "ok   $2" || fail "$2: expected '$1', got '$line'"
}
expect_nothing() {
  sleep 1
  [ "$(wc -l <"$out")" -eq "$lines" ] && echo "ok   $1" ||
    fail "$1: unexpected '$(sed -n "$((lines + 1))p" "$out")'"
  lines=$(wc -l <"$out")
}

year=$(date +%Y)
# The first field has the keyboard; under the C locale it reads "d Mon yyyy" and ISO 8601.
xdotool key ctrl+a
xdotool type --delay 30 "$year-03-04"
xdotool key Return
expect "order $year-03-04" "typed date and Enter"
xdotool key alt+Down
sleep 0.5
xdotool key Right Return
expect "order $year-03-05" "Alt+Down, Right, Enter"
xdotool key F4
sleep 0.3
xdotool key Left Escape
expect_nothing "F4, Left, Escape changes nothing"

# The third field: its button opens the calendar; the day a week after the selected one is
# clicked (the selected day is the one block in the palette's highlight, once End has left
# no text selected).
xdotool key Tab Tab End
xdotool key F4
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root "$shots/date-form-open.png"
read -r cw ch cl ct < <(
  convert "$shots/date-form-open.png" -colorspace HSL -channel G -separate +channel \
    -threshold 35% -morphology Open Square:3 -format '%@\n' info: |
    sed -E 's/^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$/\1 \2 \3 \4/')
xdotool mousemove $((cl + cw / 2)) $((ct + ch + ch / 2)) click 1
expect "dayoff $(date -d '+7 day' +%F)" "a click on a day a week on"

kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=""
stop_xvfb

# Under Weston.
source "$here/weston.sh"
trap 'cleanup; stop_weston' EXIT
wayland=$(mkdir -p "$shots/wayland" && cd "$shots/wayland" && pwd)
start_weston "$wayland"
QT_QPA_PLATFORM=wayland LC_ALL=C "$app" >"$wayland/date-form.out" 2>"$wayland/date-form.err" &
app_pid=$!
sleep 2
kill -0 "$app_pid" 2>/dev/null || fail "under Weston: the example ended at start"
rm -f "$wayland"/wayland-screenshot-*.png
(cd "$wayland" && weston-screenshooter) || fail "under Weston: no screenshot"
shot=$(ls "$wayland"/wayland-screenshot-*.png 2>/dev/null | head -1)
# The dialog's light face shows among Weston's dark background.
light=$(convert "$shot" -colorspace Gray -threshold 85% -format '%[fx:round(mean*w*h)]' info: 2>/dev/null || echo 0)
[ "$light" -gt 20000 ] && echo "ok   under Weston it starts and paints" ||
  fail "under Weston: the dialog paints ($light light pixels)"

echo "screenshots in $shots"
[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; cat "$out"; exit 1; }
echo "all checks of the date form passed"
