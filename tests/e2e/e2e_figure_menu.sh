#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The figure out of the real program on a virtual X display: the command
# line's export with the defaults is the drawing area at start, pixel for
# pixel; a right click opens the area's menu (German, then Russian after the
# language switch); "Save figure as…" through the file dialog writes a file
# that renders, and nothing else stays behind once the program has ended
# (Qt's dialog keeps its state in the user's QtProject settings: not in this
# program's home, configuration or temporary folders). Screenshots go to the
# directory given as the second argument.
#
#   e2e_figure_menu.sh <program> <screenshot directory>
# Exit code 77 (skipped) only when xvfb-run is not installed.
set -euo pipefail

program=$1
shots=$2

source "$(dirname "$0")/e2e_common.sh"
e2e_on_virtual_display "xdotool import convert compare identify" "$@"

# A home, configuration, runtime and temporary folder of the program's own
# (and of the rest of this script).
home=$(mktemp -d)
mkdir -p "$home/config" "$home/tmp" "$home/runtime"
chmod 700 "$home/runtime"
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime TMPDIR=$home/tmp
e2e_start_program
eval "$(xdotool getwindowgeometry --shell "$window")"   # X, Y, WIDTH, HEIGHT

# Differing pixels between the start and screenshot <name> in the strip of
# the area where the menu opens (below right of the pointer at 40, 40).
menu_region_change() {
  convert "$shots/$1.png" -crop "300x90+$(ax 45)+$(ay 45)" +repage "$shots/$1-region.png"
  compare -metric AE "$shots/start-region.png" "$shots/$1-region.png" null: 2>&1 || true
}
menu_is() {  # menu_is <name> <open|closed>
  local changed
  shot "$1"
  changed=$(menu_region_change "$1")
  e2e_seen="$changed pixels differ from the start"
  [[ "$2" == open && "$changed" -gt 1000 ]] || [[ "$2" == closed && "$changed" == 0 ]]
}
shot_until_menu() {  # shot_until_menu <name> <open|closed>
  e2e_until 10 "the menu to be $2 (screenshot $1)" menu_is "$1" "$2" || true
}

# The command line draws the very image the area shows at start, letters
# included (the offscreen platform renders text as the window does).
shot_until start "$(ax 410)" "$(ay 300)" "#FFFF00"
convert "$shots/start.png" -crop "791x612+$(ax 0)+$(ay 0)" +repage "$shots/area-at-start.png"
convert "$shots/start.png" -crop "300x90+$(ax 45)+$(ay 45)" +repage "$shots/start-region.png"
"$program" --export "$shots/exported-defaults.png"
check "exported defaults = area at start (differing pixels)" "0" \
  "$(compare -metric AE "$shots/area-at-start.png" "$shots/exported-defaults.png" null: 2>&1 || true)"

# Right click near the area's top-left corner: the menu opens below right of
# the pointer, its frame and four lines of text over the figure's white.
xdotool mousemove "$(ax 40)" "$(ay 40)" click 3
shot_until_menu menu-german open
check "menu open (German)" "yes" "$( (($(menu_region_change menu-german) > 1000)) && echo yes || echo no)"
xdotool key Escape
shot_until_menu menu-closed closed
check "menu closed by Escape (differing pixels)" "0" "$(menu_region_change menu-closed)"

# Russian: Tab to the radio group's selected item (after Edit1, Edit2,
# Button1), four steps down.
xdotool mousemove $((X + 128)) $((Y + 63)) click 1   # into Edit1
xdotool key Tab Tab Tab Down Down Down Down
# No wait: the server hands the keys and the click below to the program in
# this order, and it switches the language within the key's handling.
xdotool mousemove "$(ax 40)" "$(ay 40)" click 3
shot_until_menu menu-russian open
check "menu open (Russian)" "yes" "$( (($(menu_region_change menu-russian) > 1000)) && echo yes || echo no)"
# Another text than the German menu's.
check "Russian menu differs from the German one" "yes" \
  "$( (($(compare -metric AE "$shots/menu-german-region.png" "$shots/menu-russian-region.png" null: 2>&1 || true) > 500)) && echo yes || echo no)"

# "Save figure as…", the second entry, by the keyboard; then the dialog.
xdotool key Down Down Return
dialog=""
dialog_shown() {
  dialog=$(xdotool search --onlyvisible --name "^Сохранить фигуру как\$" 2>/dev/null | head -n 1 || true)
  [[ -n "$dialog" ]]
}
e2e_until 10 "a window named 'Сохранить фигуру как'" dialog_shown || true
# Outside the program's own temporary folder, which must stay empty.
out=$(mktemp -d /tmp/e2e-figure-menu.XXXXXX)
trap 'e2e_stop $pid; e2e_show_log; rm -rf "$out" "$home"' EXIT
if [[ -z "$dialog" ]]; then
  fail "no file dialog named 'Сохранить фигуру как'"
else
  e2e_wait_settled "$dialog"
  shot save-dialog
  xdotool windowfocus --sync "$dialog"
  xdotool key ctrl+a
  xdotool type --delay 10 "$out/saved-figure.png"
  xdotool key Return
  saved() { [[ -s "$out/saved-figure.png" ]]; }
  e2e_until 10 "the file $out/saved-figure.png" saved || true
  if [[ ! -s "$out/saved-figure.png" ]]; then
    fail "no file $out/saved-figure.png after the dialog"
    shot after-dialog
  else
    check "saved file" "PNG 791x612" "$(identify -format '%m %wx%h' "$out/saved-figure.png")"
    check "saved triangle" "#FFFF00" "$(pixel "$out/saved-figure.png" 410 300)"
    check "saved square over c" "#0000FF" "$(pixel "$out/saved-figure.png" 400 427)"
    check "saved = area at start (differing pixels)" "0" \
      "$(compare -metric AE "$shots/area-at-start.png" "$out/saved-figure.png" null: 2>&1 || true)"
    cp "$out/saved-figure.png" "$shots/saved-figure.png"
  fi
fi

kill -0 $pid 2>/dev/null || fail "the program ended on its own"

# Closed as the close button does; then nothing of the dialog's is left.
/usr/bin/python3 "$(dirname "$0")/close_window.py" "$window" || fail "could not send the close request"
program_ended() { ! kill -0 $pid 2>/dev/null; }
e2e_until 5 "the program to end on the close request" program_ended || true
if kill -0 $pid 2>/dev/null; then
  fail "the program did not end on the close request"
else
  wait $pid 2>/dev/null || true
  check "QtProject settings in the program's home" "" "$(find "$home" -name 'QtProject*' -printf '%P ')"
  check "files in its configuration folder" "" "$(find "$home/config" -mindepth 1 -printf '%P ')"
  check "files in its temporary folder" "" \
    "$(find "$home/tmp" -mindepth 1 ! -name "$(basename "$e2e_log")" -printf '%P ')"
fi
if ((failures > 0)); then
  echo "$failures check(s) failed; screenshots in $shots"
  exit 1
fi
echo "all checks passed; screenshots in $shots"
