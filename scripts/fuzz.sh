#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each one for
# a bounded time, starting from its seed corpus.
#   scripts/fuzz.sh [SECONDS] [TARGET...]   default 60 seconds, every target
#   scripts/fuzz.sh --replay [TARGET...]    each seed and regression input once,
#                                           through the clang build (CI: the
#                                           inputs under clang's sanitizers; the
#                                           suites replay them with g++ too)
# Environment:
#   RZ_FUZZ_BUILD   build folder (default build-fuzz/)
#   RZ_FUZZ_JOBS    parallel compile jobs (default: number of CPUs, at most 4)
# The growing corpus is kept in the build folder (corpus/<target>/); a failing
# input is written to artifacts/<target>/ there. Copy such an input into
# fuzz/regressions/<target>/ once fixed: the test suites replay that folder.
# Each run ends with a line "fuzz_<target>: N executions in S s, no failure".
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
shift || true
replay=0
[[ "$seconds" == --replay ]] && replay=1
"$top/scripts/deps.sh"

build=${RZ_FUZZ_BUILD:-$top/build-fuzz}
jobs=${RZ_FUZZ_JOBS:-$(nproc)}
(( jobs > 4 )) && jobs=4

cmake -S "$top" --preset fuzz -B "$build" >/dev/null

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  mapfile -t targets <"$build/fuzz_targets.txt"  # written by fuzz/CMakeLists.txt
fi
[[ ${#targets[@]} -gt 0 ]] || { echo "no fuzz targets configured" >&2; exit 1; }
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen
passed=0
failed=0
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  artifacts="$build/artifacts/$t/"
  mkdir -p "$corpus" "$artifacts"
  log="$build/fuzz_$t.log"
  seeds=("$top/fuzz/seeds/$t")
  [[ -d "$top/fuzz/regressions/$t" ]] && seeds+=("$top/fuzz/regressions/$t")
  # A target's own options, one per line, in fuzz/<target>.options.
  options=()
  [[ -f "$top/fuzz/$t.options" ]] && mapfile -t options < <(grep -v '^#' "$top/fuzz/$t.options")
  if ((replay)); then
    mapfile -t inputs < <(find "${seeds[@]}" -type f | LC_ALL=C sort)
    if "$build/fuzz/fuzz_$t" "${options[@]}" -rss_limit_mb=2048 -timeout=10 "${inputs[@]}" >"$log" 2>&1; then
      echo "fuzz_$t: ${#inputs[@]} inputs replayed, no failure"
      passed=$((passed + 1))
    else
      failed=$((failed + 1))
      echo "fuzz_$t: FAILED on a replayed input, see $log" >&2
      grep -E -A6 'PROPERTY FAILED|ERROR: (AddressSanitizer|libFuzzer)|runtime error' "$log" | head -40 >&2 || true
    fi
    continue
  fi
  # Only the first folder receives new inputs; the committed seeds stay as they are.
  if "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 "${options[@]}" \
       -rss_limit_mb=2048 -artifact_prefix="$artifacts" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    echo "fuzz_$t: ${runs:-?} executions in $seconds s, no failure"
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "fuzz_$t: FAILED, see $log and $artifacts" >&2
    grep -E -A6 'PROPERTY FAILED|ERROR: (AddressSanitizer|libFuzzer)|runtime error' "$log" | head -40 >&2 || true
  fi
done
echo "fuzzers: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
