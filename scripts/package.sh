#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a clean Release build of the program alone
# (no tests, benchmarks or tools), with CPack's DEB generator.
#
#   scripts/package.sh [--arch ARCH] [BUILD_DIR]
#
# ARCH is the Debian architecture of the package: the machine's own
# (default; also RZ_PACKAGE_ARCH) or arm64, cross-built with
# cmake/aarch64-linux-gnu.cmake (scripts/arm64-deps.sh installs the cross
# compiler and the arm64 libraries). BUILD_DIR defaults to build-package/ of
# the tree, build-package-ARCH/ for a cross build.
#
# BUILD_DIR (new, empty, or an earlier build directory) is emptied first.
# The package lands in BUILD_DIR/package/ and its path is the last line
# printed. Reproducible: SOURCE_DATE_EPOCH, when set, gives every time
# stamp in the package and in the program's compiled-in resources; when it
# is not set, the time of the last commit does, so two builds of one commit
# give the same bytes.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
arch=${RZ_PACKAGE_ARCH:-}
if [[ "${1:-}" == "--arch" ]]; then
  arch=${2:?"package.sh: --arch needs an architecture"}
  shift 2
fi
native=$(dpkg --print-architecture)
[[ -z "$arch" ]] && arch=$native
cross=()
if [[ "$arch" == "$native" ]]; then
  "$top/scripts/deps.sh"
  build=${1:-$top/build-package}
else
  case "$arch" in
    arm64) toolchain=$top/cmake/aarch64-linux-gnu.cmake ;;
    *) echo "package.sh: no cross build for the architecture '$arch' (arm64 is known)" >&2; exit 2 ;;
  esac
  "$top/scripts/$arch-deps.sh"
  build=${1:-$top/build-package-$arch}
  cross=(--toolchain "$toolchain")
  # dpkg-shlibdeps finds the libraries of the target architecture, and names
  # their packages, through the architecture dpkg-architecture reports.
  export DEB_HOST_ARCH=$arch
fi
mkdir -p "$build"
build=$(cd "$build" && pwd)
# Emptied only when it is empty already or an earlier build directory.
if [[ "$build" == "$top" ]] \
   || [[ -n "$(ls -A "$build")" && ! -f "$build/CMakeCache.txt" ]]; then
  echo "package.sh: $build is not a build directory; name an empty or new one" >&2
  exit 2
fi
find "$build" -mindepth 1 -delete

if [[ -z "${SOURCE_DATE_EPOCH:-}" ]]; then
  SOURCE_DATE_EPOCH=$(git -C "$top" log -1 --format=%ct 2>/dev/null || echo 0)
fi
export SOURCE_DATE_EPOCH
# The archive members' order and the tools' messages must not follow the
# builder's locale; the umask must not reach the files' modes.
export LC_ALL=C.UTF-8 TZ=UTC
umask 022

cmake -S "$top" --preset package -B "$build" "${cross[@]}"
cmake --build "$build" -j "$(nproc)" --target rechtwinkliges-zuvazaz rz_linux_docs
cpack --config "$build/CPackConfig.cmake" -B "$build/package"

debs=("$build"/package/*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f "${debs[0]}" ]]; then
  echo "package.sh: expected one package in $build/package, found: ${debs[*]}" >&2
  exit 1
fi
echo "${debs[0]}"
