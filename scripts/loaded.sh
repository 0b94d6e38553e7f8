#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole suite and the sanitizer suite under load: RUNS times in a row,
# each run pinned to two cores on which stress-ng keeps two workers busy the
# whole time, so every test gets at most about half of a core. Ends with
# "loaded runs: N of RUNS passed" and the failed tests of each failed run.
#
#   scripts/loaded.sh [RUNS] [CORES]     default 10 runs on the cores 0,1
#
# The builds are made (or brought up to date) by the first run, under the
# same load. Logs in build-loaded/: run-N-plain.log, run-N-sanitize.log.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-10}
cores=${2:-0,1}
"$top/scripts/deps.sh"
logs=$top/build-loaded
mkdir -p "$logs"

load=""
stop_load() {
  [[ -n "$load" ]] || return 0
  kill -TERM "$load" 2>/dev/null || true
  wait "$load" 2>/dev/null || true
  load=""
}
trap stop_load EXIT

passed=0
for run in $(seq "$runs"); do
  taskset -c "$cores" stress-ng --cpu 2 --quiet </dev/null >/dev/null 2>&1 &
  load=$!
  ok=1
  for suite in plain sanitize; do
    args=()
    [[ $suite == sanitize ]] && args=(--sanitize)
    start=$SECONDS
    if taskset -c "$cores" "$top/scripts/test.sh" "${args[@]}" >"$logs/run-$run-$suite.log" 2>&1; then
      echo "run $run, $suite: passed in $((SECONDS - start)) s ($(grep -o '[0-9]*% tests passed.*' "$logs/run-$run-$suite.log" | tail -1))"
    else
      ok=0
      echo "run $run, $suite: FAILED in $((SECONDS - start)) s:"
      sed -n '/The following tests FAILED/,$p' "$logs/run-$run-$suite.log" | sed 's/^/    /'
    fi
  done
  stop_load
  ((ok)) && passed=$((passed + 1))
done
echo "loaded runs: $passed of $runs passed (cores $cores, stress-ng --cpu 2 on the same cores)"
((passed == runs))
