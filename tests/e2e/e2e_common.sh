# Shared by the end-to-end scripts, which source it first thing:
#
#   source "$(dirname "$0")/e2e_common.sh"
#   e2e_on_virtual_display "<tools the script needs>" "$@"
#
# Outside the virtual display, e2e_on_virtual_display checks that xvfb-run and
# the tools are installed (exit 77, skipped, only when xvfb-run is missing),
# empties the screenshot directory (the second argument) and runs the calling
# script again under xvfb-run; inside it, it returns. Then `fail` and `check`
# count the failed checks in `failures`.

e2e_on_virtual_display() {
  local tools=$1
  shift
  [[ "${RZ_E2E_INSIDE:-}" == 1 ]] && return 0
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
  # A random first server number keeps one run off the number the last run
  # just gave up. No reset: by default the server resets whenever its last
  # client leaves, and a program connecting during that reset (right after
  # the readiness check below has left) cannot open the display.
  RZ_E2E_INSIDE=1 exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-noreset -screen 0 1280x1024x24" "$0" "$@"
}

# Under AddressSanitizer: libxkbcommon-x11 reads the server's key names with
# strndup on counted names that carry no NUL, which the strict string check
# reports as an overflow although strndup reads no further than its count.
if [[ -n "${ASAN_OPTIONS:-}" ]]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi

caption="Rechtwinkliges Zuvazaz"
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
  trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; e2e_show_log' EXIT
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
