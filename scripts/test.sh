#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, configures, builds and runs every test through CTest.
#   scripts/test.sh              normal build in build/
#   scripts/test.sh --sanitize   AddressSanitizer + LeakSanitizer + UBSan build in build-asan/:
#                                every suite but those labelled "outside" (the
#                                window managers' and the screen reader's runs,
#                                whose subject is the outside program; they run
#                                in the plain suite), deadlines times 3
#   scripts/test.sh --soft-extended
#                                the software Extended forced on this machine
#                                (RZ_SOFT_EXTENDED=ON) in build-soft/: only the
#                                suites labelled "core" (number core, figure
#                                layout, animation step, errors, reference
#                                tables and the software type against the x87)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/deps.sh"

build="$top/build"
extra=()
if [[ "${1:-}" == "--sanitize" ]]; then
  build="$top/build-asan"
  extra=(-DRZ_SANITIZE=ON -DRZ_BUILD_BENCH=OFF)
  # What the sanitizers report and how; what is suppressed, and why, is in
  # the suppression file. No strict_string_checks: with it the strndup
  # interceptor reads the whole length it is given, and Qt's xcb platform
  # (through libxkbcommon-x11) hands strndup lengths beyond its buffers' ends.
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
  export LSAN_OPTIONS=suppressions=$top/tests/reliability/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
jobs=$(nproc)
select=()
[[ "${1:-}" == "--sanitize" ]] && select=(-LE outside)

if [[ "${1:-}" == "--soft-extended" ]]; then
  build="$top/build-soft"
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRZ_SOFT_EXTENDED=ON \
    -DRZ_BUILD_BENCH=OFF
  cmake --build "$build" -j "$jobs" --target errors_tests test_numtext test_fpu \
    test_triangle_values test_numref test_extended figure_tests test_animation_step \
    number_reference_test replay_strtofloat replay_floattostr
  ctest --test-dir "$build" --output-on-failure -j "$jobs" "${select[@]}" -L core
  exit 0
fi

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}"
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs" "${select[@]}"
