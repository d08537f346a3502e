#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives pwyDemo in a real X server with real input (xdotool) and checks what it shows from
# screenshots: colours of cells, frames and indicators, never text rendering.
# Usage: DemoEndToEnd.sh path/to/pwyDemo [screenshot-dir]
set -euo pipefail

demo=$1
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"

cleanup() {
  [ -n "${demo_pid:-}" ] && kill "$demo_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the file.
displayfile="$shots/display"
: >"$displayfile"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
[ -s "$displayfile" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -1 "$displayfile")"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

unset QT_QPA_PLATFORM
"$demo" >"$shots/demo.log" 2>&1 &
demo_pid=$!

window=""
for _ in $(seq 100); do
  window=$(xdotool search --name "Wyntra Calendar demo" 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: the demo's window did not appear"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y of the form's client area
sleep 0.5

failures=0
step=0

shot() { import -window root "$shots/$1.png"; }
# The colour of a pixel of the last screenshot, in form coordinates, as RRGGBB.
pixel() { convert "$shots/$1.png" -crop "1x1+$((X + $2))+$((Y + $3))" -format '%[hex:p{0,0}]' info: | cut -c1-6; }
# How many dark pixels a 9 x 9 square around a form point holds (indicators, check marks).
dark_pixels() {
  convert "$shots/$1.png" -crop "9x9+$((X + $2 - 4))+$((Y + $3 - 4))" -colorspace Gray -threshold 40% \
    -format '%[fx:round(w*h*(1-mean))]' info:
}
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.4; }

# Each check looks again for a few seconds before it fails: the demo repaints on its own time.
check() {  # name what test-command...
  local name=$1 what=$2
  shift 2
  for _ in $(seq 15); do
    if "$@"; then echo "ok   $what"; return; fi
    sleep 0.3
    shot "$name"
  done
  echo "FAIL $what ($*)"
  failures=$((failures + 1))
}
pixel_is() { local got; got=$(pixel "$1" "$2" "$3"); [ "${got^^}" = "${4^^}" ]; }
checked_is() {
  local dark
  dark=$(dark_pixels "$1" "$2" "$3")
  if [ "$4" = yes ]; then [ "$dark" -ge 3 ]; else [ "$dark" -lt 3 ]; fi
}
expect_pixel() { check "$1" "$5" pixel_is "$1" "$2" "$3" "$4"; }      # name x y colour what
expect_checked() { check "$1" "$5" checked_is "$1" "$2" "$3" "$4"; }  # name x y yes|no what

# Places on the form (client coordinates).
CREATE="36 276"; DESTROY="68 276"
PANEL_EDGE="51 51"; PANEL_FRAME="53 100"; TITLE="130 65"; WEEK_COLUMN="60 93"; CAPTION_ROW="60 75"
TAB_COLORS="313 37"; TAB_SETTINGS="398 37"
RB_MONTH="299 85"; RB_YEAR="471 85"
CHECKS=("299 141" "299 161" "299 181" "299 201" "299 221" "475 137" "475 157" "475 177" "475 197" "475 217")
CHK_SHOWFRAME="475 137"
COMBO="488 127"; COLOR_BUTTON="580 162"; SAMPLE="423 163"

# 1. Create a calendar: year view, the caption row, all boxes checked, year view chosen.
click $CREATE
click $TAB_SETTINGS
shot created
expect_pixel created $PANEL_EDGE 000000 "new calendar is black"
expect_pixel created $PANEL_FRAME 4F4F4F "frame 3 pixels inside the edge"
expect_pixel created $CAPTION_ROW 4F4F4F "year view shows its caption row"
expect_pixel created $WEEK_COLUMN 000000 "year view has no week column"
expect_checked created $RB_YEAR yes "rbYearView checked"
expect_checked created $RB_MONTH no "rbMonthView unchecked"
for i in "${!CHECKS[@]}"; do expect_checked created ${CHECKS[$i]} yes "check box $((i + 1)) checked"; done
expect_checked created $DESTROY yes "btnDestroy enabled (its picture has colour)"

# 2. Switch the view with the calendar's title button: the radio buttons follow.
click $TITLE
xdotool mousemove $((X + 10)) $((Y + 10))
sleep 0.3
shot month
expect_pixel month $WEEK_COLUMN 4F4F4F "month view shows week numbers"
expect_checked month $RB_MONTH yes "rbMonthView follows the calendar"
expect_checked month $RB_YEAR no "rbYearView unchecked"

# 3. Options: without the frame, the panel's edge is all black.
click $CHK_SHOWFRAME
shot noframe
expect_checked noframe $CHK_SHOWFRAME no "Show frame unchecked"
expect_pixel noframe $PANEL_FRAME 000000 "frame gone"
click $CHK_SHOWFRAME
shot frame
expect_pixel frame $PANEL_FRAME 4F4F4F "frame back"

# 4. A colour through the colour dialog: pick "Hintergrund", choose blue.
click $TAB_COLORS
click $COMBO
xdotool key Home Return
sleep 0.4
shot element
expect_pixel element $SAMPLE 000000 "sample shows the element's colour"
click $COLOR_BUTTON
sleep 0.8
xdotool key alt+h ctrl+a
xdotool type "#0000ff"
xdotool key Return
sleep 0.6
shot blue
expect_pixel blue $SAMPLE 0000FF "sample takes the chosen colour"
expect_pixel blue $PANEL_EDGE 0000FF "calendar background takes it at once"

# 5. Destroy and create again: the constructor's values are back.
click $DESTROY
shot destroyed
expect_pixel destroyed $PANEL_EDGE "$(pixel destroyed 240 10)" "calendar gone"
click $CREATE
click $TAB_SETTINGS
shot again
expect_pixel again $PANEL_EDGE 000000 "new calendar black again"
expect_pixel again $CAPTION_ROW 4F4F4F "year view again"
expect_checked again $RB_YEAR yes "rbYearView checked again"
for i in "${!CHECKS[@]}"; do expect_checked again ${CHECKS[$i]} yes "check box $((i + 1)) checked again"; done

if ! kill -0 "$demo_pid" 2>/dev/null; then echo "FAIL: the demo ended early"; failures=$((failures + 1)); fi
echo "screenshots in $shots"
[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "all end-to-end checks passed"
