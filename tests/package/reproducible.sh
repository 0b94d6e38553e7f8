#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the package a second time, from a copy of the source tree in another
# place into another build directory, and compares it byte for byte with the
# one given: the same sources and SOURCE_DATE_EPOCH must give the same
# package wherever they are built. On a difference it shows which members
# and control fields differ.
#
#   SOURCE_DATE_EPOCH=... tests/package/reproducible.sh <package.deb>
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
first=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
if [[ -z "${SOURCE_DATE_EPOCH:-}" ]]; then
  echo "reproducible.sh: set SOURCE_DATE_EPOCH to the value the package was built with" >&2
  exit 2
fi
export SOURCE_DATE_EPOCH

work=$(mktemp -d /tmp/rz-reproducible.XXXXXX)
trap 'rm -rf "$work"' EXIT
# The files git knows (tracked, and new ones not ignored): no build trees.
mkdir "$work/another-source"
git -C "$top" ls-files -z --cached --others --exclude-standard \
  | (cd "$top" && tar --null -T - -cf -) | tar -xf - -C "$work/another-source"

"$work/another-source/scripts/package.sh" "$work/another-build" > "$work/build.log" 2>&1 \
  || { tail -n 40 "$work/build.log"; echo "FAIL: the second build failed"; exit 1; }
second=$(tail -n 1 "$work/build.log")

if cmp -s "$first" "$second"; then
  echo "ok:   built again in another place, byte for byte the same ($(stat -c %s "$first") bytes)"
  exit 0
fi
echo "FAIL: the second build differs from $first"
dpkg-deb -I "$first" > "$work/info.1"; dpkg-deb -I "$second" > "$work/info.2"
dpkg-deb -c "$first" > "$work/list.1"; dpkg-deb -c "$second" > "$work/list.2"
mkdir "$work/c1" "$work/c2"
dpkg-deb -e "$first" "$work/c1"; dpkg-deb -e "$second" "$work/c2"
diff "$work/info.1" "$work/info.2" || true
diff "$work/list.1" "$work/list.2" || true
diff "$work/c1/md5sums" "$work/c2/md5sums" || true
exit 1
