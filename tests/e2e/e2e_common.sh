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
  for tool in $tools; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/deps.sh installs it)"; exit 1; }
  done
  mkdir -p "$2"
  rm -f "$2"/*.png
  RZ_E2E_INSIDE=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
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
