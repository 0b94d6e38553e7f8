#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows edition under Wine (scripts/windows.sh --test runs this):
#
#   run.sh <build-windows> <zip> <setup.exe>
#
# 1. The Qt-free suites built for Windows, through CTest under wine64.
# 2. The program from the zip: --version, --help and a refused option reach
#    the standard streams and cmd.exe's console with their exit codes;
#    --export of the default figure as SVG gives the Linux build's document
#    but for the letters' font, as PNG the Linux build's export in every pixel outside the three vertex
#    letters (the Linux program: RZ_LINUX_PROGRAM, by default
#    build/src/app/rechtwinkliges-zuvazaz of scripts/test.sh).
# 3. Its window on a virtual X display under a window manager: the figure
#    where the drawing area puts it, the hypotenuse "6.403" for a = 5 after
#    "Berechnung" (read off the screen), the error report for "abc" that
#    appears and closes; with the comma as the regional settings' decimal
#    separator, values are written with it and "4,5" is read.
# 4. The installer: silent for the user, for all users, the installed program
#    starts, the uninstaller removes it.
#
# Wine gets a prefix of its own in <build-windows>/wine (made afresh), the
# script a virtual X display of its own (tools/virtual-display/on-virtual-display,
# which also ends whatever Wine leaves running). Deadlines are multiplied by
# RZ_TIME_FACTOR (1). Screenshots go to <build-windows>/screenshots/.
set -euo pipefail
if [[ "${RZ_WINDOWS_INSIDE:-}" != 1 ]]; then
  RZ_WINDOWS_INSIDE=1 exec "$(dirname "${BASH_SOURCE[0]}")/../../tools/virtual-display/on-virtual-display" \
    --new "$0" "$@"
fi
build=$(cd "$1" && pwd)
zip_file=$2
setup=$3
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
here=$top/tests/windows
linux_program=${RZ_LINUX_PROGRAM:-$top/build/src/app/rechtwinkliges-zuvazaz}
wine=/usr/lib/wine/wine64
shots=$build/screenshots
caption="Rechtwinkliges Zuvazaz"
work=$(mktemp -d)

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() {  # check <what> <expected> <actual>
  if [[ "$2" == "$3" ]]; then echo "ok:   $1 = $3"; else fail "$1: expected $2, got $3"; fi
}

export WINEPREFIX=$build/wine WINEDEBUG=-all WINEARCH=win64
# No Mono or Gecko: the program needs neither, and Wine would ask for them.
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=C.UTF-8 LC_ALL=
unset LC_MESSAGES
rm -rf "$WINEPREFIX" "$shots"
mkdir -p "$shots"

