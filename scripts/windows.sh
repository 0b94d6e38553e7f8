#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows edition, cross-built here with MinGW-w64 (64-bit, posix threads)
# against a Qt built from Debian's own source package.
#
#   scripts/windows.sh            build the program, the zip and the installer
#   scripts/windows.sh --test     the same, then the tests under Wine
#   scripts/windows.sh --qt-only  only fill the Qt and GoogleTest cache
#
# Qt and GoogleTest are built once into a cache outside the checkout,
#   ${RZ_WINDOWS_CACHE:-${XDG_CACHE_HOME:-~/.cache}/rechtwinkliges-zuvazaz/windows}
# one folder per version and build options; a later run reuses it. The
# sources come through `apt-get source` with a private sources list; the
# machine's own apt configuration is left as it is.
#
# The program lands in build-windows/, the zip and the installer in
# build-windows/ as rechtwinkliges-zuvazaz-<version>-windows-x86_64.zip and
# rechtwinkliges-zuvazaz-<version>-windows-x86_64-setup.exe; their paths are
# the last two lines printed. RZ_JOBS sets the parallel jobs (default: the
# number of cores, at most 6).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mode=build
case "${1:-}" in
  "") ;;
  --test) mode=test ;;
  --qt-only) mode=qt ;;
  *) echo "usage: scripts/windows.sh [--test | --qt-only]" >&2; exit 2 ;;
esac

"$top/scripts/deps.sh" --windows

jobs=${RZ_JOBS:-$(nproc)}
(( jobs > 6 )) && [[ -z "${RZ_JOBS:-}" ]] && jobs=6
cache=${RZ_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rechtwinkliges-zuvazaz/windows}
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)
toolchain=$top/cmake/mingw-w64-x86_64.cmake
export LC_ALL=C.UTF-8 TZ=UTC

log() { printf 'windows.sh: %s\n' "$*" >&2; }

# ---- Debian source packages, through a private apt state -------------------
apt_dir=$cache/apt
apt_opts=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
  -o "APT::Sandbox::User=root"
)
apt_ready=
apt_private_update() {
  [[ -n "$apt_ready" ]] && return
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" \
    "$apt_dir/sources.list.d"
  local key=/usr/share/keyrings/debian-archive-keyring.gpg
  {
    echo "deb-src [signed-by=$key] http://deb.debian.org/debian bookworm main"
    echo "deb-src [signed-by=$key] http://deb.debian.org/debian bookworm-updates main"
    echo "deb-src [signed-by=$key] http://deb.debian.org/debian-security bookworm-security main"
  } >"$apt_dir/sources.list"
  apt-get "${apt_opts[@]}" update -qq
  apt_ready=1
}

# Unpacks source package $1 at version $2 into $3 (patches applied).
fetch_source() {
  local name=$1 version=$2 dest=$3
  [[ -f "$dest/.unpacked" ]] && return
  apt_private_update
  local dl=$cache/sources
  mkdir -p "$dl"
  (cd "$dl" && apt-get "${apt_opts[@]}" source -qq --download-only "$name=$version")
  rm -rf "$dest"; mkdir -p "$(dirname "$dest")"
  dpkg-source --no-check -x "$dl/${name}_${version#*:}.dsc" "$dest" >/dev/null
  touch "$dest/.unpacked"
}

key_of() { sha256sum | cut -c1-12; }
toolchain_key=$( { cat "$toolchain"; x86_64-w64-mingw32-g++-posix --version | head -1; } | key_of)

# ---- Qt for Windows ----------------------------------------------------------
# The version is the one of the Linux build's Qt, so both editions draw alike.
qt_version=$(dpkg-query -W -f='${source:Version}\n' qt6-base-dev | head -1)
# Only what the program uses: Core, Gui, Widgets, PrintSupport, the Windows
# platform plugin. OpenGL stays on (the Windows plugin needs it); the tablet
# header is not in Debian's source.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_testlib=OFF
  -DFEATURE_dbus=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_printsupport=ON -DFEATURE_widgets=ON -DFEATURE_gui=ON
  -DFEATURE_tabletevent=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_pkg_config=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
)
qt_key=$(printf '%s\n' "$qt_version" "${qt_options[@]}" "$toolchain_key" | key_of)
qt_prefix=$cache/qt-${qt_version%%+*}-$qt_key

build_qt() {
  if [[ -f "$qt_prefix/.complete" ]]; then
    log "Qt $qt_version from the cache: $qt_prefix"
    return
  fi
  log "building Qt $qt_version for Windows into $qt_prefix (once)"
  local src=$cache/src/qt6-base-$qt_version bld=$cache/build/qt-$qt_key
  fetch_source qt6-base "$qt_version" "$src"
  rm -rf "$bld" "$qt_prefix"
  mkdir -p "$cache/build"; local start=$SECONDS
  cmake -S "$src" -B "$bld" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${qt_options[@]}" >"$cache/build/qt-$qt_key.configure.log"
  cmake --build "$bld" -j "$jobs"
  cmake --install "$bld" --strip >/dev/null
  # The licence texts travel with the DLLs.
  mkdir -p "$qt_prefix/licenses"
  cp "$src/LICENSES/"* "$qt_prefix/licenses/"
  cp "$src/debian/copyright" "$qt_prefix/licenses/debian-copyright"
  rm -rf "$bld"
  touch "$qt_prefix/.complete"
  log "Qt built in $(( (SECONDS - start) / 60 )) min $(( (SECONDS - start) % 60 )) s"
}

# ---- GoogleTest for Windows -------------------------------------------------
gtest_version=$(dpkg-query -W -f='${source:Version}\n' libgtest-dev | head -1)
gtest_key=$(printf '%s\n' "$gtest_version" "$toolchain_key" | key_of)
gtest_prefix=$cache/googletest-${gtest_version%%-*}-$gtest_key

build_gtest() {
  if [[ -f "$gtest_prefix/.complete" ]]; then
    log "GoogleTest $gtest_version from the cache: $gtest_prefix"
    return
  fi
  log "building GoogleTest $gtest_version for Windows into $gtest_prefix (once)"
  local src=$cache/src/googletest-$gtest_version bld=$cache/build/googletest-$gtest_key
  fetch_source googletest "$gtest_version" "$src"
  rm -rf "$bld" "$gtest_prefix"
  cmake -S "$src" -B "$bld" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$gtest_prefix" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -Dgtest_disable_pthreads=OFF >/dev/null
  cmake --build "$bld" -j "$jobs"
  cmake --install "$bld" >/dev/null
  rm -rf "$bld"
  touch "$gtest_prefix/.complete"
}

build_qt
build_gtest
[[ "$mode" == qt ]] && exit 0
