#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program for 64-bit ARM (Debian arm64: Raspberry Pi, ARM laptops), built
# on this x86-64 machine and tested under qemu-user:
#
#   scripts/arm64.sh                   cross build in build-arm64/, every suite under qemu-user
#   scripts/arm64.sh --core            only what differs on arm64: the suites
#                                      labelled "core" (number core with the
#                                      software extended type, the reference
#                                      tables, figure layout and drawing, errors)
#   scripts/arm64.sh [--core] --package
#                                      and then the Debian package (scripts/package.sh
#                                      --arch arm64, in build-package-arm64/), checked:
#                                      its program's command line and an export
#                                      run under qemu-user (the start of the program)
#
# The packages come from scripts/arm64-deps.sh: Debian's cross compiler,
# qemu-user-static and the arm64 libraries through multiarch (which keeps
# each host library at the same version as its arm64 twin, so installing
# them may upgrade host packages).
#
# Under qemu-user no process can start another (Qt's process start fails),
# and a program for arm64 cannot be started by the host's shell; the tests
# that need that skip, saying why, and are listed at the end with their
# reasons. Times measured under emulation (the animation's pace, startup)
# say nothing about an ARM machine.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
core=0 package=0
for arg in "$@"; do
  case $arg in
    --core) core=1 ;;
    --package) package=1 ;;
    *) echo "usage: scripts/arm64.sh [--core] [--package]" >&2; exit 2 ;;
  esac
done
"$top/scripts/arm64-deps.sh"

jobs=${RZ_JOBS:-$(nproc)}
build="$top/build-arm64"
cmake -S "$top" --preset arm64 -B "$build"
status=0
if ((core)); then
  # The targets of the suites labelled "core" (the preset soft-extended's).
  mapfile -t targets < <(/usr/bin/python3 -c 'import json, sys
presets = json.load(open(sys.argv[1]))["buildPresets"]
print("\n".join(next(p for p in presets if p["name"] == "soft-extended")["targets"]))' \
    "$top/CMakePresets.json")
  cmake --build "$build" -j "$jobs" --target "${targets[@]}"
  ctest --test-dir "$build" --output-on-failure -j "$jobs" -L core || status=$?
else
  # Everything the suites need; not the soak driver and the measuring tools.
  cmake --build "$build" -j "$jobs"
  ctest --test-dir "$build" --output-on-failure -j "$jobs" || status=$?
fi

# The skipped tests and why (GoogleTest's "Skipped" message, a script's SKIP line).
/usr/bin/python3 - "$build/Testing/Temporary/LastTest.log" <<'PY'
import re, sys
log = open(sys.argv[1], encoding="utf-8", errors="replace").read()
for block in log.split("----------------------------------------------------------\n\n"):
    name = re.search(r'^\d+/\d+ Test: (.+)$', block, re.M)
    skipped = "[  SKIPPED ]" in block or re.search(r"^SKIP: ", block, re.M)
    if not name or not skipped:
        continue
    reason = re.search(r"Skipped\n(.+)$|^SKIP: (.+)$", block, re.M)
    text = next((g for g in reason.groups() if g), "") if reason else ""
    print(f"skipped: {name.group(1)}: {text}")
PY
[[ $status -eq 0 ]] || exit $status

if ((package)); then
  deb=$("$top/scripts/package.sh" --arch arm64 | tail -n 1)
  /usr/bin/python3 "$top/tests/package/check_package.py" "$deb" --arch arm64
fi
