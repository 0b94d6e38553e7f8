# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end scripts, which source it first thing:
#
#   source "$(dirname "$0")/e2e_common.sh"
#   e2e_on_virtual_display "<tools the script needs>" "$@"
#
# Outside the virtual display, e2e_on_virtual_display checks that the program
# can be started here (e2e_skip_unless_runnable), that xvfb-run and
# the tools are installed (exit 77, skipped, only when xvfb-run is missing),
# empties the screenshot directory (the second argument) and runs the calling
# script again under xvfb-run; inside it, it returns. The screen is
# 1280x1024 at 24 bits unless the script sets `e2e_screen` (WxHxD) first.
# Then `fail` and `check` count the failed checks in `failures`.

# A program built for another processor (the arm64 build on an x86-64
# machine, whose test suites run under qemu-user) cannot be started from here
# unless the kernel hands such programs to an emulator (binfmt_misc): the
# start fails with "Exec format error" (exit code 126). The script is then
# skipped (exit 77), saying why.
e2e_skip_unless_runnable() {
  local program=$1 rc=0
  "$program" --version >/dev/null 2>&1 || rc=$?
  if [[ $rc -eq 126 ]]; then
    echo "SKIP: $program cannot be started on this machine ($(file -b "$program" | cut -d, -f1-2));" \
         "a program for another processor runs here only under user-mode emulation, which" \
         "the kernel does not start by itself"
    exit 77
  fi
}

