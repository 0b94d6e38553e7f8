#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows edition under Wine (scripts/windows.sh --test runs this):
#
#   run.sh <build-windows> <zip> <setup.exe>
#
# 1. The Qt-free suites built for Windows, through CTest under wine64.
# 2. The program from the zip: its version resource and manifest, the
#    SOURCE.txt beside it; --version, --help and a refused option reach
#    the standard streams and cmd.exe's console with their exit codes (typed,
#    through `start /wait` and from a batch file);
#    --export of the default figure as SVG gives the Linux build's document
#    but for the letters' font, as PNG the Linux build's export in every pixel outside the three vertex
#    letters (the Linux program: RZ_LINUX_PROGRAM, by default
#    build/src/app/rechtwinkliges-zuvazaz of scripts/test.sh).
# 3. Its window on a virtual X display under a window manager: the figure
#    where the drawing area puts it, the hypotenuse "6.403" for a = 5 after
#    "Berechnung" (read off the screen); "Save figure as…" saves with the
#    suggested name, its type's extension swapped by the dialog, and nothing
#    lands in the registry; printing without a printer says so; the error
#    report for "abc" that appears and closes; with the comma as the regional
#    settings' decimal separator, values are written with it and "4,5" is
#    read.
# 4. The installer: its licence page goes on with "Next"; silent for the
#    user, for all users, the Apps entry with publisher, version and size,
#    the installed program starts, the uninstaller removes it and leaves no
#    key.
# 5. The window at 120 and 192 dots per inch on a 1366 x 768 screen: each
#    field and button of the left panel with its right border and its
#    caption whole inside it, the up-down with both arrows.
#
# Wine gets a prefix of its own in <build-windows>/wine (made afresh), with a
# home folder of its own (Wine links the user's Pictures and Documents to
# HOME), the script a virtual X display of its own
# (tools/virtual-display/on-virtual-display, which also ends whatever Wine
# leaves running), and the checks at 120 and 192 dots per inch a second one
# of 1366 x 768 that Xvfb numbers itself (-displayfd). Deadlines are
# multiplied by RZ_TIME_FACTOR (1). Screenshots go to <build-windows>/screenshots/.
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
mkdir -p "$shots" "$work/home"
export HOME=$work/home
texts_reader=$build/window_texts.exe
project_version=$(sed -n 's/^project([A-Za-z]* VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")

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
manager_pid="" program_pid="" small_server_pid="" small_manager_pid=""
finish() {
  stop "$program_pid"
  # Every Wine process of the prefix, and its server.
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  stop "$small_manager_pid"
  stop "$manager_pid"
  stop "$small_server_pid"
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

echo "== the program from the zip: its file"
unzip -q "$zip_file" -d "$work/zip"
program=$(echo "$work"/zip/*/rechtwinkliges-zuvazaz.exe)
# The version resource (Explorer's properties, Task Manager) and the
# manifest, read out of the file by its format.
version_info=$(/usr/bin/python3 "$here/pe_resources.py" version "$program") || fail "no version resource"
field() { sed -n "s/^$1=//p" <<<"$version_info"; }
check "ProductName" "Rechtwinkliges Zuvazaz" "$(field ProductName)"
check "ProductVersion" "$project_version" "$(field ProductVersion)"
check "FileVersion (fixed part)" "$project_version.0" "$(field 'FileVersion#')"
check "CompanyName" "The Rechtwinkliges Zuvazaz developers" "$(field CompanyName)"
check "FileDescription" "Rechtwinkliges Zuvazaz" "$(field FileDescription)"
own_identity=$(/usr/bin/python3 "$here/pe_resources.py" manifest "$program" | /usr/bin/python3 -c '
import sys, xml.etree.ElementTree as ET
root = ET.fromstring(sys.stdin.buffer.read())
ns = "{urn:schemas-microsoft-com:asm.v1}"
own = root.find(ns + "assemblyIdentity")
print(own.get("version"), own.get("processorArchitecture"), "/", root.find(ns + "description").text)') \
  || fail "no manifest that reads as XML"
check "the manifest's own identity" "$project_version.0 amd64 / Rechtwinkliges Zuvazaz" "$own_identity"
# Where the source is, as the licences ask: the commit and Debian's source
# packages with the versions the build used (one line of qt6-base-dev's where
# the arm64 build has it installed for a second architecture too).
source_txt=$(tr -d '\r' <"$(dirname "$program")/SOURCE.txt" 2>/dev/null || true)
names_line() { grep -qxF -- "$1" <<<"$source_txt" && echo yes || echo no; }
check "SOURCE.txt: the commit" yes \
  "$(grep -q "^  commit: *$(git -C "$top" rev-parse HEAD)" <<<"$source_txt" && echo yes || echo no)"
check "SOURCE.txt: Qt's source package" yes \
  "$(names_line "  qt6-base $(dpkg-query -W -f='${source:Version}\n' qt6-base-dev | head -n 1)")"
check "SOURCE.txt: the MinGW-w64 runtime's" yes \
  "$(names_line "  $(dpkg-query -W -f='${source:Package} ${source:Version}' mingw-w64-x86-64-dev)")"
check "SOURCE.txt: the GCC runtime's" yes \
  "$(grep -q "^  $(dpkg-query -W -f='${source:Package} ${source:Version}' gcc-mingw-w64-x86-64-posix-runtime) (GCC " \
      <<<"$source_txt" && echo yes || echo no)"

echo "== the program from the zip, its command line"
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
in_cmd() {  # in_cmd <variables> <command line>: what cmd's console shows, CR removed, one line
  { script -qec "$1 $wine cmd /c \"$2 & echo exit=%errorlevel%\"" /dev/null || true; } \
    | sed 's/\x1b\[[?0-9;]*[a-zA-Z]//g' | tr -d '\r' | tr '\n' ' ' | sed 's/ *$//'
}
from_cmd() {  # from_cmd <variables> <arguments>
  local variables=$1
  shift
  in_cmd "$variables" "$windows_program $*"
}
check "--version in cmd.exe's console" "rechtwinkliges-zuvazaz $project_version exit=0" "$(from_cmd "" --version)"
check "a bad option in cmd.exe's console" "rechtwinkliges-zuvazaz: --bogus: onbekende optie exit=2" \
  "$(from_cmd LC_MESSAGES=nl_NL.UTF-8 --bogus)"
# The ways the README gives to wait for the window program: `start /wait`
# (Wine's start hands the program no standard streams, only its console)
# and a batch file.
check "--version through start /wait" "rechtwinkliges-zuvazaz $project_version exit=0" \
  "$(in_cmd "" "start /wait $windows_program --version")"
check "a bad option through start /wait" "rechtwinkliges-zuvazaz: --bogus: unknown option exit=2" \
  "$(in_cmd "" "start /wait $windows_program --bogus")"
printf '@echo off\r\n%s --version\r\n' "$windows_program" >"$work/version.bat"
check "--version from a batch file" "rechtwinkliges-zuvazaz $project_version exit=0" \
  "$(in_cmd "" "$("$wine" winepath -w "$work/version.bat" 2>/dev/null | tr -d '\r')")"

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

# The program's second window of the caption (the error report), waited for
# up to 10 s; its id, or nothing.
second_window() {
  local _ w
  for _ in $(seq 100); do
    for w in $(windows_named); do [[ "$w" != "$window" ]] && { echo "$w"; return 0; }; done
    sleep 0.1
  done
}
window_gone() {  # window_gone <id>: yes once it is gone, within 10 s
  local _
  for _ in $(seq 100); do
    windows_named | grep -qx "$1" || { echo yes; return 0; }
    sleep 0.1
  done
  echo no
}
wait_for_file() {  # wait_for_file <path>: up to 10 s for it to have content
  local _
  for _ in $(seq 100); do
    [[ -s "$1" ]] && return 0
    sleep 0.1
  done
  return 1
}
# What the controls of the shown dialog titled $1 say (window_texts.exe).
dialog_texts() { "$wine" "$texts_reader" "$1" 2>/dev/null | tr -d '\r'; }
save_caption="Figur speichern unter"
# The text of the save dialog's name box (its one Edit control).
name_box() { dialog_texts "$save_caption" | sed -n 's/^Edit\t//p' | head -n 1; }
# Opens the save dialog with Ctrl+S and waits up to 20 s for it; checks the
# name box holds $1.
save_dialog_shows() {
  local i
  # A key sent while Wine is still giving a new window the focus can be
  # lost: where no dialog has come after 5 s the keys go once more, until the
  # deadline (a dialog already on its way takes a second Ctrl+S as nothing).
  for i in $(seq 0 $((100 * factor - 1))); do
    if ((i % 25 == 0)); then
      xdotool windowactivate --sync "$window" 2>/dev/null || true
      xdotool key ctrl+s
    fi
    dialog_texts "$save_caption" | grep -q '^Edit' && break
    sleep 0.2
  done
  if ! dialog_texts "$save_caption" | grep -q '^Edit'; then
    fail "Ctrl+S: no dialog '$save_caption'"
    return 1
  fi
  check "the name box holds a bare name" "$1" "$(name_box)"
}
# "absent" when the user's registry has no key of Qt's own settings.
qt_key() { "$wine" reg query 'HKCU\Software\QtProject' >/dev/null 2>&1 && echo present || echo absent; }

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

    # "Save figure as…" (Ctrl+S): the system's dialog over the window, the
    # suggested name bare in its name box, saved by Enter into Pictures.
    pictures=$(readlink -f "$(ls -d "$WINEPREFIX"/drive_c/users/*/Pictures | grep -v /Public/ | head -n 1)")
    if save_dialog_shows "zuvazaz.png"; then
      shot save-dialog
      xdotool key Return
      if wait_for_file "$pictures/zuvazaz.png"; then
        if /usr/bin/python3 "$here/figure_pixels.py" same "$work/linux-5.png" "$pictures/zuvazaz.png"; then
          echo "ok:   saved with the suggested name: the figure for 5 and 4"
        else
          fail "the saved zuvazaz.png is not the figure for 5 and 4"
        fi
      else
        fail "nothing saved as $pictures/zuvazaz.png"
      fi
      check "no report after saving" 1 "$(windows_named | wc -l)"
    fi
    # Another type swaps the extension of the name, and the file is of that
    # type (the list: PNG, PNG twice, PNG four times, SVG, PDF).
    if save_dialog_shows "zuvazaz.png"; then
      xdotool key Tab Down Down Down
      sleep 0.5
      check "the name box after choosing SVG" "zuvazaz.svg" "$(name_box)"
      xdotool key Return
      if wait_for_file "$pictures/zuvazaz.svg"; then
        check "saved as SVG" "svg" "$(grep -o '<svg' "$pictures/zuvazaz.svg" | head -n 1 | tr -d '<')"
      else
        fail "nothing saved as $pictures/zuvazaz.svg"
      fi
    fi
    # Qt's file dialog would keep its state under QtProject; the program
    # asks the system's dialog itself, and writes nothing.
    check "no QtProject key in the registry after saving" absent "$(qt_key)"

    # Printing without a printer (the prefix has none): the error report
    # says that the printer cannot be used.
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key ctrl+p
    box=$(second_window)
    if [[ -n "$box" ]]; then
      sleep 0.5
      import -window "$box" "$shots/no-printer.png"
      convert "$shots/no-printer.png" -colorspace gray -scale 300% "$work/no-printer-big.png"
      said=$(tesseract "$work/no-printer-big.png" - --psm 6 2>/dev/null | tr '\n' ' ')
      check "without a printer: the report" yes \
        "$(grep -q 'Drucker kann nicht' <<<"$said" && echo yes || echo "no ($said)")"
      xdotool key Return
      check "the report closes" yes "$(window_gone "$box")"
    else
      fail "printing without a printer: no report"
    fi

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
# Its licence page, shown for information: "Next", no "I Agree"; then
# cancelled (Escape, and Enter to the question whether to quit).
"$wine" "$setup" >/dev/null 2>&1 &
setup_pid=$!
setup_caption="Rechtwinkliges Zuvazaz Setup"
for _ in $(seq 150); do
  dialog_texts "$setup_caption" | grep -q '^Button' && break
  sleep 0.2
done
licence_page=$(dialog_texts "$setup_caption")
check "the licence page goes on with Next" yes "$(grep -qxF $'Button\t&Next >' <<<"$licence_page" && echo yes || echo no)"
check "the licence page asks no acceptance" no "$(grep -qi 'agree' <<<"$licence_page" && echo yes || echo no)"
check "the licence page says why" yes \
  "$(grep -q 'Nothing needs accepting to use it' <<<"$licence_page" && echo yes || echo no)"
setup_window=$(xdotool search --onlyvisible --name "^$setup_caption" 2>/dev/null | head -n 1 || true)
[[ -n "$setup_window" ]] && import -window "$setup_window" "$shots/licence-page.png"
[[ -n "$setup_window" ]] && xdotool windowactivate --sync "$setup_window" 2>/dev/null || true
xdotool key Escape
for _ in $(seq 50); do dialog_texts "$setup_caption" | grep -q '&Yes' && break; sleep 0.2; done
xdotool key Return
wait "$setup_pid" 2>/dev/null || true

users_dir=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Local/Programs 2>/dev/null | head -n 1 || true)
[[ -n "$users_dir" ]] || users_dir=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs
"$wine" "$setup" /S || fail "the silent installation: exit code $?"
per_user="$users_dir/Rechtwinkliges Zuvazaz"
check "installed for the user" yes "$([[ -f "$per_user/rechtwinkliges-zuvazaz.exe" ]] && echo yes || echo no)"
check "its Start-menu entry" yes \
  "$(find "$WINEPREFIX/drive_c/users" -name 'Rechtwinkliges Zuvazaz.lnk' | grep -q . && echo yes || echo no)"
apps_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\RechtwinkligesZuvazaz'
apps_value() { "$wine" reg query "$apps_key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"; }
check "its Apps entry" "Rechtwinkliges Zuvazaz" "$(apps_value DisplayName)"
check "its publisher" "The Rechtwinkliges Zuvazaz developers" "$(apps_value Publisher)"
check "its version" "$project_version" "$(apps_value DisplayVersion)"
# The size in KiB, the installed files' (within 2 %: rounding per file).
size=$(apps_value EstimatedSize)
installed_kib=$(find "$per_user" -type f -printf '%s\n' | awk '{ s += $1 } END { print int(s / 1024) }')
check "its size, the installed files'" yes \
  "$( [[ -n "$size" ]] && (( $((size)) * 100 >= installed_kib * 98 && $((size)) * 100 <= installed_kib * 102 )) \
      && echo yes || echo "no ($size for $installed_kib KiB)")"
check "SOURCE.txt installed" yes "$([[ -f "$per_user/SOURCE.txt" ]] && echo yes || echo no)"
if start_window "$per_user/rechtwinkliges-zuvazaz.exe"; then
  if locate_area installed "$work/linux.png"; then
    echo "ok:   the installed program starts and shows the figure"
  else
    fail "the installed program shows no figure"
  fi
  # The save dialog opened and cancelled leaves nothing either.
  if save_dialog_shows "zuvazaz.png"; then
    xdotool key Escape
    for _ in $(seq 50); do dialog_texts "$save_caption" | grep -q . || break; sleep 0.2; done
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
check "Apps entry removed" "" "$(apps_value DisplayName)"
check "no QtProject key after the uninstallation" absent "$(qt_key)"

"$wine" "$setup" /S /AllUsers || fail "the silent installation for all users: exit code $?"
machine="$WINEPREFIX/drive_c/Program Files/Rechtwinkliges Zuvazaz"
check "installed for all users" yes "$([[ -f "$machine/rechtwinkliges-zuvazaz.exe" ]] && echo yes || echo no)"
check "the installed program runs" "rechtwinkliges-zuvazaz" \
  "$("$wine" "$machine/rechtwinkliges-zuvazaz.exe" --version | tr -d '\r' | cut -d' ' -f1)"
"$wine" "$machine/uninstall.exe" /S /AllUsers || true
for _ in $(seq $((100 * factor))); do [[ -e "$machine" ]] || break; sleep 0.2; done
check "uninstalled for all users" no "$([[ -e "$machine" ]] && echo yes || echo no)"

echo "== 120 and 192 dots per inch on a 1366 x 768 screen"
# The window fits itself to the screen; each control of the left panel must
# keep its right border, its caption inside it (the "g" of "Berechnung"
# too) and the up-down both arrows (tests/windows/control_pixels.py). Wine
# runs afresh on a display of that size with the setting of the dots per
# inch; the window's shots are dpi-120.png and dpi-192.png.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
# Xvfb writes the display number it took into the file once it listens.
: >"$work/small-display"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1366x768x24 3>"$work/small-display" \
  </dev/null >/dev/null 2>&1 &
small_server_pid=$!
small=""
for _ in $(seq $((200 * factor))); do
  small=$(tr -dc 0-9 <"$work/small-display")
  [[ -n "$small" ]] && break
  kill -0 "$small_server_pid" 2>/dev/null || break
  sleep 0.05
done
if [[ -z "$small" ]]; then
  fail "the 1366 x 768 screen did not start"
else
  export DISPLAY=:$small
  for _ in $(seq $((100 * factor))); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
  openbox </dev/null >/dev/null 2>&1 &
  small_manager_pid=$!
  for _ in $(seq $((100 * factor))); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 0x && break
    sleep 0.05
  done
  for dpi in 120 192; do
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
    wineserver -w 2>/dev/null || true
    start_window "$program" || continue
    # The window's size settles once it has fitted itself to the screen.
    last=""
    for _ in $(seq 50); do
      geometry=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
                                                  /Width:/ {w = $2} END {print x, y, w}')
      [[ "$geometry" == "$last" ]] && break
      last=$geometry
      sleep 0.2
    done
    read -r CX CY CW <<<"$geometry"
    # The focus in the scale field, its caret and no selection (the field
    # of leg a at start shows its text selected).
    xdotool mousemove $((CX + 120 * CW / 984)) $((CY + 331 * CW / 984)) click 1
    sleep 1
    shot "dpi-$dpi"
    results=$(/usr/bin/python3 "$here/control_pixels.py" "$shots/dpi-$dpi.png" "$CX" "$CY" "$CW" \
                "$top/src/app/form_layout.cpp") && dpi_ok=1 || dpi_ok=0
    sed "s/^\(ok:   \|FAIL: \)/\1$dpi dpi: /" <<<"$results"
    ((dpi_ok)) || failures=$((failures + $(grep -c '^FAIL' <<<"$results" || echo 1)))
    stop "$program_pid"
    program_pid=""
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
  done
  "$wine" reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
fi

if ((failures)); then
  echo "$failures check(s) failed; screenshots in $shots"
  exit 1
fi
echo "all Windows checks passed; screenshots in $shots"
