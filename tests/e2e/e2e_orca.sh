#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program with the real screen reader: Orca on a virtual X display
# (openbox as the window manager), in a session bus of its own, speaking
# through a speech-dispatcher whose only module writes every utterance, with
# its language, to a log file; sound goes to ALSA's null device. HOME and the
# XDG folders are fresh folders of this run, so nothing of the user's (or of
# another run's) settings, sockets or screen reader is touched. e2e_orca.py
# drives the keyboard and compares what was spoken.
#
#   e2e_orca.sh <program> <output directory> <order>
#     order  orca-first     Orca runs before the program starts (German);
#            program-first  the program runs before Orca starts (Russian);
#            french         the program first, French, with points as its
#                           decimal separator (a locale without commas).
# The speech log and Orca's own log go to the output directory.
# Exit code 77 (skipped) only when xvfb-run is not installed.
set -euo pipefail

program=$1
out=$2
order=$3

source "$(dirname "$0")/e2e_common.sh"
e2e_on_virtual_display "xdotool openbox dbus-run-session speech-dispatcher" "$@"

here=$(cd "$(dirname "$0")" && pwd)
source "$here/orca_setup.sh"
orca_check_installed

mkdir -p "$out"
speech_log=$out/speech-$order.txt
home=""
cleanup() {
  e2e_end
  if [[ -n "$home" ]]; then rm -rf "$home"; fi
}
trap cleanup EXIT
orca_prepare "$speech_log" de_DE ru_RU fr_FR

openbox </dev/null >"$home/openbox.log" 2>&1 &
e2e_manager_pid=$!
e2e_manager_log=$home/openbox.log
export RZ_ORCA_SPEECH_LOG=$speech_log RZ_ORCA_OUT=$out RZ_ORCA_HOME=$home
# The bus daemons' chatter (activations, the refused fd limit) is no result.
# It goes to a file, filtered once the session has ended: no process of the
# session holds a pipe that a filter would wait on.
status=0
dbus-run-session -- /usr/bin/python3 "$here/e2e_orca.py" "$program" "$order" \
  </dev/null 2>"$home/bus.log" || status=$?
grep -v -e '^dbus-daemon' -e 'SpiRegistry daemon is running' "$home/bus.log" >&2 || true
exit $status
