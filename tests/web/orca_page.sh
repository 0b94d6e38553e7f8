#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition's page with the real screen reader: Debian's Chromium
# with a window on a virtual X display of its own (openbox as the window
# manager), in a session bus of its own, and Orca speaking through a
# speech-dispatcher whose only module writes every utterance to a log
# (tests/e2e/orca_setup.sh, as for the desktop program). orca_page.py drives
# the keyboard and compares what was spoken.
#
#   orca_page.sh <site folder> <output folder>
#
# The speech log, what was spoken step by step, Orca's log and a screenshot
# go to the output folder. Everything the run starts is ended with it
# (tools/virtual-display/on-virtual-display fails the run for what is left).
set -euo pipefail
site=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)

if [[ "${RZ_E2E_INSIDE:-}" != 1 ]]; then
  for tool in Xvfb xauth xdotool openbox dbus-run-session speech-dispatcher chromium import; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/deps.sh --web installs it)"; exit 1; }
  done
  [[ -f "$site/index.html" ]] || { echo "FAIL: no site in $site (scripts/web.sh builds it)"; exit 1; }
  mkdir -p "$out"
  rm -f "$out"/*.png
  RZ_E2E_INSIDE=1 exec "$top/tools/virtual-display/on-virtual-display" --new --bus "$0" "$@"
fi

source "$top/tests/e2e/e2e_common.sh"   # e2e_end: the window manager ended
source "$top/tests/e2e/orca_setup.sh"
orca_check_installed
home=""
cleanup() {
  e2e_end
  if [[ -n "$home" ]]; then rm -rf "$home"; fi
}
trap cleanup EXIT
orca_prepare "$out/speech-page.txt" de_DE ru_RU

openbox </dev/null >"$home/openbox.log" 2>&1 &
e2e_manager_pid=$!
e2e_manager_log=$home/openbox.log
export RZ_ORCA_SPEECH_LOG=$out/speech-page.txt RZ_ORCA_OUT=$out
status=0
dbus-run-session -- /usr/bin/python3 "$here/orca_page.py" "$site" </dev/null 2>"$home/bus.log" || status=$?
grep -v -e '^dbus-daemon' -e 'SpiRegistry daemon is running' "$home/bus.log" >&2 || true
exit $status
