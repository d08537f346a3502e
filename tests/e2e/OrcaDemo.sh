#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the Orca screen reader on pwyDemo and checks what it speaks (OrcaDemo.py drives both).
# Everything is private: an Xvfb, a D-Bus session with its own accessibility bus, and a home
# whose settings Orca creates afresh, so neither a first start nor the user's desktop is
# involved. No audio is needed: Orca's speech server is one that does not exist, and Orca
# still writes each utterance to its debug log as "SPEECH OUTPUT: '...'", which the test reads.
# Usage: OrcaDemo.sh path/to/pwyDemo [output-dir]
# The output dir keeps the transcript (orca-transcript.txt), Orca's debug log and the demo's.
set -euo pipefail

demo=$1
out=${2:-$(mktemp -d)}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"

if [ -z "${WY_ON_PRIVATE_BUS:-}" ]; then
  if ! command -v orca >/dev/null; then
    echo "FAIL: Orca is not installed (scripts/deps.sh installs it)"
    exit 1
  fi
  # First the X server and the home, then this script again inside a session bus of its
  # own, whose services see the same home; all end here.
  source "$here/xvfb.sh"
  home=$(mktemp -d)
  trap 'stop_xvfb; rm -rf "$home"' EXIT
  start_xvfb "$out"
  mkdir -p "$home/runtime" "$home/orca"
  chmod 700 "$home/runtime"
  status=0
  HOME=$home XDG_RUNTIME_DIR=$home/runtime XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
    XDG_CACHE_HOME=$home/cache GSETTINGS_BACKEND=memory WY_ON_PRIVATE_BUS=1 \
    dbus-run-session -- bash "$0" "$demo" "$out" 2>"$out/bus.log" || status=$?
  exit "$status"
fi

# On the private session bus. Orca runs this file of user settings at start-up, after it
# opened its debug log.
cat >"$HOME/orca/orca-customizations.py" <<'PY'
import orca.debug
import orca.settings

# Each line reaches the file when it is written, so the test reads it while Orca runs.
orca.debug.debugFile.reconfigure(line_buffering=True)
# No speech server: there is none to talk to, and Orca logs each utterance all the same.
orca.settings.speechServerFactory = "none"
orca.settings.speechFactoryModules = []
# No braille display either, and no echo of keys: the transcript holds what the calendar
# makes Orca say.
orca.settings.enableBraille = False
orca.settings.enableKeyEcho = False
PY

cleanup() {
  [ -n "${launcher_pid:-}" ] && kill "$launcher_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$out/at-spi.log" 2>&1 &
launcher_pid=$!

unset QT_QPA_PLATFORM
# Debian's Python starts Orca, then the demo, and ends both. The C locale fixes the words
# the test expects.
LC_ALL=C /usr/bin/python3 "$here/OrcaDemo.py" "$demo" "$HOME/orca" "$out" 2>&1
