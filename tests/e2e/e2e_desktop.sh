#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a window manager on a virtual X display: the frame
# centred on the screen (from _NET_FRAME_EXTENTS), maximize and restore by the
# title bar, by the window menu and by a _NET_WM_STATE request with the figure drawn for the
# larger area, "5" typed at the start replacing leg a, the error report
# centred over the window and modal, whether the frame can be dragged to
# another size, and closing by the frame's close button and by Alt+F4. Screenshots go to the directory given as the third argument.
#
#   e2e_desktop.sh <program> <screenshot directory> <openbox|icewm|xfwm4|mutter>
# Exit code 77 (skipped) only when xvfb-run is not installed.
set -euo pipefail

program=$1
shots=$2
manager=$3

source "$(dirname "$0")/e2e_common.sh"
e2e_on_virtual_display "xdotool import convert xprop xwininfo wmctrl xclip" "$@"

# Where each manager's title bar has its buttons, measured from the frame's
# top right corner (x to the left, y down), in its default theme. mutter's
# default button layout has only the close button; a double click on the
# title maximizes and restores there.
# The window menu (Alt+Space) opens at the frame's top left corner; its
# entry "Maximize" is given from there. mutter on its own has no window menu.
# Dragging the frame's bottom right corner: icewm and xfwm4 refuse it as the
# Motif hints ask; Openbox keeps maximize only for a window it may resize,
# and mutter decides by the size hints alone (its grip lies 4 pixels
# outside the visible frame).
case $manager in
  openbox) maximize_at=(27 10) close_at=(11 10) menu_maximize=(53 142) drag=allowed grip=-1 ;;
  icewm)   maximize_at=(40 12) close_at=(14 12) menu_maximize=(59 115) drag=refused grip=-1 ;;
  xfwm4)   maximize_at=(39 15) close_at=(15 15) menu_maximize=(67 45) drag=refused grip=-1 ;;
  mutter)  maximize_at=(490 18 double) close_at=(19 18) menu_maximize=() drag=allowed grip=4 ;;
  *) echo "FAIL: no window manager '$manager'"; exit 1 ;;
esac

e2e_start_manager "$manager"
e2e_start_program

# The client area's place on the screen and the frame round it come from
# `measure` (xwininfo: xdotool adds the frame's offset twice under a
# reparenting manager).
# Waits up to 10 s until the client area of window $1 is (is not) $2 (WxH).
size_is() { measure "$1"; e2e_seen="${CW}x${CH}"; [[ "${CW}x${CH}" == "$2" ]]; }
size_is_not() { measure "$1"; e2e_seen="${CW}x${CH}"; [[ "${CW}x${CH}" != "$2" ]]; }
wait_size() { e2e_until 10 "the client area of $1 to be $2" size_is "$1" "$2" || true; }
wait_not_size() { e2e_until 10 "the client area of $1 to change from $2" size_is_not "$1" "$2" || true; }
# True when the screenshot <name> differs from <before> in the square of
# 300 x 300 at the frame's top left corner (FX, FY): a menu opened there.
region_changed() {  # region_changed <before> <name>
  local changed
  shot "$2"
  convert "$shots/$manager-$1.png" -crop "300x300+$FX+$FY" +repage "$shots/$manager-$1-corner.png"
  convert "$shots/$manager-$2.png" -crop "300x300+$FX+$FY" +repage "$shots/$manager-$2-corner.png"
  changed=$(compare -metric AE "$shots/$manager-$1-corner.png" "$shots/$manager-$2-corner.png" null: 2>&1 ||
    true)
  e2e_seen="${changed:-?} pixels changed"
  [[ "$changed" =~ ^[0-9]+$ ]] && ((changed > 100))
}

