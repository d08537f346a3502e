#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the qt-app example on Qt's Wayland plugin in a private headless Weston, on a private
# D-Bus session with its own accessibility bus: QtAppWayland.py starts it, sees it paint (a
# screenshot of the compositor) and has it answer a screen reader's press of "next month".
# Weston offers no way to send input from outside; the press goes through AT-SPI.
# Usage: QtAppWayland.sh path/to/qt-app [log-dir]
set -euo pipefail

logs=${2:-$(mktemp -d)}
mkdir -p "$logs"
logs=$(cd "$logs" && pwd)
app=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${WY_ON_PRIVATE_BUS:-}" ]; then
  # First the compositor, then this script again inside a session bus of its own.
  source "$here/weston.sh"
  trap stop_weston EXIT
  start_weston "$logs"
  status=0
  WY_ON_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$app" "$logs" 2>"$logs/bus.log" || status=$?
  exit "$status"
fi

cleanup() {
  [ -n "${launcher_pid:-}" ] && kill "$launcher_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$logs/at-spi.log" 2>&1 &
launcher_pid=$!

# The test starts the example itself once it listens (see DemoAccessibility.sh); the C locale
# fixes the words it expects.
cd "$logs"
QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C \
  /usr/bin/python3 "$here/QtAppWayland.py" "$app" "$logs"
