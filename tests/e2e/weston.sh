# SPDX-License-Identifier: MIT
# Sourced by the end-to-end tests: starts a private headless Weston and exports what Wayland
# clients need to reach it.
#
#   source weston.sh; start_weston <dir>    # fails the test when Weston does not come up
#
# Weston draws into memory (the pixman renderer) and allows screenshots (--debug), which
# weston-screenshooter takes into the current folder. Its runtime folder is <dir>/runtime;
# the compositor's pid is in weston_pid, and stop_weston ends it (the caller's EXIT trap
# should call it).

start_weston() {
  mkdir -p "$1/runtime"
  # Wayland wants the runtime folder by its full path, for the compositor's own.
  export XDG_RUNTIME_DIR=$(cd "$1/runtime" && pwd)
  chmod 700 "$XDG_RUNTIME_DIR"
  export WAYLAND_DISPLAY=wyntra-test
  weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" \
    --idle-time=0 --debug --width=1024 --height=768 >"$1/weston.log" 2>&1 &
  weston_pid=$!
  for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && return 0
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "FAIL: Weston did not start"
  cat "$1/weston.log"
  exit 1
}

stop_weston() {
  if [ -n "${weston_pid:-}" ]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
    weston_pid=""
  fi
}