shot_prefix="$manager-"
# A point inside the triangle for legs 3 and 4 at scale 40 in a drawing area
# of the client size CW x CH (the area is 193 in from the left, 36 down, and
# 72 less high): A at x0 = R((W - 200) / 2), y0 = R((H + 42.6) / 2), ties to
# even; the point is 114 right of A and 27 above the hypotenuse.
triangle_point() {
  local w=$((CW - 193)) h=$((CH - 72)) x0 y0 n
  n=$((w - 200))
  if ((n % 2 == 0)); then x0=$((n / 2)); else x0=$(((n - 1) / 2)); ((x0 % 2 == 0)) || x0=$((x0 + 1)); fi
  if ((h % 2 == 0)); then y0=$((h / 2 + 21)); else y0=$(((h - 1) / 2 + 22)); fi
  TX=$((CX + 193 + x0 + 114)) TY=$((CY + 36 + y0 - 27))
}
click_title() {  # click_title <dx from the right> <dy> [double]
  local x=$((FX + FW - $1)) y=$((FY + $2))
  if [[ "${3:-}" == double ]]; then
    xdotool mousemove "$x" "$y" click --repeat 2 --delay 80 1
  else
    xdotool mousemove "$x" "$y" click 1
  fi
}

# --- The frame centred on the 1280 x 1024 screen -------------------------
measure "$window"
check "client size" "984x684" "${CW}x${CH}"
[[ "$FL,$FR,$FT,$FB" != "0,0,0,0" ]] || fail "no _NET_FRAME_EXTENTS from $manager"
check "frame place (frame $FW x $FH)" "$(((1280 - FW) / 2)),$(((1024 - FH) / 2))" "$FX,$FY"
start_place="$CX,$CY"

# --- "5" typed at once replaces leg a --------------------------------------
xdotool type --delay 20 "5"
xdotool key --delay 20 ctrl+a ctrl+c
check "leg a after typing 5 at the start" "5" "$(xclip -selection clipboard -o 2>/dev/null || true)"
xdotool key --delay 20 ctrl+a
xdotool type --delay 20 "3"

triangle_point
shot_until start "$TX" "$TY" "#FFFF00"
check "triangle at the start" "#FFFF00" "$(pixel "$shots/$manager-start.png" "$TX" "$TY")"
small_dx=$((TX - CX)) small_dy=$((TY - CY))

# --- Maximize and restore ---------------------------------------------------
maximized_check() {  # maximized_check <how>
  wait_not_size "$window" "984x684"
  if ((CW <= 984 || CH <= 684)); then
    fail "$1: client area ${CW}x${CH} is not larger than 984x684"
    return
  fi
  echo "ok:   $1: client area ${CW}x${CH}"
  triangle_point
  shot_until "maximized-$2" "$TX" "$TY" "#FFFF00" $((CX + CW - 5)) $((CY + CH - 18)) "#F0F0F0"
  check "$1: triangle where the larger area puts it" "#FFFF00" \
    "$(pixel "$shots/$manager-maximized-$2.png" "$TX" "$TY")"
  local old
  old=$(pixel "$shots/$manager-maximized-$2.png" $((CX + small_dx)) $((CY + small_dy)))
  [[ "$old" != "#FFFF00" ]] || fail "$1: the triangle still at its place in the small window"
  check "$1: Panel3 along the bottom" "#F0F0F0" \
    "$(pixel "$shots/$manager-maximized-$2.png" $((CX + CW - 5)) $((CY + CH - 18)))"
}
restored_check() {  # restored_check <how>
  wait_size "$window" "984x684"
  check "$1: client area" "984x684" "${CW}x${CH}"
  check "$1: place" "$start_place" "$CX,$CY"
}

click_title "${maximize_at[@]}"
maximized_check "maximize by the title bar" button
click_title "${maximize_at[@]}"
restored_check "restore by the title bar"

