#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program in build/ and starts it.
# Without a display it says so in one line, with the command that runs it on
# a virtual display.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/deps.sh"

build="$top/build"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target rechtwinkliges-zuvazaz
program="$build/src/app/rechtwinkliges-zuvazaz"

platform=${QT_QPA_PLATFORM:-xcb}
if [[ "$platform" == xcb* && -z "${DISPLAY:-}" ]]; then
  echo "No display to show the window on (DISPLAY is not set); run it on a virtual display with: xvfb-run -a $program" >&2
  exit 1
fi
exec "$program"
