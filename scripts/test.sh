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
# Each is a preset of CMakePresets.json (configure, build and test: plain,
# sanitize, soft-extended), which a developer can also run alone, e.g.
#   cmake --preset sanitize && cmake --build --preset sanitize && ctest --preset sanitize
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/deps.sh"

preset=plain
case "${1:-}" in
  "") ;;
  --sanitize) preset=sanitize ;;
  --soft-extended) preset=soft-extended ;;
  *) echo "usage: scripts/test.sh [--sanitize | --soft-extended]" >&2; exit 2 ;;
esac
if [[ $preset == sanitize ]]; then
  # What the sanitizers report and how; what is suppressed, and why, is in
  # the suppression file (the test preset sets the same for ctest run alone;
  # the build needs them too, since it lists the GoogleTest cases by running
  # the programs). No strict_string_checks: with it the strndup
  # interceptor reads the whole length it is given, and Qt's xcb platform
  # (through libxkbcommon-x11) hands strndup lengths beyond its buffers' ends.
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
  export LSAN_OPTIONS=suppressions=$top/tests/reliability/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
jobs=$(nproc)

cd "$top"
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
