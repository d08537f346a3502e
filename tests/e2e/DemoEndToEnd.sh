#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives pwyDemo in a real X server with real input (xdotool) and checks what it shows from
# screenshots: colours of cells, frames and indicators, never text rendering.
# Usage: DemoEndToEnd.sh path/to/pwyDemo [screenshot-dir]
set -euo pipefail

demo=$1
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"

source "$(dirname "$0")/xvfb.sh"
cleanup() {
  [ -n "${demo_pid:-}" ] && kill "$demo_pid" 2>/dev/null || true
  stop_xvfb
}
trap cleanup EXIT

start_xvfb "$shots"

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
to() { xdotool mousemove $((X + $1)) $((Y + $2)); }
# Parks the pointer where it lights nothing up.
park() { to 10 10; sleep 0.3; }
# A part of a screenshot, in form coordinates: name x y width height -> file
part() { convert "$shots/$1.png" -crop "$4x$5+$((X + $2))+$((Y + $3))" +repage "$shots/$1-part.png"; }
# How many pixels differ between the same part of two screenshots: a b x y width height
differing() {
  part "$1" "$3" "$4" "$5" "$6"
  part "$2" "$3" "$4" "$5" "$6"
  compare -metric AE "$shots/$1-part.png" "$shots/$2-part.png" null: 2>&1 || true
  rm -f "$shots/$1-part.png" "$shots/$2-part.png"
}
# How many colours a part of a screenshot holds: name x y width height
colours() { convert "$shots/$1.png" -crop "$4x$5+$((X + $2))+$((Y + $3))" -unique-colors -format '%w' info:; }
# How many pixels of a part are mostly red, as the arrows are in their fly-by colour.
red_pixels() {
  convert "$shots/$1.png" -crop "$4x$5+$((X + $2))+$((Y + $3))" \
    -fx 'r > 0.6 && g < 0.4 && b < 0.4 ? 1 : 0' -format '%[fx:round(w*h*mean)]' info:
}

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
# A check of pictures taken at a moment that passes: it does not look again.
check_once() {  # what test-command...
  local what=$1
  shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what ($*)"; failures=$((failures + 1)); fi
}
pixel_is() { local got; got=$(pixel "$1" "$2" "$3"); [ "${got^^}" = "${4^^}" ]; }
pixel_differs() { [ "$(pixel "$1" "$2" "$3")" != "$(pixel "$1" "$4" "$5")" ]; }
same_part() { [ "$(differing "$@")" = "0" ]; }
one_colour() { [ "$(colours "$@")" = "1" ]; }
no_red() { [ "$(red_pixels "$@")" = "0" ]; }
no_dark() { [ "$(convert "$shots/$1.png" -crop "$4x$5+$((X + $2))+$((Y + $3))" -colorspace Gray \
  -threshold 25% -format '%[fx:round(w*h*(1-mean))]' info:)" = "0" ]; }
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
CALENDAR="50 50 160 150"; TITLE_BAR="58 58 144 15"; NEXT_ARROW="197 65"; PREV_ARROW="62 65"; NEXT_ARROW_BOX="193 58 9 15"
OVER_GRID="130 150"; EDIT_CAPTION="500 77"; LABEL4_BOX="292 67 109 11"

# 0. No calendar yet: the page control is disabled, and so is everything on it.
park
shot start
check start "labels on the disabled page control are grey" no_dark start $LABEL4_BOX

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

# 1a. Press an arrow, slide off it and hold: the repetition stops and the arrow's fly-by
#     colour goes at once; nothing changes while the button stays down.
park
shot before-hold
to $NEXT_ARROW
xdotool mousedown 1
sleep 0.1
to $OVER_GRID
sleep 0.2
shot held-off
sleep 1
shot held-longer
check_once "a held arrow is no longer lit once the pointer slides off" no_red held-off $NEXT_ARROW_BOX
check_once "sliding off a held arrow stops the repetition" same_part held-off held-longer $CALENDAR
check_once "the year is unchanged after the hold" same_part before-hold held-longer $TITLE_BAR
xdotool mouseup 1
park

# 1b. Six quick clicks on an arrow are six steps: six slow clicks on the other one undo them.
#     (The press gave the grid the focus: compare with a picture that shows it too.)
to $NEXT_ARROW
xdotool click --repeat 6 --delay 90 1
sleep 0.3
to $PREV_ARROW
xdotool click --repeat 6 --delay 700 1
park
shot quick-clicks
check quick-clicks "six quick clicks step as far as six slow ones" same_part held-longer quick-clicks $CALENDAR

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

# 3a. Group boxes: the top line of the frame runs through the caption, above the children;
#     nothing crosses the rows of the view buttons.
check frame "group box frame line through its caption" pixel_differs frame 600 63 600 61
check frame "no frame line across the view buttons" one_colour frame 600 68 20 26

# 4. A colour through the colour dialog: pick "Hintergrund", choose blue.
click $TAB_COLORS
shot colors-month
check colors-month "group box frame line through its caption" pixel_differs colors-month 600 103 600 101
check colors-month "no frame line across the element list's rows" one_colour colors-month 605 110 18 30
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

# 4a. Tab order: from the caption edit Shift+Tab goes back to the element list (it comes
#     first on the page), whose last item then shows its colour, clRed; Tab leads on through
#     the edit and the calendar to the page control, one stop, whose arrow keys turn pages.
click $EDIT_CAPTION
xdotool key shift+Tab End
sleep 0.4
shot tab-back
expect_pixel tab-back $SAMPLE FF0000 "Shift+Tab from the edit reaches the element list"
xdotool key Tab Tab Tab Right
sleep 0.4
shot tab-on
expect_checked tab-on $RB_MONTH yes "Tab reaches the page control after the edit"

# 5. Destroy and create again: the constructor's values are back.
click $DESTROY
shot destroyed
expect_pixel destroyed $PANEL_EDGE "$(pixel destroyed 240 10)" "calendar gone"
click $CREATE
click $TAB_COLORS
shot colors-year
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
