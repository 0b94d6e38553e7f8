#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under xfwm4 on a virtual X screen with the display scaled
# (QT_SCALE_FACTOR): the window fits the screen, its frame inside the screen
# and not maximized; every control it shows inside the client area and on
# the screen (extents over AT-SPI, e2e_zoom_extents.py); the last language
# clickable; Ctrl+Minus no larger and Ctrl+0 back at the size that fits;
# maximized and restored, the same again. Screenshots go
# to the directory given as the second argument.
#
#   e2e_zoom.sh <program> <screenshot directory> <width>x<height> <scale factor>
# Exit code 77 (skipped) only when xvfb-run is not installed.
set -euo pipefail

program=$1
shots=$2
screen=$3
scale=$4
e2e_screen="${screen}x24"

source "$(dirname "$0")/e2e_common.sh"
e2e_on_virtual_display "xdotool import convert xprop xwininfo wmctrl dbus-run-session xfwm4" "$@"

# A session bus of its own, for the accessibility bridge and its reader.
if [[ "${RZ_E2E_BUS:-}" != 1 ]]; then
  if ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); import pyatspi' 2>/dev/null; then
    echo "FAIL: pyatspi is missing (scripts/deps.sh installs python3-pyatspi and gir1.2-atspi-2.0)"
    exit 1
  fi
  RZ_E2E_BUS=1 exec dbus-run-session -- "$0" "$@" \
    2> >(grep -v -e '^dbus-daemon' -e 'SpiRegistry daemon is running' >&2)
fi

SW=${screen%x*}
SH=${screen#*x}
shot_prefix="${screen}-"
extents="$(dirname "$0")/e2e_zoom_extents.py"

e2e_start_manager xfwm4
export QT_SCALE_FACTOR=$scale QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8
e2e_start_program
unset QT_SCALE_FACTOR

# The client area on the screen and the frame round it (see e2e_desktop.sh).
measure() {
  local info ext
  info=$(xwininfo -id "$window")
  CX=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  CY=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  CW=$(awk '/Width:/ {print $NF}' <<<"$info")
  CH=$(awk '/Height:/ {print $NF}' <<<"$info")
  ext=$(xprop -id "$window" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' | tr -d ' ')
  IFS=, read -r FL FR FT FB <<<"${ext:-0,0,0,0}"
  FX=$((CX - FL)) FY=$((CY - FT)) FW=$((CW + FL + FR)) FH=$((CH + FT + FB))
}
maximized() { xprop -id "$window" _NET_WM_STATE | grep -c '_NET_WM_STATE_MAXIMIZED_VERT' || true; }
# Waits up to 5 s until the client area's size is not $1 (WxH).
wait_size_change() {
  for _ in $(seq 100); do
    measure
    [[ "${CW}x${CH}" != "$1" ]] && return 0
    sleep 0.05
  done
  return 0
}
# The frame inside the screen, then every control inside the client area and
# on the screen; the last language's item in LX, LY, LW, LH.
check_places() {  # check_places <what>
  local out rc=0
  measure
  if ((FX < 0 || FY < 0 || FX + FW > SW || FY + FH > SH)); then
    fail "$1: frame $FX,$FY ${FW}x$FH is not inside the screen ${SW}x$SH"
  else
    echo "ok:   $1: frame $FX,$FY ${FW}x$FH inside the screen ${SW}x$SH"
  fi
  out=$(/usr/bin/python3 "$extents" inside "$CX" "$CY" "$CW" "$CH" "$SW" "$SH") || rc=$?
  grep -v '^last ' <<<"$out" | sed "s/^\(ok:  \|FAIL:\)/\1 $1:/"
  failures=$((failures + rc))
  read -r _ LX LY LW LH LN < <(grep '^last ' <<<"$out" || echo "last 0 0 0 0 -")
}
# Clicks the last language and checks that it is selected.
click_last_language() {  # click_last_language <what>
  if ((LW == 0)); then fail "$1: no place for the last language"; return; fi
  xdotool mousemove $((LX + LH / 2)) $((LY + LH / 2)) click 1
  if /usr/bin/python3 "$extents" checked; then
    echo "ok:   $1: the last language ('$LN') selected by a click at $LX,$LY"
  else
    fail "$1: a click on the last language ('$LN') at $LX,$LY did not select it"
  fi
}

# Until the first figure is there.
sleep 0.5
check "opens not maximized" 0 "$(maximized)"
check_places "as opened"
normal="${CW}x${CH}"
shot opened
click_last_language "as opened"

# Zooming out goes down to 80 %; a window fitted below that stays.
xdotool windowactivate --sync "$window" key ctrl+minus
# A window fitted below 80 % keeps its size: a short wait for a change.
for _ in $(seq 20); do
  measure
  [[ "${CW}x${CH}" != "$normal" ]] && break
  sleep 0.05
done
smaller="${CW}x${CH}"
if ((CW <= ${normal%x*} && CH <= ${normal#*x})); then
  echo "ok:   Ctrl+Minus: $normal -> $smaller"
else
  fail "Ctrl+Minus made the window larger: $smaller (was $normal)"
fi
check_places "zoomed out"
shot zoomed-out
xdotool key ctrl+0
[[ "$smaller" != "$normal" ]] && wait_size_change "$smaller"
check "Ctrl+0: the size that fits" "$normal" "${CW}x${CH}"

wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
wait_size_change "$normal"
check "maximized" 1 "$(maximized)"
sleep 0.3
check_places "maximized"
shot maximized
click_last_language "maximized"

wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
wait_size_change "${CW}x${CH}"
sleep 0.3
check "restored" 0 "$(maximized)"
check "restored size" "$normal" "${CW}x${CH}"
check_places "restored"
shot restored

echo "$failures failed checks"
((failures == 0))