e2e_on_virtual_display() {
  local tools=$1
  shift
  [[ "${RZ_E2E_INSIDE:-}" == 1 ]] && return 0
  e2e_skip_unless_runnable "$1"
  if ! command -v xvfb-run >/dev/null; then
    echo "SKIP: xvfb-run is not installed (scripts/deps.sh installs it)"
    exit 77
  fi
  local tool
  for tool in $tools xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/deps.sh installs it)"; exit 1; }
  done
  mkdir -p "$2"
  rm -f "$2"/*.png
  # A display of its own, whatever DISPLAY says, of the screen size the
  # script asks for (e2e_screen); a random first server number keeps one run
  # off the number the last run just gave up.
  RZ_E2E_INSIDE=1 RZ_FIRST_DISPLAY=$((100 + RANDOM % 800)) RZ_SCREEN="${e2e_screen:-1280x1024x24}" \
    exec "$(dirname "${BASH_SOURCE[0]}")/../../tools/virtual-display/on-virtual-display" --new "$0" "$@"
}

# Under AddressSanitizer: libxkbcommon-x11 reads the server's key names with
# strndup on counted names that carry no NUL, which the strict string check
# reports as an overflow although strndup reads no further than its count.
if [[ -n "${ASAN_OPTIONS:-}" ]]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi

caption="Rechtwinkliges Zuvazaz"

# Screenshots and their pixels. A script sets `shots`, its screenshot
# directory, and `shot_prefix` where one directory keeps several runs apart;
# X and Y are the window's client origin on the screen.
pixel() { convert "$1" -crop "1x1+$2+$3" +repage txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1; }
# A point of the drawing area (193, 36 inside the window) on the screen.
ax() { echo $((X + 193 + $1)); }
ay() { echo $((Y + 36 + $1)); }
shot() { import -window root "$shots/${shot_prefix:-}$1.png"; }
# Takes screenshot <name> until every pixel given shows its colour, for at
# most about five seconds (a slow machine, or a compositing manager showing a
# repaint in parts, may take its time).
shot_until() {  # shot_until <name> <x> <y> <colour> [<x> <y> <colour>...]
  local name=$1 _ all i
  shift
  local args=("$@")
  for _ in $(seq 100); do
    shot "$name"
    all=1
    for ((i = 0; i < ${#args[@]}; i += 3)); do
      [[ "$(pixel "$shots/${shot_prefix:-}$name.png" "${args[i]}" "${args[i + 1]}")" == "${args[i + 2]}" ]] || all=0
    done
    ((all)) && return 0
    sleep 0.05
  done
  return 0
}

# Types "abc" into the field of leg a and clicks "Berechnung", in the window
# whose client area has its top-left corner at (<x>, <y>) on the screen: the
# calculation that ends in the error report.
e2e_fail_a_calculation() {  # e2e_fail_a_calculation <x> <y>
  xdotool mousemove $(($1 + 128)) $(($2 + 63)) click 1
  xdotool key ctrl+a
  xdotool type --delay 20 "abc"
  xdotool mousemove $(($1 + 92)) $(($2 + 120)) click 1
}

# Waits up to five seconds for the error report: a visible window named
# $caption other than the main window. Its id goes to `box`, empty if none came.
e2e_wait_for_report() {
  local _ w
  box=""
  for _ in $(seq 100); do
    for w in $(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null || true); do
      [[ "$w" != "$window" ]] && box=$w
    done
    [[ -n "$box" ]] && return 0
    sleep 0.05
  done
  return 0
}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() {  # check <what> <expected> <actual>
  if [[ "$2" == "$3" ]]; then echo "ok:   $1 = $3"; else fail "$1: expected $2, got $3"; fi
}

# Starts "$program" in the background (its process id in `pid`, ended when the
# script exits) and waits up to 5 s for its visible window named $caption (its
# id in `window`); fails at once if the program ends before showing it. What
# the program writes is kept aside and shown when the script ends.
e2e_log=""
e2e_show_log() {
  if [[ -n "$e2e_log" && -s "$e2e_log" ]]; then
    sed 's/^/program: /' "$e2e_log" >&2
  fi
  rm -f "$e2e_log"
}
e2e_end() {
  if [[ -n "${pid:-}" ]]; then
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
  fi
  e2e_show_log
  if [[ -n "${e2e_manager_pid:-}" ]]; then
    kill $e2e_manager_pid 2>/dev/null || true
    rm -f "$e2e_manager_log"
  fi
}
e2e_start_program() {
  # xvfb-run can hand over before the server answers (a server of the same
  # number that just ended may still hold the socket): wait until it does.
  local _
  for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.05
  done
  e2e_log=$(mktemp)
  "$program" 2>"$e2e_log" &
  pid=$!
  trap e2e_end EXIT
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | head -n 1 || true)
    [[ -n "$window" ]] && return 0
    if ! kill -0 $pid 2>/dev/null; then
      echo "FAIL: the program ended before showing its window (what it wrote follows);" \
        "xdpyinfo says: $(xdpyinfo 2>&1 | head -n 1)"
      exit 1
    fi
    sleep 0.05
  done
  echo "FAIL: no window named '$caption' within 5 s"
  exit 1
}

# Starts the window manager $1 (openbox, icewm, xfwm4 or mutter) on the
# virtual display, ended when the script exits, and waits up to 10 s until
# it has taken over (it names itself through _NET_SUPPORTING_WM_CHECK).
# Call before e2e_start_program.
e2e_manager_pid=""
e2e_start_manager() {
  local manager=$1 _
  for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.05
  done
  e2e_manager_log=$(mktemp)
  case $manager in
    openbox|icewm|xfwm4)
      command -v "$manager" >/dev/null || { echo "FAIL: $manager is missing (scripts/deps.sh installs it)"; exit 1; }
      "$manager" >"$e2e_manager_log" 2>&1 & ;;
    mutter)
      command -v mutter >/dev/null || { echo "FAIL: mutter is missing (scripts/deps.sh installs it)"; exit 1; }
      dbus-run-session -- mutter --x11 --replace >"$e2e_manager_log" 2>&1 & ;;
    *) echo "FAIL: no window manager '$manager'"; exit 1 ;;
  esac
  e2e_manager_pid=$!
  trap e2e_end EXIT
  for _ in $(seq 200); do
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*' || true)
    if [[ -n "$check" ]] && xprop -id "$check" _NET_WM_NAME >/dev/null 2>&1; then
      return 0
    fi
    if ! kill -0 $e2e_manager_pid 2>/dev/null; then
      echo "FAIL: $manager ended at its start:"; sed 's/^/wm: /' "$e2e_manager_log"; exit 1
    fi
    sleep 0.05
  done
  echo "FAIL: $manager did not take over the display within 10 s"; sed 's/^/wm: /' "$e2e_manager_log"
  exit 1
}
