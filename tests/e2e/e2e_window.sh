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


# Zooming in and back out returns the bare window (no manager, no frame) to
# its place exactly, however often.
zoomed=""
for round in 1 2 3; do
  xdotool key --window "$window" ctrl+plus
  for _ in $(seq 100); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [[ "${WIDTH}x${HEIGHT}" != 984x684 ]] && break
    sleep 0.05
  done
  zoomed+="${X},${Y} ${WIDTH}x${HEIGHT}; "
  xdotool key --window "$window" ctrl+minus
  for _ in $(seq 100); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [[ "${WIDTH}x${HEIGHT}" == 984x684 ]] && break
    sleep 0.05
  done
done
sleep 0.2
eval "$(xdotool getwindowgeometry --shell "$window")"
check "zoomed to 110 % three times" "99,136 1082x752; 99,136 1082x752; 99,136 1082x752; " "$zoomed"
check "place and size after three zooms in and back" "148,170 984x684" "${X},${Y} ${WIDTH}x${HEIGHT}"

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

# Tab round the whole window, the figure included, takes no leg typed and
# not yet calculated: the values and the figure stay as they were (the figure
# with its focus mark along its edge while it has the focus), and a leg that
# is no number brings no report; nor does a zoom in and back. Compared: the
# value column (120..192, 140..310 in the window) and the figure inside the
# mark's band.
values_crop() { convert "$1" -crop "73x171+$((X + 120))+$((Y + 140))" +repage "$2"; }
figure_crop() { convert "$1" -crop "779x600+$((X + 193 + 6))+$((Y + 36 + 6))" +repage "$2"; }
same_pixels() { [[ "$(compare -metric AE "$1" "$2" null: 2>&1)" == 0 ]]; }
tab_round() {  # tab_round <typed> <name>
  xdotool mousemove $((X + 128)) $((Y + 63)) click 1
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  sleep 0.3
  shot "$2-typed"
  local i
  for i in 1 2 3 4 5 6 7; do xdotool key Tab; sleep 0.1; done
  sleep 0.3
  shot "$2-figure-focused"
  xdotool key Tab
  sleep 0.3
  shot "$2-round"
  # A zoom in and back out takes no leg either.
  xdotool key ctrl+plus
  for _ in $(seq 100); do
    [[ "$(xdotool getwindowgeometry "$window" | grep -o '[0-9]*x[0-9]*$')" != 984x684 ]] && break
    sleep 0.05
  done
  xdotool key ctrl+minus
  for _ in $(seq 100); do
    [[ "$(xdotool getwindowgeometry "$window" | grep -o '[0-9]*x[0-9]*$')" == 984x684 ]] && break
    sleep 0.05
  done
  sleep 0.3
  shot "$2-zoomed-back"
  values_crop "$shots/$2-typed.png" "$shots/crop-values-typed.png"
  for after in round zoomed-back; do
    values_crop "$shots/$2-$after.png" "$shots/crop-values-$after.png"
    if same_pixels "$shots/crop-values-typed.png" "$shots/crop-values-$after.png"; then
      echo "ok:   Tab round with '$1' typed: the values unchanged ($after)"
    else
      fail "Tab round with '$1' typed changed the values (screenshots $2-typed, $2-$after)"
    fi
  done
  figure_crop "$shots/$2-typed.png" "$shots/crop-figure-typed.png"
  for after in figure-focused round zoomed-back; do
    figure_crop "$shots/$2-$after.png" "$shots/crop-figure-$after.png"
    if same_pixels "$shots/crop-figure-typed.png" "$shots/crop-figure-$after.png"; then
      echo "ok:   Tab round with '$1' typed: the figure unchanged ($after)"
    else
      fail "Tab round with '$1' typed changed the figure ($after)"
    fi
  done
  rm -f "$shots"/crop-*.png
  # The mark: the top edge of the drawing area, two pixels down, is not all
  # white while the figure has the focus, and white again afterwards.
  local marked plain
  marked=$(convert "$shots/$2-figure-focused.png" -crop "700x1+$((X + 193 + 40))+$((Y + 36 + 2))" +repage \
    -format '%[fx:minima.r<1 ? 1 : 0]' info:)
  plain=$(convert "$shots/$2-round.png" -crop "700x1+$((X + 193 + 40))+$((Y + 36 + 2))" +repage \
    -format '%[fx:minima.r<1 ? 1 : 0]' info:)
  check "focus mark on the figure" "1 0" "$marked $plain"
  count=$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | wc -l)
  check "windows after Tab round with '$1' typed" "1" "$count"
}
tab_round 5 tab-5
tab_round abc tab-abc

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