if ((${#menu_maximize[@]} > 0)); then
  measure "$window"
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  shot before-menu
  xdotool key alt+space
  e2e_until 10 "the window menu at the frame's top left corner" region_changed before-menu menu || true
  xdotool mousemove $((FX + menu_maximize[0])) $((FY + menu_maximize[1])) click 1
  maximized_check "maximize by the window menu" menu
  wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
  restored_check "restore by _NET_WM_STATE after the menu"
else
  echo "note: $manager has no window menu of its own"
fi

wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
maximized_check "maximize by _NET_WM_STATE" request
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
restored_check "restore by _NET_WM_STATE"
triangle_point
shot_until restored "$TX" "$TY" "#FFFF00"
check "triangle after restoring" "#FFFF00" "$(pixel "$shots/$manager-restored.png" "$TX" "$TY")"

# --- The error report: centred over the window, modal ---------------------
e2e_fail_a_calculation "$CX" "$CY"
e2e_wait_for_report
if [[ -z "$box" ]]; then
  fail "no error report after the click"
else
  e2e_wait_settled "$box"
  measure "$window"
  main_cx=$((FX + FW / 2)) main_cy=$((FY + FH / 2))
  measure "$box"
  box_cx=$((FX + FW / 2)) box_cy=$((FY + FH / 2))
  shot error
  # Frame over frame; integer halves may differ by one.
  dx=$((box_cx - main_cx)) dy=$((box_cy - main_cy))
  if ((dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1)); then
    echo "ok:   report centred over the window (centre off by $dx,$dy)"
  else
    fail "report not centred over the window: its centre $box_cx,$box_cy, the window's $main_cx,$main_cy"
  fi
  if xprop -id "$box" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL; then
    echo "ok:   report marked modal (_NET_WM_STATE_MODAL)"
  else
    fail "report not marked modal"
  fi
  # A click on the window's check box while the report is open does nothing.
  measure "$window"
  xdotool mousemove $((CX + 30)) $((CY + 404)) click 1
  e2e_observe 0.3
  kill -0 $pid 2>/dev/null || fail "the program ended at the click behind the report"
  xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | grep -qx "$box" ||
    fail "the report went away at the click behind it"
  xdotool windowactivate --sync "$box" 2>/dev/null || true
  xdotool key Return
  e2e_until 10 "the report $box to close; windows named '$caption'" e2e_window_gone "$box" || true
  # Leg a back to 3 and "Berechnung": had the click behind the report
  # reached the check box, the rectangle c*q would now be drawn in green.
  xdotool mousemove $((CX + 128)) $((CY + 63)) click 1
  xdotool key ctrl+a
  xdotool type --delay 20 "3"
  xdotool mousemove $((CX + 92)) $((CY + 120)) click 1
  triangle_point
  shot_until after-report "$TX" "$TY" "#FFFF00"
  check "check box untouched by the click behind the report" "#0000FF" \
    "$(pixel "$shots/$manager-after-report.png" $((TX - 50)) $((TY + 127)))"
fi

# --- Dragging the frame to another size -------------------------------------
measure "$window"
gx=$((FX + FW + grip)) gy=$((FY + FH + grip))
xdotool mousemove "$gx" "$gy" sleep 0.2 mousedown 1 sleep 0.2 mousemove $((gx + 30)) $((gy + 30)) \
  sleep 0.2 mousemove $((gx + 60)) $((gy + 60)) sleep 0.2 mouseup 1
# A refusal is an absence: the time given for a change to show itself.
if [[ $drag == allowed ]]; then
  wait_not_size "$window" 984x684
else
  e2e_observe 0.5
fi
measure "$window"
if [[ "${CW}x${CH}" == 984x684 ]]; then dragged=refused; else dragged=allowed; fi
check "dragging the frame's corner (client area now ${CW}x${CH})" "$drag" "$dragged"

# --- Closing by the frame's close button and by Alt+F4 ----------------------
program_ended() { e2e_seen="the program $pid still runs"; ! e2e_alive "$pid"; }
wait_end() {  # wait_end <how>
  if e2e_until 10 "the program to end" program_ended; then
    echo "ok:   $1 ends the program"
  else
    fail "$1 did not end the program"
  fi
}
measure "$window"
click_title "${close_at[@]}"
wait_end "the frame's close button"

e2e_start_program
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key --delay 50 alt+F4
wait_end "Alt+F4"

if ((failures > 0)); then
  echo "$failures check(s) failed under $manager; screenshots in $shots"
  exit 1
fi
echo "all checks passed under $manager; screenshots in $shots"
