# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end scripts, which source it first thing:
#
#   source "$(dirname "$0")/e2e_common.sh"
#   e2e_on_virtual_display "<tools the script needs>" "$@"
#
# Outside the virtual display, e2e_on_virtual_display checks that the program
# can be started here (e2e_skip_unless_runnable), that Xvfb and
# the tools are installed (exit 77, skipped, only when Xvfb is missing),
# empties the screenshot directory (the second argument) and runs the calling
# script again on a display of its own (tools/virtual-display/on-virtual-display,
# which also ends whatever the script leaves running, and fails the run for
# it); inside it, it returns. The screen is 1280x1024 at 24 bits unless the
# script sets `e2e_screen` (WxHxD) first.
# Then `fail` and `check` count the failed checks in `failures`; `e2e_until`
# waits for a condition with a deadline; `e2e_stop` ends a helper process
# and everything it started.
#
# Deadlines are multiplied by RZ_TIME_FACTOR (1; the sanitizer build sets 3
# through CTest): a deadline costs nothing when the awaited thing comes, so
# they are generous, and a timeout says what was awaited and what was seen.

# The run of the suite this test belongs to: the process id of the CTest
# that started the outermost script (tools/virtual-display/leftovers.py
# counts only this run's processes, not those of another run beside it).
export RZ_E2E_RUN=${RZ_E2E_RUN:-$PPID}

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
  if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed (scripts/deps.sh installs xvfb)"
    exit 77
  fi
  local tool
  for tool in $tools xdpyinfo xauth; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/deps.sh installs it)"; exit 1; }
  done
  mkdir -p "$2"
  rm -f "$2"/*.png
  # A display of its own, whatever DISPLAY says, of the screen size the
  # script asks for (e2e_screen); the server picks a free number itself. A
  # session bus of its own too: one the program's first call for it would
  # otherwise start (dbus-launch) outlives the test.
  RZ_E2E_INSIDE=1 RZ_SCREEN="${e2e_screen:-1280x1024x24}" \
    exec "$(dirname "${BASH_SOURCE[0]}")/../../tools/virtual-display/on-virtual-display" --new --bus \
    "$0" "$@"
}

# --- Deadlines ----------------------------------------------------------------
e2e_factor=${RZ_TIME_FACTOR:-1}
e2e_now_ms() { echo $(($(date +%s%N) / 1000000)); }
# Milliseconds of a deadline of <seconds> (a decimal) times the factor.
e2e_ms() { awk -v s="$1" -v f="$e2e_factor" 'BEGIN { printf "%d", s * f * 1000 }'; }
# e2e_until <seconds> <what> <command...>: runs the command until it
# succeeds, every 50 ms, for at most <seconds> x RZ_TIME_FACTOR. A condition
# may put what it saw into `e2e_seen`. On a timeout it prints what was
# awaited and what was seen last, and returns 1.
e2e_seen=""
e2e_until() {
  local seconds=$1 what=$2
  shift 2
  local end=$(($(e2e_now_ms) + $(e2e_ms "$seconds")))
  e2e_seen=""
  while true; do
    "$@" && return 0
    if (($(e2e_now_ms) > end)); then
      echo "timeout: waited $(awk -v s="$seconds" -v f="$e2e_factor" 'BEGIN { print s * f }') s for" \
        "$what; seen: ${e2e_seen:-nothing}" >&2
      return 1
    fi
    sleep 0.05
  done
}
# e2e_observe <seconds>: the time given for something that must NOT happen
# (a second report, a field that moves) to show itself; no condition can end
# it early, since the awaited thing is an absence.
e2e_observe() { sleep "$(awk -v s="$1" -v f="$e2e_factor" 'BEGIN { print s * f }')"; }

# --- Helper processes -----------------------------------------------------------
# A process and its descendants, parents first.
e2e_tree() {
  local p
  for p in "$@"; do
    echo "$p"
    e2e_tree $(pgrep -P "$p" 2>/dev/null || true)
  done
}
e2e_alive() {
  local state
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1) || return 1
  [[ -n "$state" && "$state" != Z ]]
}
# e2e_stop <pid>...: SIGTERM to each process and all it started, SIGKILL to
# what still runs a second later, then waited for. A helper that hangs in its
# own signal handler (it happens) is ended all the same.
e2e_stop() {
  local pids p any end
  pids=($(e2e_tree "$@"))
  ((${#pids[@]})) || return 0
  kill -TERM "${pids[@]}" 2>/dev/null || true
  end=$(($(e2e_now_ms) + 1000))
  while (($(e2e_now_ms) < end)); do
    any=0
    for p in "${pids[@]}"; do if e2e_alive "$p"; then any=1; fi; done
    ((any)) || break
    sleep 0.02
  done
  for p in "${pids[@]}"; do
    if e2e_alive "$p"; then kill -KILL "$p" 2>/dev/null || true; fi
  done
  for p in "$@"; do wait "$p" 2>/dev/null || true; done
  return 0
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
# measure [<window>]: the client area of the window (default: $window) on the
# screen, CX CY CW CH, the frame's extents round it, FL FR FT FB, and the
# frame itself, FX FY FW FH (extents 0 without a window manager).
measure() {
  local id=${1:-$window} info ext
  info=$(xwininfo -id "$id")
  CX=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  CY=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  CW=$(awk '/Width:/ {print $NF}' <<<"$info")
  CH=$(awk '/Height:/ {print $NF}' <<<"$info")
  ext=$(xprop -id "$id" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' | tr -d ' ')
  IFS=, read -r FL FR FT FB <<<"${ext:-0,0,0,0}"
  FX=$((CX - FL)) FY=$((CY - FT)) FW=$((CW + FL + FR)) FH=$((CH + FT + FB))
}

pixel() { convert "$1" -crop "1x1+$2+$3" +repage txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1; }
# A point of the drawing area (193, 36 inside the window) on the screen.
ax() { echo $((X + 193 + $1)); }
ay() { echo $((Y + 36 + $1)); }
shot() { import -window root "$shots/${shot_prefix:-}$1.png"; }
# Takes screenshot <name> until every pixel given shows its colour, for at
# most ten seconds (a slow machine, or a compositing manager showing a
# repaint in parts, may take its time); the check that follows judges the
# last screenshot.
e2e_pixels_are() {  # e2e_pixels_are <file> <x> <y> <colour>...
  local file=$1 i seen all=1
  shift
  local args=("$@")
  e2e_seen=""
  for ((i = 0; i < ${#args[@]}; i += 3)); do
    seen=$(pixel "$file" "${args[i]}" "${args[i + 1]}")
    e2e_seen+="${seen:-?} at ${args[i]},${args[i + 1]}; "
    [[ "$seen" == "${args[i + 2]}" ]] || all=0
  done
  ((all))
}
e2e_shot_shows() {
  local name=$1
  shift
  shot "$name" && e2e_pixels_are "$shots/${shot_prefix:-}$name.png" "$@"
}
shot_until() {  # shot_until <name> <x> <y> <colour> [<x> <y> <colour>...]
  e2e_until 10 "screenshot $1 to show $(printf '%s ' "${@:2}")" e2e_shot_shows "$@" || true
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

# Waits up to ten seconds for the error report: a visible window named
# $caption other than the main window. Its id goes to `box`, empty if none came.
e2e_report_shown() {
  local w
  box=""
  e2e_seen=$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | tr '\n' ' ' || true)
  for w in $e2e_seen; do
    [[ "$w" != "$window" ]] && box=$w
  done
  [[ -n "$box" ]]
}
e2e_wait_for_report() {
  e2e_until 10 "a second window named '$caption' (the report) besides $window; windows named so" \
    e2e_report_shown || true
}
# Waits up to ten seconds until window <id> stands still: the same place and
# size in two looks 0.1 s apart (a manager places a new window in steps).
e2e_last_geometry=""
e2e_geometry_settled() {
  local now
  now=$(xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left|Width:|Height:|Map State:/ {print $NF}' |
    tr '\n' ' ')
  e2e_seen=$now
  [[ -n "$now" && "$now" == "$e2e_last_geometry" ]] && return 0
  e2e_last_geometry=$now
  sleep 0.1
  return 1
}
e2e_wait_settled() {  # e2e_wait_settled <window id>
  e2e_last_geometry=""
  e2e_until 10 "window $1 to stand still (x, y, width, height, map state)" e2e_geometry_settled "$1" || true
}
# True when no visible window named $caption has the id <id> (a report closed).
e2e_window_gone() {
  e2e_seen=$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | tr '\n' ' ' || true)
  ! grep -qw -- "$1" <<<"$e2e_seen"
}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() {  # check <what> <expected> <actual>
  if [[ "$2" == "$3" ]]; then echo "ok:   $1 = $3"; else fail "$1: expected $2, got $3"; fi
}

# Starts "$program" in the background (its process id in `pid`, ended when the
# script exits) and waits up to 20 s for its visible window named $caption (its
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
  [[ -n "${pid:-}" ]] && e2e_stop "$pid"
  e2e_show_log
  if [[ -n "${e2e_manager_pid:-}" ]]; then
    e2e_stop "$e2e_manager_pid"
    rm -f "$e2e_manager_log"
  fi
  return 0
}
e2e_window_shown() {
  window=$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | head -n 1 || true)
  [[ -n "$window" ]] && return 0
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program ended before showing its window (what it wrote follows);" \
      "xdpyinfo says: $(xdpyinfo 2>&1 | head -n 1)"
    exit 1
  fi
  e2e_seen="no such window; visible windows: $(xdotool search --onlyvisible --name . 2>/dev/null | wc -l)"
  return 1
}
e2e_start_program() {
  e2e_log=$(mktemp)
  "$program" </dev/null 2>"$e2e_log" &
  pid=$!
  trap e2e_end EXIT
  window=""
  e2e_until 20 "a visible window named '$caption'" e2e_window_shown && return 0
  echo "FAIL: no window named '$caption' within $(awk -v f="$e2e_factor" 'BEGIN { print 20 * f }') s"
  exit 1
}

# Starts the window manager $1 (openbox, icewm, xfwm4 or mutter) on the
# virtual display, its output into a file, ended when the script exits, and
# waits up to 20 s until it has taken over (it names itself through
# _NET_SUPPORTING_WM_CHECK). mutter gets a session bus of its own, ended with
# it. Call before e2e_start_program.
e2e_manager_pid=""
e2e_manager_took_over() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*' || true)
  e2e_seen="_NET_SUPPORTING_WM_CHECK '${check}'"
  if [[ -n "$check" ]] && xprop -id "$check" _NET_WM_NAME >/dev/null 2>&1; then
    return 0
  fi
  if ! kill -0 "$e2e_manager_pid" 2>/dev/null; then
    echo "FAIL: $manager ended at its start:"; sed 's/^/wm: /' "$e2e_manager_log"; exit 1
  fi
  return 1
}
e2e_start_manager() {
  local manager=$1
  e2e_manager_log=$(mktemp)
  case $manager in
    openbox|icewm|xfwm4)
      command -v "$manager" >/dev/null || { echo "FAIL: $manager is missing (scripts/deps.sh installs it)"; exit 1; }
      "$manager" </dev/null >"$e2e_manager_log" 2>&1 & ;;
    mutter)
      command -v mutter >/dev/null || { echo "FAIL: mutter is missing (scripts/deps.sh installs it)"; exit 1; }
      dbus-run-session -- mutter --x11 --replace </dev/null >"$e2e_manager_log" 2>&1 & ;;
    *) echo "FAIL: no window manager '$manager'"; exit 1 ;;
  esac
  e2e_manager_pid=$!
  trap e2e_end EXIT
  e2e_until 20 "$manager to take over the display" e2e_manager_took_over && return 0
  echo "FAIL: $manager did not take over the display"; sed 's/^/wm: /' "$e2e_manager_log"
  exit 1
}
