#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual X display: its window, caption, size and
# place, the colours of the figure and the strips in a screenshot, the
# leg-theorem box ticked by a click, and the error report of a leg that is
# not a number. Screenshots go to the directory given as the second argument.
#
#   e2e_window.sh <program> <screenshot directory>
# Exit code 77 (skipped) only when xvfb-run is not installed.
set -euo pipefail

program=$1
shots=$2

source "$(dirname "$0")/e2e_common.sh"
e2e_on_virtual_display "xdotool import convert xprop" "$@"

# The window, by its caption.
e2e_start_program

check "caption" "$caption" "$(xdotool getwindowname "$window")"
eval "$(xdotool getwindowgeometry --shell "$window")"   # X, Y, WIDTH, HEIGHT
check "client size" "984x684" "${WIDTH}x${HEIGHT}"
# Centred on the 1280 x 1024 screen; without a window manager the frame is
# the client area.
check "place" "148,170" "${X},${Y}"
# Motif hints: move, minimize, maximize, close, no resize; no resize handles.
check "frame rules" "0x3, 0x3c, 0x7a, 0x0, 0x0" \
  "$(xprop -id "$window" _MOTIF_WM_HINTS | sed 's/.* = //')"

icon=$(xprop -id "$window" _NET_WM_ICON | head -n 2 | grep -o 'Icon ([0-9]* x [0-9]*)' || true)
check "window icon" "Icon (64 x 64)" "$icon"


# The first paint has drawn the figure for legs 3 and 4 at scale 40.
shot_until start "$(ax 410)" "$(ay 300)" "#FFFF00"
# The window alone: the screenshots of the program's AppStream data are
# copies of these (resources/linux/screenshots/).
import -window "$window" "$shots/main-window.png"
check "triangle"        "#FFFF00" "$(pixel "$shots/start.png" "$(ax 410)" "$(ay 300)")"
check "square over a"   "#FF0000" "$(pixel "$shots/start.png" "$(ax 508)" "$(ay 243)")"
check "square over b"   "#008000" "$(pixel "$shots/start.png" "$(ax 312)" "$(ay 215)")"
check "square over c"   "#0000FF" "$(pixel "$shots/start.png" "$(ax 400)" "$(ay 427)")"
check "height line"     "#000000" "$(pixel "$shots/start.png" "$(ax 424)" "$(ay 427)")"
check "background"      "#FFFFFF" "$(pixel "$shots/start.png" "$(ax 20)" "$(ay 20)")"
check "Panel1"          "#F0F0F0" "$(pixel "$shots/start.png" $((X + 100)) $((Y + 640)))"
check "Panel2"          "#F0F0F0" "$(pixel "$shots/start.png" $((X + 5)) $((Y + 18)))"
check "Panel2 bevel"    "#FFFFFF" "$(pixel "$shots/start.png" $((X + 5)) "$Y")"
check "Panel3"          "#F0F0F0" "$(pixel "$shots/start.png" $((X + 5)) $((Y + 666)))"

# Tick "Kathetensatz" (its box at 24 + 6, 36 + 360 + 8 in the window).
xdotool mousemove $((X + 30)) $((Y + 404)) click 1
shot_until ticked "$(ax 360)" "$(ay 427)" "#008000"
import -window "$window" "$shots/leg-theorem.png"
check "rectangle c*q"   "#008000" "$(pixel "$shots/ticked.png" "$(ax 360)" "$(ay 427)")"
check "rectangle c*p"   "#FF0000" "$(pixel "$shots/ticked.png" "$(ax 460)" "$(ay 427)")"
check "triangle stays"  "#FFFF00" "$(pixel "$shots/ticked.png" "$(ax 410)" "$(ay 300)")"

# A leg that is not a number, then "Berechnung".
e2e_fail_a_calculation "$X" "$Y"

e2e_wait_for_report
if [[ -z "$box" ]]; then
  fail "no error report named '$caption' after the click"
else
  check "report caption" "$caption" "$(xdotool getwindowname "$box")"
  check "report belongs to the window" "$window" \
    "$(printf '%d' "$(xprop -id "$box" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*')")"
  e2e_wait_settled "$box"
  shot error
  # Close it with its OK button's key; the repaint it causes fails the same
  # way and must not open another report.
  xdotool windowfocus --sync "$box" key Return
  e2e_until 10 "the report $box to close; windows named '$caption'" e2e_window_gone "$box" || true
  e2e_observe 0.5   # time enough for a second report to appear, if one would
  count=$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | wc -l)
  check "windows after closing the report" "1" "$count"
  shot_until after-report "$(ax 410)" "$(ay 300)" "#FFFF00"
  check "figure kept" "#FFFF00" "$(pixel "$shots/after-report.png" "$(ax 410)" "$(ay 300)")"
fi

kill -0 $pid 2>/dev/null || fail "the program ended on its own"
if ((failures > 0)); then
  echo "$failures check(s) failed; screenshots in $shots"
  exit 1
fi
echo "all checks passed; screenshots in $shots"
