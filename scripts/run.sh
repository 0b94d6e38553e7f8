#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program in build/ and starts it.
# Without a display it says so in one line, with the command that runs it on
# a virtual display.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/deps.sh"

# The configuration of scripts/test.sh (the preset "plain", in build/).
build="$top/build"
(cd "$top" && cmake --preset plain >/dev/null)
cmake --build "$build" -j "$(nproc)" --target rechtwinkliges-zuvazaz
program="$build/src/app/rechtwinkliges-zuvazaz"

# With X11 named or nothing named, and neither an X display nor a Wayland
# compositor to be seen, say so here with the path of the build; otherwise
# the program itself picks the platform (X11 or Wayland) and checks it.
platform=${QT_QPA_PLATFORM:-}
if [[ -z "${DISPLAY:-}" && ( "$platform" == xcb* ||
      ( -z "$platform" && -z "${WAYLAND_DISPLAY:-}" && ! -S "${XDG_RUNTIME_DIR:-/nonexistent}/wayland-0" ) ) ]]; then
  echo "No display to show the window on (DISPLAY is not set); run it on a virtual display with: xvfb-run -a $program" >&2
  exit 1
fi
exec "$program"
