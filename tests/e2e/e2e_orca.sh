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
for module in /usr/lib/speech-dispatcher-modules/sd_generic; do
  [[ -x $module ]] || { echo "FAIL: $module is missing (scripts/deps.sh installs speech-dispatcher)"; exit 1; }
done
# Found, not imported: importing pyatspi here, outside the session bus of the
# run, would start an accessibility bus of its own and name it on the
# display's root window, where the program would find it.
if ! /usr/bin/python3 -c 'import importlib.util as u, sys
sys.exit(not (u.find_spec("orca") and u.find_spec("pyatspi")))' 2>/dev/null; then
  echo "FAIL: Orca's Python modules are missing (scripts/deps.sh installs orca)"
  exit 1
fi

mkdir -p "$out"
home=$(mktemp -d)
cleanup() {
  e2e_end
  rm -rf "$home"
}
trap cleanup EXIT
export HOME=$home
export XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
export XDG_CACHE_HOME=$home/.cache XDG_STATE_HOME=$home/.local/state
export XDG_RUNTIME_DIR=$home/runtime
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$home/speechd-log" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" \
  "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS

# No sound card: every ALSA stream goes nowhere.
printf 'pcm.!default { type null }\n' >"$home/.asoundrc"

# The real locales of the lessons, built into a folder of this run (LOCPATH)
# and never into the system's: Orca's own words and the toolkit's role words
# come in the session's language only where its locale exists.
export LOCPATH=$home/locale
mkdir -p "$LOCPATH"
for locale in de_DE ru_RU fr_FR; do
  localedef --no-archive -i $locale -f UTF-8 "$LOCPATH/$locale.UTF-8" >"$home/localedef.log" 2>&1 ||
    { echo "FAIL: localedef could not build $locale.UTF-8 (scripts/deps.sh installs locales):"; cat "$home/localedef.log"; exit 1; }
done

speech_log=$out/speech-$order.txt
: >"$speech_log"
# One utterance a line: its language, a tab, its text. No splitting at
# commas or full stops, so a summary stays one line.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
LogLevel 2
LogDir "$home/speechd-log"
Timeout 5
DefaultModule logger
AddModule "logger" "sd_generic" "logger.conf"
AudioOutputMethod "alsa"
DefaultLanguage "de"
EOF
# The symbol tables as the system's speech-dispatcher has them (Debian's
# default: the decimal separator, the degree sign, punctuation), so that the
# log holds what a voice is given.
grep -E '^[[:space:]]*Symbols' /etc/speech-dispatcher/speechd.conf >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" ||
  { echo "FAIL: /etc/speech-dispatcher/speechd.conf names no symbol tables"; exit 1; }
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/logger.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\t%s\\\\n' \\'\$LANGUAGE\\' \\'\$DATA\\' | tr -d '\\\\r' >> '$speech_log'"
GenericMaxChunkLength 100000
GenericDelimiters "~"
EOF
for code in $(/usr/bin/python3 "$here/../support/language_codes.py"); do
  printf 'GenericLanguage "%s" "%s" "utf-8"\nAddVoice "%s" "MALE1" "%s"\n' $code $code $code $code \
    >>"$XDG_CONFIG_HOME/speech-dispatcher/modules/logger.conf"
done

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
