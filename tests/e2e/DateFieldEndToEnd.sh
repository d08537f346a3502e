#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives a form with a date field (DateFieldProgram.cpp) in a real X server with real input
# (xdotool), and reads what the field did from the program's standard output: typing and
# Enter, text that is no date, Up on the day, the drop-down opened by Alt+Down, F4 and the
# button, a pick by Enter and by a click on a day, and Escape. Then once under a headless
# Weston, on Qt's Wayland plugin, where no input can be sent: the program opens its drop-down
# itself, the pop-up must show in the compositor's screenshot, its selected day painted, and
# its surface must belong to the field's window. (Without an input event to answer, Qt makes
# that surface a child window, which the compositor places, instead of an xdg pop-up placed
# under the field: where it lies is checked under X only.)
# Screenshots of the open drop-down are left in the screenshot directory.
# Usage: DateFieldEndToEnd.sh path/to/date-field-program [screenshot-dir]
set -euo pipefail

program=$1
shots=${2:-$(mktemp -d)}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$shots"

source "$here/xvfb.sh"
cleanup() {
  [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null || true
  stop_xvfb
}
trap cleanup EXIT

unset QT_QPA_PLATFORM
out="$shots/date-field.out"
# A display that another test's server takes at the same moment leaves the program without
# one; then the test starts on a new display.
window=""
for _ in 1 2 3; do
  start_xvfb "$shots"
  "$program" >"$out" 2>"$shots/date-field.err" &
  program_pid=$!
  for _ in $(seq 100); do
    window=$(xdotool search --name "Wyntra date field" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$window" ] && break
  kill "$program_pid" 2>/dev/null || true
  program_pid=""
  stop_xvfb
done
[ -n "$window" ] || { echo "FAIL: the window did not appear"; cat "$shots/date-field.err"; exit 1; }
# No window manager gives the window the keyboard: the test does, as a click would.
xdotool windowfocus --sync "$window"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y of the form's client area

failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
# Waits up to 3 seconds for the program's next line and checks it.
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
  [ "$line" = "$1" ] || fail "$2: expected '$1', got '$line'"
}
# Nothing more comes within a second.
expect_nothing() {
  sleep 1
  local now
  now=$(wc -l <"$out")
  [ "$now" -eq "$lines" ] || fail "$1: unexpected '$(sed -n "$((lines + 1))p" "$out")'"
  lines=$now
}
field_text() {
  xdotool key ctrl+a
  xdotool type --delay 30 "$1"
}

# Typing and Enter.
field_text "24/12/2026"
xdotool key Return
expect "change 2026-12-24" "typed date"
# Text that is no date stays and is told of; the date stays.
field_text "31/02/2026"
xdotool key Return
expect "invalid 31/02/2026" "no date"
field_text "24/12/2026"
xdotool key Return
expect_nothing "the same date again"
# Up on the day.
xdotool key Home Up
expect "change 2026-12-25" "Up on the day"

# Alt+Down opens; Right and Enter pick the next day.
xdotool key alt+Down
expect "dropdown" "Alt+Down"
sleep 0.3
import -window root "$shots/date-field-open.png"
xdotool key Right Return
expect "change 2026-12-26" "Enter in the drop-down"
expect "closeup" "Enter closes"
# F4 opens; Escape leaves the date as it was.
xdotool key F4
expect "dropdown" "F4"
xdotool key Left Left Escape
expect "closeup" "Escape"
expect_nothing "Escape changes nothing"
# The button opens; a click on the day a week later picks it: the day's cell lies one row
# below the selected one, the one block in the selected colour (clGray) under the field.
xdotool mousemove $((X + 20 + 160 - 8)) $((Y + 20 + 12)) click 1
expect "dropdown" "the button"
sleep 0.3
import -window root "$shots/date-field-button.png"
below_y=$((Y + 50))
read -r cw ch cl ct < <(
  convert "$shots/date-field-button.png" -crop "400x300+$X+$below_y" +repage \
    -fuzz 3% -fill black +opaque '#808080' -fill white -opaque '#808080' \
    -morphology Open Square:1 -format '%@\n' info: |
    sed -E 's/^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$/\1 \2 \3 \4/')
xdotool mousemove $((X + cl + cw / 2)) $((below_y + ct + ch + ch / 2)) click 1
expect "change 2027-01-02" "a click on a day"
expect "closeup" "the click closes"
# A second press on the button closes the drop-down and does not open it again.
xdotool mousemove $((X + 20 + 160 - 8)) $((Y + 20 + 12)) click 1
expect "dropdown" "the button again"
sleep 0.3
xdotool click 1
expect "closeup" "the button closes"
expect_nothing "the closing press opens nothing"

kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
program_pid=""
stop_xvfb

# Under Weston.
source "$here/weston.sh"
trap 'cleanup; stop_weston' EXIT
wayland=$(mkdir -p "$shots/wayland" && cd "$shots/wayland" && pwd)
start_weston "$wayland"
out="$wayland/date-field.out"
WAYLAND_DEBUG=1 QT_QPA_PLATFORM=wayland "$program" --drop-down >"$out" 2>"$wayland/date-field.err" &
program_pid=$!
lines=0
expect "dropdown" "under Weston: the drop-down opens"
expect "shown" "under Weston: the pop-up's window shows"
sleep 1
rm -f "$wayland"/wayland-screenshot-*.png
(cd "$wayland" && weston-screenshooter) || fail "under Weston: no screenshot"
shot=$(ls "$wayland"/wayland-screenshot-*.png 2>/dev/null | head -1)
block=$(convert "$shot" -fuzz 3% -fill black +opaque '#808080' -fill white -opaque '#808080' \
  -morphology Open Square:1 -format '%@' info: 2>/dev/null || echo none)
grep -qE 'get_popup|xdg_toplevel@[0-9]+\.set_parent' "$wayland/date-field.err" ||
  fail "under Weston: the pop-up's surface belongs to the field's window"
case "$block" in
  none | 0x0*) fail "under Weston: the pop-up's selected day is painted ($block)" ;;
esac
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
program_pid=""
if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s); output:"
  cat "$out"
  exit 1
fi
echo "PASS"