factor=${RZ_TIME_FACTOR:-1}
# Ends a process and what it started: SIGTERM, SIGKILL a second later, waited for.
stop() {
  local pids p end
  [[ -n "${1:-}" ]] || return 0
  pids=($1 $(pgrep -P "$1" 2>/dev/null || true))
  kill -TERM "${pids[@]}" 2>/dev/null || true
  end=$((SECONDS + 1))
  while ((SECONDS <= end)); do
    alive=0
    for p in "${pids[@]}"; do if kill -0 "$p" 2>/dev/null; then alive=1; fi; done
    ((alive)) || break
    sleep 0.05
  done
  kill -KILL "${pids[@]}" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
manager_pid="" program_pid=""
finish() {
  stop "$program_pid"
  # Every Wine process of the prefix, and its server.
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  stop "$manager_pid"
  rm -rf "$work"
}
trap finish EXIT

# The display came with the script (on-virtual-display): Wine's desktop
# process, started by the first program, stays for the later ones and must
# have a display to draw on.
openbox </dev/null >"$work/openbox.log" 2>&1 &
manager_pid=$!
for _ in $(seq $((200 * factor))); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 0x && break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 0x ||
  { fail "openbox did not take over the display within $((10 * factor)) s"; cat "$work/openbox.log"; }

echo "== the Wine prefix"
start=$SECONDS
"$wine" wineboot --init >/dev/null 2>&1
wineserver -w
echo "made in $((SECONDS - start)) s"

echo "== the Qt-free suites under wine64"
ctest --test-dir "$build" --output-on-failure -j "${RZ_JOBS:-2}" || fail "the Qt-free suites"

echo "== the program from the zip, its command line"
unzip -q "$zip_file" -d "$work/zip"
program=$(echo "$work"/zip/*/rechtwinkliges-zuvazaz.exe)
# Windows's text streams end lines with CR LF.
run() { "$wine" "$program" "$@" | tr -d '\r'; return "${PIPESTATUS[0]}"; }
version=$(run --version) || fail "--version: exit code $?"
check "--version" "rechtwinkliges-zuvazaz $(sed -n 's/^project([A-Za-z]* VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")" "$version"
help=$(LANG=de_DE.UTF-8 run --help) || fail "--help: exit code $?"
check "--help in German" "Aufruf: rechtwinkliges-zuvazaz [--export DATEI" "$(head -n 1 <<<"$help" | grep -o '^Aufruf: [^[]* \[--export DATEI')"
set +e
refused=$(LANG=fr_FR.UTF-8 "$wine" "$program" --leg-a 3 2>&1 >/dev/null); code=$?
refused=${refused%$'\r'}
set -e
check "an option without --export: exit code" 2 "$code"
check "an option without --export: message" "rechtwinkliges-zuvazaz: --leg-a : seulement avec --export FICHIER" "$refused"
# SVG by the program's own writer, no Qt SVG: the Linux build's document
# but for the three letters' font (the family the system found for them,
# and the baseline that follows from its ascent).
run --export "$work/windows.svg" || fail "--export of an SVG: exit code $?"
if [[ -x "$linux_program" ]]; then
  QT_QPA_PLATFORM=offscreen "$linux_program" --export "$work/linux.svg"
  letters_aside() { sed -E '/<text /{s/ y="[^"]*"//; s/ font-family="[^"]*"//}' "$1"; }
  check "the SVG equals the Linux build's but for the letters' font" yes \
    "$(cmp -s <(letters_aside "$work/linux.svg") <(letters_aside "$work/windows.svg") && echo yes || echo no)"
  check "its letters" 3 "$(grep -c '<text ' "$work/windows.svg")"
fi

# From cmd.exe in a console (a terminal for Wine's console): the program of
# the window subsystem joins cmd's console, and cmd sees its exit code.
windows_program=$("$wine" winepath -w "$program" 2>/dev/null | tr -d '\r')
from_cmd() {  # from_cmd <variables> <arguments>: what cmd's console shows, CR removed
  local variables=$1
  shift
  { script -qec "$variables $wine cmd /c \"$windows_program $* & echo exit=%errorlevel%\"" /dev/null || true; } \
    | sed 's/\x1b\[[?0-9;]*[a-zA-Z]//g' | tr -d '\r'
}
shown=$(from_cmd "" --version)
check "--version in cmd.exe's console" "rechtwinkliges-zuvazaz $(sed -n 's/^project([A-Za-z]* VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt") exit=0" \
  "$(tr '\n' ' ' <<<"$shown" | sed 's/ *$//')"
shown=$(from_cmd LC_MESSAGES=nl_NL.UTF-8 --bogus)
check "a bad option in cmd.exe's console" "rechtwinkliges-zuvazaz: --bogus: onbekende optie exit=2" \
  "$(tr '\n' ' ' <<<"$shown" | sed 's/ *$//')"

# The default figure as PNG, given as a Windows path.
run --export "Z:${work//\//\\}\\windows.png" || fail "--export: exit code $?"
if [[ -x "$linux_program" ]]; then
  QT_QPA_PLATFORM=offscreen "$linux_program" --export "$work/linux.png"
  if /usr/bin/python3 "$here/figure_pixels.py" same "$work/linux.png" "$work/windows.png"; then
    echo "ok:   the export equals the Linux build's outside the letters"
  else
    fail "the export differs from the Linux build's outside the letters"
  fi
  cp "$work/windows.png" "$shots/export-windows.png"
else
  fail "no Linux program at $linux_program to compare the export with (scripts/test.sh builds it)"
fi

shot() { import -window root "$shots/$1.png"; }
pixel() { convert "$1" -crop "1x1+$2+$3" +repage txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1; }
# The caption's windows that are shown, one id a line.
windows_named() { xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null || true; }
# Starts the program $1 and waits up to 60 s (Wine's first start of a
# program is slow) for its window, whose id goes to `window`.
start_window() {
  "$wine" "$1" </dev/null >"$work/program.log" 2>&1 &
  program_pid=$!
  window=""
  for _ in $(seq $((600 * factor))); do
    window=$(windows_named | head -n 1)
    [[ -n "$window" ]] && return 0
    kill -0 "$program_pid" 2>/dev/null || { fail "the program ended before showing its window"; return 1; }
    sleep 0.1
  done
  fail "no window named '$caption' within $((60 * factor)) s; visible windows:" \
    "$(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' ',' || true)"
  return 1
}
# Waits until the drawing area shows the figure of <figure.png>, at most
# 10 s; its top-left corner on the screen goes to AX, AY.
locate_area() {  # locate_area <shot name> <figure.png>
  local _ at
  for _ in $(seq $((20 * factor))); do
    shot "$1"
    if at=$(/usr/bin/python3 "$here/figure_pixels.py" locate "$shots/$1.png" "$2" 2>"$work/locate.log"); then
      read -r AX AY <<<"$at"
      return 0
    fi
    sleep 0.5
  done
  cat "$work/locate.log"
  return 1
}

echo "== the window on a virtual display"
if start_window "$program"; then
  if locate_area start "$work/linux.png"; then
    echo "ok:   the figure for 3 and 4 where the drawing area puts it ($AX, $AY on the screen)"
    # The drawing area is at 193, 36 in the client area.
    X=$((AX - 193)) Y=$((AY - 36))
    check "the window centred (client area 984 x 684 on 1280 x 1024)" 148 "$X"
    check "yellow triangle" "#FFFF00" "$(pixel "$shots/start.png" $((AX + 410)) $((AY + 300)))"
    check "Panel1" "#F0F0F0" "$(pixel "$shots/start.png" $((X + 100)) $((Y + 640)))"

    # a = 5, then "Berechnung": the hypotenuse of 5 and 4.
    xdotool mousemove $((X + 128)) $((Y + 63)) click 1
    xdotool key ctrl+a
    xdotool type --delay 30 5
    xdotool mousemove $((X + 92)) $((Y + 120)) click 1
    QT_QPA_PLATFORM=offscreen "$linux_program" --leg-a 5 --export "$work/linux-5.png"
    if locate_area a5 "$work/linux-5.png"; then
      echo "ok:   the figure for 5 and 4"
    else
      fail "the figure for 5 and 4 did not appear"
    fi
    # Label10, the hypotenuse's value, at 128, 148 in the client area.
    convert "$shots/a5.png" -crop "72x24+$((X + 124))+$((Y + 144))" +repage -colorspace gray \
      -scale 400% -bordercolor white -border 20 "$shots/hypotenuse.png"
    read_off=$(tesseract "$shots/hypotenuse.png" - --psm 7 -c tessedit_char_whitelist=0123456789.,- 2>/dev/null \
      | tr -d ' \n')
    check "hypotenuse read off the screen" "6.403" "$read_off"

    # "abc", then "Berechnung": the error report, closed with Enter.
    xdotool mousemove $((X + 128)) $((Y + 63)) click 1
    xdotool key ctrl+a
    xdotool type --delay 30 abc
    xdotool mousemove $((X + 92)) $((Y + 120)) click 1
    box=""
    for _ in $(seq $((100 * factor))); do
      for w in $(windows_named); do [[ "$w" != "$window" ]] && box=$w; done
      [[ -n "$box" ]] && break
      sleep 0.1
    done
    if [[ -n "$box" ]]; then
      echo "ok:   the error report appears"
      # Until the report stands still (Wine maps it, then places it).
      last="" now=""
      for _ in $(seq $((50 * factor))); do
        now=$(xwininfo -id "$box" 2>/dev/null | awk '/Absolute|Width:|Height:|Map State:/ {print $NF}' | tr '\n' ' ')
        [[ -n "$now" && "$now" == "$last" ]] && break
        last=$now
        sleep 0.1
      done
      shot error-report
      # The box has the focus: Enter presses its OK button.
      xdotool key Return
      gone=no
      for _ in $(seq $((100 * factor))); do
        windows_named | grep -qx "$box" || { gone=yes; break; }
        sleep 0.1
      done
      check "the error report closes" yes "$gone"
      check "the window stays" "$window" "$(windows_named | grep -x "$window" || true)"
    else
      fail "no error report for 'abc'"
    fi
    shot after-report
  else
    fail "the figure for 3 and 4 is not on the screen where the drawing area puts it"
  fi
  stop "$program_pid"
  program_pid=""
fi

echo "== the decimal separator of the regional settings"
international='HKCU\Control Panel\International'
"$wine" reg add "$international" /v sDecimal /t REG_SZ /d , /f >/dev/null
if start_window "$program" && locate_area comma-start "$work/linux.png"; then
  X=$((AX - 193)) Y=$((AY - 36))
  # Alpha of 3 and 4 (Label12 at 128, 194 in the client area), written with
  # the comma; the crop keeps the comma's tail.
  convert "$shots/comma-start.png" -crop "72x24+$((X + 124))+$((Y + 190))" +repage -colorspace gray \
    -scale 400% -bordercolor white -border 20 "$shots/alpha-comma.png"
  check "alpha written with the comma" "36,87" \
    "$(tesseract "$shots/alpha-comma.png" - --psm 7 -c tessedit_char_whitelist=0123456789., 2>/dev/null | tr -d ' \n')"
  # b = "4,5" is four and a half where the separator is the comma.
  xdotool mousemove $((X + 128)) $((Y + 87)) click 1
  xdotool key ctrl+a
  xdotool type --delay 30 4,5
  xdotool mousemove $((X + 92)) $((Y + 120)) click 1
  QT_QPA_PLATFORM=offscreen "$linux_program" --leg-b 4.5 --export "$work/linux-b45.png"
  if locate_area comma "$work/linux-b45.png"; then
    echo "ok:   '4,5' read with the comma of the regional settings"
  else
    fail "'4,5' did not give the figure for b = 4.5 with the comma as separator"
  fi
fi
stop "$program_pid"
program_pid=""
"$wine" reg delete "$international" /v sDecimal /f >/dev/null

echo "== the installer"
users_dir=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Local/Programs 2>/dev/null | head -n 1 || true)
[[ -n "$users_dir" ]] || users_dir=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs
"$wine" "$setup" /S || fail "the silent installation: exit code $?"
per_user="$users_dir/Rechtwinkliges Zuvazaz"
check "installed for the user" yes "$([[ -f "$per_user/rechtwinkliges-zuvazaz.exe" ]] && echo yes || echo no)"
check "its Start-menu entry" yes \
  "$(find "$WINEPREFIX/drive_c/users" -name 'Rechtwinkliges Zuvazaz.lnk' | grep -q . && echo yes || echo no)"
check "its uninstaller entry" yes \
  "$("$wine" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\RechtwinkligesZuvazaz' \
      /v DisplayName 2>/dev/null | grep -q 'Rechtwinkliges Zuvazaz' && echo yes || echo no)"
if start_window "$per_user/rechtwinkliges-zuvazaz.exe"; then
  if locate_area installed "$work/linux.png"; then
    echo "ok:   the installed program starts and shows the figure"
  else
    fail "the installed program shows no figure"
  fi
  stop "$program_pid"
  program_pid=""
fi
# The uninstaller copies itself away and returns at once: wait for its work.
"$wine" "$per_user/uninstall.exe" /S || fail "the silent uninstallation: exit code $?"
for _ in $(seq $((100 * factor))); do [[ -e "$per_user" ]] || break; sleep 0.2; done
check "uninstalled for the user" no "$([[ -e "$per_user" ]] && echo yes || echo no)"
check "Start-menu entry removed" no \
  "$(find "$WINEPREFIX/drive_c/users" -name 'Rechtwinkliges Zuvazaz.lnk' | grep -q . && echo yes || echo no)"

"$wine" "$setup" /S /AllUsers || fail "the silent installation for all users: exit code $?"
machine="$WINEPREFIX/drive_c/Program Files/Rechtwinkliges Zuvazaz"
check "installed for all users" yes "$([[ -f "$machine/rechtwinkliges-zuvazaz.exe" ]] && echo yes || echo no)"
check "the installed program runs" "rechtwinkliges-zuvazaz" \
  "$("$wine" "$machine/rechtwinkliges-zuvazaz.exe" --version | tr -d '\r' | cut -d' ' -f1)"
"$wine" "$machine/uninstall.exe" /S /AllUsers || true
for _ in $(seq $((100 * factor))); do [[ -e "$machine" ]] || break; sleep 0.2; done
check "uninstalled for all users" no "$([[ -e "$machine" ]] && echo yes || echo no)"

if ((failures)); then
  echo "$failures check(s) failed; screenshots in $shots"
  exit 1
fi
echo "all Windows checks passed; screenshots in $shots"
