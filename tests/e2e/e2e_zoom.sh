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
  # The bus daemons' chatter (activations, the refused fd limit) is no
  # result. It goes to a file, filtered once the session has ended: no
  # process of the session holds a pipe that a filter would wait on.
  bus_log=$(mktemp)
  status=0
  RZ_E2E_BUS=1 dbus-run-session -- "$0" "$@" </dev/null 2>"$bus_log" || status=$?
  grep -v -e '^dbus-daemon' -e 'SpiRegistry daemon is running' "$bus_log" >&2 || true
  rm -f "$bus_log"
  exit $status
fi

SW=${screen%x*}
SH=${screen#*x}
shot_prefix="${screen}-"
extents="$(dirname "$0")/e2e_zoom_extents.py"

e2e_start_manager xfwm4
export QT_SCALE_FACTOR=$scale QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8
e2e_start_program
unset QT_SCALE_FACTOR

maximized() { xprop -id "$window" _NET_WM_STATE | grep -c '_NET_WM_STATE_MAXIMIZED_VERT' || true; }
# Waits up to 10 s until the client area's size is not $1 (WxH).
size_is_not() { measure; e2e_seen="${CW}x${CH}"; [[ "${CW}x${CH}" != "$1" ]]; }
wait_size_change() { e2e_until 10 "the client area to change from $1" size_is_not "$1" || true; }
# Until the window stands still: the same place and size in two measures
# 0.1 s apart (the manager may move it in steps after a state change).
last_place=""
place_settled() {
  local now
  measure
  now="$CX,$CY ${CW}x${CH} $FL,$FR,$FT,$FB"
  e2e_seen=$now
  [[ "$now" == "$last_place" ]] && return 0
  last_place=$now
  sleep 0.1
  return 1
}
wait_settled() { last_place=""; e2e_until 10 "the window to stand still ($1)" place_settled || true; }
# The first figure: yellow pixels of the triangle on the screen.
figure_shown() {
  local yellow
  shot opened
  yellow=$(convert "$shots/${shot_prefix}opened.png" -format %c histogram:info:- | grep -i '#FFFF00' |
    grep -o '^ *[0-9]*' | tr -d ' ' || true)
  e2e_seen="${yellow:-0} yellow pixels"
  ((${yellow:-0} > 1000))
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
e2e_until 10 "the first figure" figure_shown || true
wait_settled "as opened"
check "opens not maximized" 0 "$(maximized)"
check_places "as opened"
normal="${CW}x${CH}"
shot opened
click_last_language "as opened"

# Zooming out goes down to 80 %; a window fitted below that stays.
xdotool windowactivate --sync "$window" key ctrl+minus
# A window fitted below 80 % keeps its size: a short wait for a change.
e2e_until 1 "a change of the size (none is right for a window fitted below 80 %)" \
  size_is_not "$normal" 2>/dev/null || true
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
wait_settled "maximized"
check_places "maximized"
shot maximized
click_last_language "maximized"

wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
wait_size_change "${CW}x${CH}"
wait_settled "restored"
check "restored" 0 "$(maximized)"
check "restored size" "$normal" "${CW}x${CH}"
check_places "restored"
shot restored

echo "$failures failed checks"
((failures == 0))
