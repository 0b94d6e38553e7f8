#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The soak run: the main window on the offscreen platform animates leg a for
# TICKS ticks as fast as it can take them, switching the language every 500
# ticks and clicking the leg-theorem box every 300.
#   scripts/soak.sh [TICKS]      default 20000
# 1. In the normal build (build/): resident memory after the first 1000 ticks
#    and at the end; fails when it grew by more than 2 MB.
# 2. In the sanitizer build (build-asan/): the same run under AddressSanitizer
#    and LeakSanitizer; fails on any error or any leak not suppressed in
#    tests/reliability/lsan.supp (which only lists libraries below the program).
# Environment: RZ_SOAK_BUILD, RZ_SOAK_ASAN_BUILD (build folders),
# RZ_SOAK_JOBS (parallel compile jobs, default: CPUs, at most 4).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ticks=${1:-20000}
"$top/scripts/deps.sh"

build=${RZ_SOAK_BUILD:-$top/build}
asan=${RZ_SOAK_ASAN_BUILD:-$top/build-asan}
jobs=${RZ_SOAK_JOBS:-$(nproc)}
(( jobs > 4 )) && jobs=4

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs" --target soak_window >/dev/null
cmake -S "$top" -B "$asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRZ_SANITIZE=ON -DRZ_BUILD_BENCH=OFF >/dev/null
cmake --build "$asan" -j "$jobs" --target soak_window >/dev/null

echo "== soak, $ticks ticks, normal build"
start=$(date +%s.%N)
"$build/tests/reliability/soak_window" "$ticks"
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" -v n="$ticks" 'BEGIN { printf "seconds %.1f (%.2f ms per tick)\n", e - s, (e - s) * 1000 / n }'

echo "== soak, $ticks ticks, AddressSanitizer + LeakSanitizer"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$top/tests/reliability/lsan.supp:print_suppressions=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$asan/tests/reliability/soak_window" "$ticks" --no-rss-limit
echo "soak: leak check clean"
