#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a Wayland compositor (weston, headless, CPU renderer)
# with no X display named and no session type: it starts natively on
# Wayland, and a screenshot of the compositor shows its figure.
#   e2e_wayland.sh <program> <screenshot directory>
# Exit code 77 (skipped) when weston is not installed or the program cannot
# be started on this machine (e2e_common.sh).
set -uo pipefail
program=$1
shots=$2
source "$(dirname "$0")/e2e_common.sh"
e2e_skip_unless_runnable "$program"
command -v weston >/dev/null || { echo "SKIP: weston is not installed (scripts/deps.sh installs it)"; exit 77; }
for tool in weston-screenshooter convert; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/deps.sh installs it)"; exit 1; }
done
mkdir -p "$shots"
rm -f "$shots"/*.png
runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=rz-wayland-$$
log=$(mktemp)
weston_pid="" pid=""
end() {
  [[ -n "$pid" ]] && e2e_stop "$pid"
  [[ -n "$weston_pid" ]] && e2e_stop "$weston_pid"
  [[ -s "$log" ]] && sed 's/^/program: /' "$log" >&2
  rm -rf "$runtime" "$log"
}
trap end EXIT
export XDG_RUNTIME_DIR=$runtime
# --debug lets a client take screenshots.
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --socket="$socket" \
  --debug --idle-time=0 </dev/null >"$runtime/weston.log" 2>&1 &
weston_pid=$!
socket_there() { [[ -S "$runtime/$socket" ]]; }
e2e_until 10 "weston's socket $runtime/$socket" socket_there || true
[[ -S "$runtime/$socket" ]] || { echo "FAIL: weston did not start:"; cat "$runtime/weston.log"; exit 1; }

env -u DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE WAYLAND_DISPLAY="$socket" "$program" </dev/null 2>"$log" &
pid=$!
# The triangle for legs 3 and 4 at scale 40 covers some 9000 yellow pixels.
yellow=0
for _ in $(seq $((50 * ${e2e_factor%.*}))); do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program ended on Wayland (what it wrote follows)"
    exit 1
  fi
  rm -f "$runtime"/wayland-screenshot-*.png
  (cd "$runtime" && WAYLAND_DISPLAY="$socket" weston-screenshooter >/dev/null 2>&1)
  shot=$(ls "$runtime"/wayland-screenshot-*.png 2>/dev/null | head -n 1)
  if [[ -n "$shot" ]]; then
    cp "$shot" "$shots/wayland.png"
    yellow=$(convert "$shot" -format %c histogram:info:- | grep -i '#FFFF00' | grep -o '^ *[0-9]*' | tr -d ' ')
    yellow=${yellow:-0}
    ((yellow > 5000)) && break
  fi
  sleep 0.1
done
if ((yellow > 5000)); then
  echo "ok:   the figure on the Wayland screen ($yellow yellow pixels); screenshot in $shots/wayland.png"
  exit 0
fi
echo "FAIL: no figure on the Wayland screen ($yellow yellow pixels); screenshot in $shots/wayland.png"
exit 1
