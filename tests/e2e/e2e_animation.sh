#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The animation of leg a in the real program on a virtual X display, as a
# user drives it: a click on "Animation" starts it (the button's caption
# changes, the field of leg a moves), a second click stops it (the field
# stands still, the captions of the language come back), and the field,
# selected and copied with the keyboard, holds a value of the swing: 0.45 to
# 6.05 in steps of 0.05 with at most two decimals. Then the animation is
# started again and the window is closed while it runs: the program ends at
# once. Screenshots go to the directory given as the second argument.
#
#   e2e_animation.sh <program> <screenshot directory>
# Exit code 77 (skipped) only when xvfb-run is not installed.
set -euo pipefail

program=$1
shots=$2
here=$(cd "$(dirname "$0")" && pwd)

source "$(dirname "$0")/e2e_common.sh"
e2e_on_virtual_display "xdotool import convert xclip" "$@"
now_ms() { echo $(($(date +%s%N) / 1000000)); }

e2e_start_program
eval "$(xdotool getwindowgeometry --shell "$window")"   # X, Y, WIDTH, HEIGHT

# A fingerprint of the rectangle <w> x <h> at <x>, <y> of the window in a
# screenshot.
area() {  # area <name> <x> <y> <w> <h>
  convert "$shots/$1.png" -crop "${4}x${5}+$((X + $2))+$((Y + $3))" +repage rgb:- | md5sum | cut -c1-32
}
# A click on Button2; the pointer then leaves it, so that the button is drawn
# without its hover highlight.
click_button2() { xdotool mousemove $((X + 92)) $((Y + 368)) click 1 mousemove $((X + 600)) $((Y + 60)); }
# The places in the window: Panel1 starts 36 px below the top.
button2() { area "$1" 16 356 153 25; }
label0()  { area "$1" 16 324 74 14; }
edit1()   { area "$1" 88 52 81 22; }

# Waits until the first paint has drawn the figure (the yellow triangle).
shot_until start "$(ax 410)" "$(ay 300)" "#FFFF00"
button_before=$(button2 start)
label_before=$(label0 start)
field_before=$(edit1 start)

# Start: a click on "Animation".
click_button2
started() {
  shot running
  e2e_seen="button $(button2 running), field $(edit1 running)"
  [[ "$(button2 running)" != "$button_before" && "$(edit1 running)" != "$field_before" ]]
}
changed=no
e2e_until 10 "the button's caption and the field to change from button $button_before, field $field_before" \
  started && changed=yes
check "button caption and field change once started" yes "$changed"
# Moving: the field shows yet another value, and then another (a tick is
# 25 ms; the swing has moved on from where it started).
field_moved_from() {  # field_moved_from <fingerprint> <name>
  shot "$2"
  e2e_seen="field $(edit1 "$2")"
  [[ "$(edit1 "$2")" != "$1" ]]
}
moving=no
e2e_until 10 "the field to move on from $(edit1 running)" field_moved_from "$(edit1 running)" running2 &&
  moving=yes
check "field moves while running" yes "$moving"
e2e_until 10 "the field to move on from $(edit1 running2)" field_moved_from "$(edit1 running2)" running3 ||
  true
# Stop: a second click.
click_button2
caption_back() { shot stopped; e2e_seen="button $(button2 stopped)"; [[ "$(button2 stopped)" == "$button_before" ]]; }
back=no
e2e_until 10 "the button's caption back to $button_before" caption_back && back=yes
check "button caption back once stopped" yes "$back"
# Standing still is an absence: the time given for a tick to show itself.
e2e_observe 0.3
shot stopped2
check "field stands still once stopped" "$(edit1 stopped)" "$(edit1 stopped2)"
[[ "$(label0 stopped2)" != "$label_before" ]] && relabelled=yes || relabelled=no
check "scale label relabelled by the language (Maßstab)" yes "$relabelled"

# Select the field and copy it, as a user would.
xdotool mousemove $((X + 128)) $((Y + 63)) click 1
xdotool key ctrl+a ctrl+c
value=""
copied() { value=$(xclip -o -selection clipboard 2>/dev/null || true); [[ -n "$value" ]]; }
e2e_until 5 "the clipboard to hold the field's text" copied || true
echo "field copied: '$value'"
if [[ "$value" =~ ^([0-9]+)([.,]([0-9]{1,2}))?$ ]]; then
  frac=${BASH_REMATCH[3]:-0}
  [[ ${#frac} == 1 ]] && frac="${frac}0"
  hundredths=$((10#${BASH_REMATCH[1]} * 100 + 10#$frac))
  if ((hundredths < 45 || hundredths > 605 || hundredths % 5 != 0)); then
    fail "field value $value is not one of 0.45, 0.5, ..., 6.05"
  elif ((hundredths == 300)); then
    fail "field still shows 3: the animation did not run"
  else
    echo "ok:   field value $value is a value of the swing"
  fi
else
  fail "field value '$value' is not a number with at most two decimals"
fi

# Start again and close the window while the animation runs.
shot before-close
field_stopped=$(edit1 before-close)
click_button2
running=no
e2e_until 10 "the field to move on from $field_stopped" field_moved_from "$field_stopped" running-again &&
  running=yes
check "running again" yes "$running"
closed_at=$(now_ms)
/usr/bin/python3 "$here/close_window.py" "$window" || fail "could not send the close request"
ended=no
program_ended() { e2e_seen="the program $pid still runs"; ! e2e_alive "$pid"; }
e2e_until 3 "the program to end after the close request" program_ended && ended=yes
if [[ $ended == yes ]]; then
  took=$(($(now_ms) - closed_at))
  status=0
  wait $pid || status=$?
  check "exit status after closing" 0 "$status"
  echo "ok:   the program ended ${took} ms after the close request"
  trap - EXIT
else
  fail "the program still runs $(awk -v f="$e2e_factor" 'BEGIN { print 3 * f }') s after the close request"
fi

if ((failures > 0)); then
  echo "$failures check(s) failed; screenshots in $shots"
  exit 1
fi
echo "all checks passed; screenshots in $shots"
