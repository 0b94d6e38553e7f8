#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under openbox on a screen too small for its window (a
# 1024x600 netbook, 800x600): it zooms itself to fit, its frame inside the
# screen, and the figure is drawn at the zoomed size, measured in a
# screenshot: the square over the hypotenuse of legs 3 and 4 at scale 40 is
# 200 x zoom screen pixels wide, centred across the drawing area, and whole
# above the area's bottom edge. The same again at 80 % after Ctrl+Minus.
# Screenshots go to the directory given as the second argument.
#
#   e2e_small_screen.sh <program> <screenshot directory> <width>x<height>
# Exit code 77 (skipped) only when xvfb-run is not installed.
set -euo pipefail

program=$1
shots=$2
screen=$3
e2e_screen="${screen}x24"

source "$(dirname "$0")/e2e_common.sh"
e2e_on_virtual_display "xdotool import convert xprop xwininfo openbox" "$@"

SW=${screen%x*}
SH=${screen#*x}
shot_prefix="${screen}-"

e2e_start_manager openbox
export LC_ALL=C.UTF-8
e2e_start_program


# The blue columns of the screenshot's row `y`: "first last", or "-1 -1".
blue_span() {  # blue_span <png> <y>
  convert "$1" -crop "${SW}x1+0+$2" +repage txt:- |
    awk -F'[,: ]+' '/#0000FF/ {if (first == "") first = $1; last = $1} END {print (first == "" ? -1 : first), (last == "" ? -1 : last)}'
}
# The last blue row of the screenshot's column `x`.
blue_bottom() {  # blue_bottom <png> <x>
  convert "$1" -crop "1x${SH}+$2+0" +repage txt:- |
    awk -F'[,: ]+' '/#0000FF/ {last = $2} END {print (last == "" ? -1 : last)}'
}

# The figure as the window shows it now, at zoom CW / 984.
check_figure() {  # check_figure <what>
  local png="$shots/$shot_prefix$1.png" z ax ay aw ah row first last width expected centre bottom
  measure
  if ((CX - FL < 0 || CY - FT < 0 || CX + CW + FR > SW || CY + CH + FB > SH)); then
    fail "$1: frame $((CX - FL)),$((CY - FT)) $((CW + FL + FR))x$((CH + FT + FB)) not inside the screen ${SW}x$SH"
  else
    echo "ok:   $1: the frame inside the screen ${SW}x$SH (client ${CW}x$CH)"
  fi
  z=$(awk -v w="$CW" 'BEGIN {printf "%.4f", w / 984}')
  # The drawing area: right of the left strip, between the top and bottom ones.
  ax=$((CX + $(awk -v z="$z" 'BEGIN {printf "%d", 193 * z + 0.5}')))
  ay=$((CY + $(awk -v z="$z" 'BEGIN {printf "%d", 36 * z + 0.5}')))
  aw=$((CX + CW - ax))
  ah=$((CY + CH - $(awk -v z="$z" 'BEGIN {printf "%d", 36 * z + 0.5}') - ay))
  # The row through the middle of the square over c (row 427 of the area).
  row=$((ay + $(awk -v z="$z" 'BEGIN {printf "%d", 427 * z + 0.5}')))
  read -r first last < <(blue_span "$png" "$row")
  width=$((last - first + 2))   # the blue and the outlines on both sides
  expected=$(awk -v z="$z" 'BEGIN {printf "%d", 200 * z + 0.5}')
  if ((first < 0)); then
    fail "$1: no square over the hypotenuse in row $row"
    return
  fi
  if ((width >= expected - 2 && width <= expected + 2)); then
    echo "ok:   $1: the square over c is $width pixels wide at zoom $z (200 x zoom = $expected)"
  else
    fail "$1: the square over c is $width pixels wide at zoom $z, not about $expected"
  fi
  centre=$(((first + last) / 2 - ax))
  if ((centre >= aw / 2 - 2 && centre <= aw / 2 + 2)); then
    echo "ok:   $1: centred in the drawing area (its middle at $centre of $aw)"
  else
    fail "$1: the square's middle at $centre of the area's $aw pixels, not centred"
  fi
  bottom=$(blue_bottom "$png" $(((first + last) / 2 - 20)))
  if ((bottom > 0 && bottom + 1 < ay + ah)); then
    echo "ok:   $1: the square ends at row $bottom, above the area's bottom $((ay + ah))"
  else
    fail "$1: the square over c reaches row $bottom, the area ends at $((ay + ah))"
  fi
}

# A screenshot `name` shows the figure: blue in a row two thirds down.
figure_shown() {  # figure_shown <name>
  local first
  shot "$1"
  read -r first _ < <(blue_span "$shots/${shot_prefix}$1.png" $((CY + CH * 2 / 3)))
  e2e_seen="first blue column $first"
  ((first >= 0))
}
measure
e2e_until 10 "the first figure" figure_shown opened || fail "no figure shown after the start"
if ((CW >= 984)); then fail "the window did not zoom itself to fit (${CW}x$CH)"; fi
check_figure opened

xdotool windowactivate --sync "$window" key ctrl+minus
before=$CW
window_resized() { measure; e2e_seen="client ${CW}x$CH"; ((CW != before)); }
e2e_until 10 "the window to take its new zoom" window_resized || true
check "Ctrl+Minus: 80 %" "787x547" "${CW}x${CH}"
# The figure at the new zoom: the square over c 200 x zoom wide in its row.
figure_at_zoom() {
  local z row first last
  shot zoomed-out
  z=$(awk -v w="$CW" 'BEGIN {printf "%.4f", w / 984}')
  row=$((CY + $(awk -v z="$z" 'BEGIN {printf "%d", 36 * z + 0.5}') + $(awk -v z="$z" 'BEGIN {printf "%d", 427 * z + 0.5}')))
  read -r first last < <(blue_span "$shots/${shot_prefix}zoomed-out.png" "$row")
  e2e_seen="blue from $first to $last in row $row"
  ((first >= 0)) && (( $(awk -v w="$((last - first + 2))" -v z="$z" 'BEGIN {d = w - 200 * z; print (d >= -2 && d <= 2)}') ))
}
e2e_until 10 "the figure drawn at the new zoom" figure_at_zoom || true
check_figure zoomed-out

kill -0 $pid 2>/dev/null || fail "the program ended on its own"
if ((failures > 0)); then
  echo "$failures check(s) failed; screenshots in $shots"
  exit 1
fi
echo "all checks passed; screenshots in $shots"
