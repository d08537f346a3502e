#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs DemoAccessibility.py against pwyDemo in a real X server, on a private D-Bus session with
# its own accessibility bus and registry, as a screen reader would meet the demo.
# Usage: DemoAccessibility.sh path/to/pwyDemo [log-dir]
set -euo pipefail

demo=$1
logs=${2:-$(mktemp -d)}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$logs"

if [ -z "${WY_ON_PRIVATE_BUS:-}" ]; then
  # First the X server, then this script again inside a session bus of its own; both end here.
  source "$here/xvfb.sh"
  trap stop_xvfb EXIT
  start_xvfb "$logs"
  status=0
  WY_ON_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$demo" "$logs" 2>"$logs/bus.log" || status=$?
  exit "$status"
fi

# On the private session bus: the accessibility bus with its registry, then the test.
cleanup() {
  [ -n "${launcher_pid:-}" ] && kill "$launcher_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$logs/at-spi.log" 2>&1 &
launcher_pid=$!

unset QT_QPA_PLATFORM
# Debian's Python, which has pyatspi. It starts the demo itself once it listens: Qt asks the
# registry for listeners when it starts, and one that registers after that may go unheard.
# Qt speaks AT-SPI without waiting to be told that a screen reader runs; the C locale fixes
# the words the test expects.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C \
  /usr/bin/python3 "$here/DemoAccessibility.py" "$demo" "$logs/demo.log"
