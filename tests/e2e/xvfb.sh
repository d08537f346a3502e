# SPDX-License-Identifier: MIT
# Sourced by the end-to-end tests: starts a private Xvfb and exports DISPLAY.
#
#   source xvfb.sh; start_xvfb <dir>       # fails the test when no server comes up
#
# Xvfb picks a free display itself and writes its number to a file in <dir>. Another server
# that starts at the same moment can take that display after all; then this one ends, and a
# new one picks again. The server's pid is in xvfb_pid; stop_xvfb ends it (the caller's EXIT
# trap should call it).

start_xvfb_once() {
  local displayfile=$1/display
  : >"$displayfile"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
  [ -s "$displayfile" ] || return 1
  export DISPLAY=":$(head -1 "$displayfile")"
  for _ in $(seq 50); do
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

start_xvfb() {
  for attempt in 1 2 3; do
    start_xvfb_once "$1" && return 0
    stop_xvfb
  done
  echo "FAIL: Xvfb did not start"
  exit 1
}

stop_xvfb() {
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
}
