# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the screen reader Orca (e2e_orca.sh for the
# desktop program, tests/web/orca_page.sh for the browser edition):
#
#   source "$(dirname "$0")/.../tests/e2e/orca_setup.sh"
#   orca_check_installed
#   orca_prepare <speech log> <locale>...
#
# orca_prepare makes `home`, a fresh folder of this run, the HOME and the XDG
# folders (nothing of the user's, or of another run's, settings, sockets or
# screen reader is touched), sends every ALSA stream to the null device,
# builds the given real locales into a folder of the run (LOCPATH, never into
# the system's), and writes the configuration of a speech-dispatcher whose
# only module writes every utterance, one a line, its language, a tab, its
# text, to <speech log>. The caller removes `home` when it ends.

orca_setup_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

orca_check_installed() {
  local module
  for module in /usr/lib/speech-dispatcher-modules/sd_generic; do
    [[ -x $module ]] || { echo "FAIL: $module is missing (scripts/deps.sh installs speech-dispatcher)"; exit 1; }
  done
  # Found, not imported: importing pyatspi here, outside the session bus of
  # the run, would start an accessibility bus of its own and name it on the
  # display's root window, where the program would find it.
  if ! /usr/bin/python3 -c 'import importlib.util as u, sys
sys.exit(not (u.find_spec("orca") and u.find_spec("pyatspi")))' 2>/dev/null; then
    echo "FAIL: Orca's Python modules are missing (scripts/deps.sh installs orca)"
    exit 1
  fi
}

orca_prepare() {
  local speech_log=$1 locale code
  shift
  home=$(mktemp -d)
  export HOME=$home
  export XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
  export XDG_CACHE_HOME=$home/.cache XDG_STATE_HOME=$home/.local/state
  export XDG_RUNTIME_DIR=$home/runtime
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$home/speechd-log" "$XDG_DATA_HOME" \
    "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS

  # No sound card: every ALSA stream goes nowhere.
  printf 'pcm.!default { type null }\n' >"$home/.asoundrc"

  # The real locales of the lessons: Orca's own words and the toolkits' role
  # words come in the session's language only where its locale exists.
  export LOCPATH=$home/locale
  mkdir -p "$LOCPATH"
  for locale in "$@"; do
    localedef --no-archive -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8" >"$home/localedef.log" 2>&1 ||
      { echo "FAIL: localedef could not build $locale.UTF-8 (scripts/deps.sh installs locales):"; cat "$home/localedef.log"; exit 1; }
  done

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
  for code in $(/usr/bin/python3 "$orca_setup_dir/../support/language_codes.py"); do
    printf 'GenericLanguage "%s" "%s" "utf-8"\nAddVoice "%s" "MALE1" "%s"\n' $code $code $code $code \
      >>"$XDG_CONFIG_HOME/speech-dispatcher/modules/logger.conf"
  done
}
