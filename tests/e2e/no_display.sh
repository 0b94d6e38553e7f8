#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display the program says so in one line, with the way to run it
# on a virtual display, and ends with exit code 1 instead of Qt's abort.
#   no_display.sh <program>
set -uo pipefail
program=$1
source "$(dirname "$0")/e2e_common.sh"
e2e_skip_unless_runnable "$program"
failures=0

run() {  # run <what> <expected part of the line> <env...>
  local what=$1 expected=$2
  shift 2
  local out rc
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1)
  rc=$?
  local lines
  lines=$(printf '%s\n' "$out" | grep -c .)
  if [[ $rc -eq 1 && $lines -eq 1 && "$out" == *"$expected"* && "$out" == *"xvfb-run"* ]]; then
    echo "ok:   $what: $out"
  else
    echo "FAIL: $what: exit code $rc, $lines line(s):"
    printf '%s\n' "$out"
    failures=$((failures + 1))
  fi
}

run "DISPLAY not set" "no display" LC_ALL=C XDG_RUNTIME_DIR=/tmp
run "no server at the display" "cannot open the display :31999 (could not connect to display :31999)" LC_ALL=C DISPLAY=:31999 XDG_RUNTIME_DIR=/tmp
# In the user's language.
run "DISPLAY not set, German" "keine Anzeige (DISPLAY ist nicht gesetzt); auf einer virtuellen Anzeige starten mit: xvfb-run" LC_ALL=de_DE.UTF-8 XDG_RUNTIME_DIR=/tmp
run "no server at the display, Russian" "не удаётся открыть дисплей :31999 (" LANG=ru_RU.UTF-8 DISPLAY=:31999 XDG_RUNTIME_DIR=/tmp
exit $((failures > 0))
