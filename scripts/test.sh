#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test through CTest.
#   scripts/test.sh              normal build in build/
#   scripts/test.sh --sanitize   AddressSanitizer + UBSan build in build-asan/
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/deps.sh"

build="$top/build"
extra=()
if [[ "${1:-}" == "--sanitize" ]]; then
  build="$top/build-asan"
  extra=(-DRZ_SANITIZE=ON -DRZ_BUILD_BENCH=OFF)
fi
jobs=$(nproc)

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}"
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
