#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition: the Qt-free core compiled to WebAssembly with
# Debian's emscripten, against MPFR on mini-gmp built from Debian's own
# source packages (the software Extended: WebAssembly's long double is not the x87
# format).
#
#   scripts/web.sh              build the core and its suites (build-web/wasm/),
#                               the site (build-web/site/) and the page in one
#                               file (build-web/rechtwinkliges-zuvazaz.html)
#   scripts/web.sh --test       the same, then the suites and every reference
#                               table under node, the raster canvas's figure
#                               against the desktop's export (of build/, built
#                               when missing), the suites once more in
#                               headless Chromium, and the page with the
#                               screen reader Orca in Chromium on a virtual
#                               display (tests/web/orca_page.sh)
#   scripts/web.sh --libs-only  only fill the GMP, MPFR and GoogleTest cache
#
# GMP, MPFR and GoogleTest are built once into a cache outside the checkout,
#   ${RZ_WEB_CACHE:-${XDG_CACHE_HOME:-~/.cache}/rechtwinkliges-zuvazaz/web}
# one folder per version and build options (and emscripten's version); a
# later run reuses it. The sources come through `apt-get source` with a
# private sources list; the machine's own apt configuration is left as it
# is. RZ_JOBS sets the parallel jobs (default: the number of
# cores, at most 6).
set -euo pipefail
{
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mode=build
case "${1:-}" in
  "") ;;
  --test) mode=test ;;
  --libs-only) mode=libs ;;
  *) echo "usage: scripts/web.sh [--test | --libs-only]" >&2; exit 2 ;;
esac

"$top/scripts/deps.sh" --web

jobs=${RZ_JOBS:-$(nproc)}
(( jobs > 6 )) && [[ -z "${RZ_JOBS:-}" ]] && jobs=6
cache=${RZ_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rechtwinkliges-zuvazaz/web}
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)
export LC_ALL=C.UTF-8 TZ=UTC
# emcc runs its JavaScript tools with the machine's node, which finds
# Debian's acorn only here.
export NODE_PATH=/usr/share/nodejs
# Debian's emscripten brings its system libraries (libc, libc++ with and
# without exceptions) prebuilt, in a cache it keeps frozen; and it runs
# with Debian's Python.
export EMSDK_PYTHON=/usr/bin/python3
emcc_version=$(emcc --version | head -1)
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

log() { printf 'web.sh: %s\n' "$*" >&2; }

# Debian source packages through a private apt state in the cache:
# fetch_source, key_of.
source "$top/scripts/debian-sources.sh"

# Runs "$@" with its output in log file $1's place; on failure shows the end.
logged() {
  local file=$1; shift
  "$@" >>"$file" 2>&1 || { tail -n 40 "$file" >&2; exit 1; }
}

# ---- GMP and MPFR -----------------------------------------------------------
# MPFR on mini-gmp, the one-file GMP that GMP's source carries (plain C
# limbs: there is no assembly for WebAssembly anyway), static. MPFR rounds
# correctly on either: every reference table checks it bit for bit under node
# and in Chromium. mini-gmp builds in seconds where the whole GMP took minutes,
# and nothing of the browser edition uses more of GMP than MPFR does (the
# exact models of the number texts, with GMP's C++ classes, run in the
# desktop build's fuzz and reliability suites, not here).
gmp_version=$(dpkg-query -W -f='${source:Version}\n' libgmp-dev | head -1)
mpfr_version=$(dpkg-query -W -f='${source:Version}\n' libmpfr-dev | head -1)
mpfr_options=(--host=none --disable-shared --enable-static --disable-thread-safe)
libs_key=$(printf '%s\n' "$gmp_version" mini-gmp "$mpfr_version" "${mpfr_options[@]}" \
  "$emcc_version" | key_of)
v=${gmp_version#*:}; v=${v%%+*}
w=${mpfr_version%%-*}
libs_prefix=$cache/mini-gmp-$v-mpfr-$w-$libs_key

build_libs() {
  if [[ -f "$libs_prefix/.complete" ]]; then
    log "mini-gmp $gmp_version and MPFR $mpfr_version from the cache: $libs_prefix"
    return
  fi
  log "building mini-gmp $gmp_version and MPFR $mpfr_version for WebAssembly into $libs_prefix (once)"
  local start=$SECONDS
  # (no epoch in the folders' names: make takes a colon in a path for a rule)
  local gsrc=$cache/src/gmp-${gmp_version#*:} msrc=$cache/src/mpfr4-${mpfr_version#*:}
  fetch_source gmp "$gmp_version" "$gsrc"
  fetch_source mpfr4 "$mpfr_version" "$msrc"
  local bld=$cache/build/libs-$libs_key
  rm -rf "$bld" "$libs_prefix"
  mkdir -p "$bld/mpfr"
  local logf=$bld.log
  : >"$logf"
  # MPFR compiles mini-gmp.c from GMP's source into its own library.
  (cd "$bld/mpfr" && logged "$logf" emconfigure "$msrc/configure" --prefix="$libs_prefix" \
      --build="$(gcc -dumpmachine)" "${mpfr_options[@]}" --with-mini-gmp="$gsrc/mini-gmp" \
      CFLAGS="-O2")
  logged "$logf" emmake make -C "$bld/mpfr/src" -j "$jobs"
  logged "$logf" emmake make -C "$bld/mpfr/src" install
  # The prefix then looks like GMP and MPFR side by side: libgmp.a is
  # mini-gmp (its one object moved out of libmpfr.a), and gmp.h is
  # mini-gmp's header with what mpfr.h asks of a program that uses MPFR on
  # mini-gmp (MPFR_USE_MINI_GMP, which leaves out the functions on GMP's
  # mpf_t and mpq_t, and a type for the random state).
  local ar=$(command -v emar)
  (cd "$bld" && "$ar" x "$libs_prefix/lib/libmpfr.a" mini-gmp.o \
    && "$ar" d "$libs_prefix/lib/libmpfr.a" mini-gmp.o \
    && "$ar" rcs "$libs_prefix/lib/libgmp.a" mini-gmp.o)
  cat >"$libs_prefix/include/gmp.h" <<'HEADER'
/* GMP for the browser edition: mini-gmp, which MPFR was built on. */
#ifndef RZ_MINI_GMP_AS_GMP_H
#define RZ_MINI_GMP_AS_GMP_H
#include "mini-gmp.h"
#ifndef MPFR_USE_MINI_GMP
#define MPFR_USE_MINI_GMP 1
#endif
typedef long int gmp_randstate_t[1];
#endif
HEADER
  mkdir -p "$libs_prefix/licenses"
  cp "$gsrc/COPYING.LESSERv3" "$libs_prefix/licenses/gmp-COPYING.LESSERv3"
  cp "$gsrc/debian/copyright" "$libs_prefix/licenses/gmp-copyright"
  cp "$msrc/COPYING.LESSER" "$libs_prefix/licenses/mpfr-COPYING.LESSER"
  cp "$msrc/debian/copyright" "$libs_prefix/licenses/mpfr-copyright"
  rm -rf "$bld" "$logf"
  touch "$libs_prefix/.complete"
  log "mini-gmp and MPFR built in $(( SECONDS - start )) s"
}

# ---- GoogleTest ---------------------------------------------------------------
gtest_version=$(dpkg-query -W -f='${source:Version}\n' libgtest-dev | head -1)
gtest_key=$(printf '%s\n' "$gtest_version" "$emcc_version" | key_of)
gtest_prefix=$cache/googletest-${gtest_version%%-*}-$gtest_key

build_gtest() {
  if [[ -f "$gtest_prefix/.complete" ]]; then
    log "GoogleTest $gtest_version from the cache: $gtest_prefix"
    return
  fi
  log "building GoogleTest $gtest_version for WebAssembly into $gtest_prefix (once)"
  local src=$cache/src/googletest-$gtest_version bld=$cache/build/googletest-$gtest_key
  fetch_source googletest "$gtest_version" "$src"
  rm -rf "$bld" "$gtest_prefix"
  mkdir -p "$cache/build"
  : >"$bld.log"
  logged "$bld.log" cmake -S "$src" -B "$bld" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$gtest_prefix" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=ON \
    -DCMAKE_CXX_FLAGS="-fwasm-exceptions" \
    -Dgtest_disable_pthreads=ON
  logged "$bld.log" cmake --build "$bld" -j "$jobs"
  logged "$bld.log" cmake --install "$bld"
  rm -rf "$bld" "$bld.log"
  touch "$gtest_prefix/.complete"
}

build_libs
build_gtest
[[ "$mode" == libs ]] && exit 0

# ---- The core, its suites and the reference tables ----------------------------
build=$top/build-web/wasm
export RZ_WEB_PREFIX="$libs_prefix;$gtest_prefix"
mkdir -p "$build"
log "building the core for WebAssembly in $build"
start=$SECONDS
(cd "$top" && cmake --preset web -DGTest_DIR="$gtest_prefix/lib/cmake/GTest" >"$build/configure.log") \
  || { cat "$build/configure.log" >&2; exit 1; }
(cd "$top" && cmake --build --preset web -j "$jobs")
log "core built in $(( SECONDS - start )) s"

# ---- The site and the page in one file ----------------------------------------
/usr/bin/python3 "$top/tools/web/make_site.py" "$top" "$build/src/web" "$top/build-web"
log "the site in $top/build-web/site, the page in one file $top/build-web/rechtwinkliges-zuvazaz.html"
[[ "$mode" == test ]] || exit 0

test_jobs=$(( jobs < 4 ? jobs : 4 ))
log "the core's suites and the reference tables under node"
(cd "$top" && ctest --preset web -j "$test_jobs")

# The raster canvas's figure against the desktop program's export: the
# Linux build's program (build/, which scripts/test.sh builds; built here
# when it is missing).
desktop=$top/build/src/app/rechtwinkliges-zuvazaz
if [[ ! -x "$desktop" ]]; then
  log "building the desktop program in $top/build for the comparison"
  cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$top/build" -j "$jobs" --target rechtwinkliges-zuvazaz
fi
log "the raster canvas's figures against the desktop's export"
/usr/bin/python3 "$top/tests/raster/compare_export.py" "$desktop" \
  "$build/tests/raster/raster_figure.js" "$top/build-web/golden"

# The same suites in headless Chromium (Debian's), driven by playwright-core
# as pinned in tests/web/package-lock.json.
log "the core's suites and the reference tables in headless Chromium"
(cd "$top/tests/web" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error)
RZ_WEB_BUILD=$build RZ_WEB_ROOT=$top/build-web node --test \
  "$top/tests/web/core_in_chromium.test.mjs" "$top/tests/web/figure_in_chromium.test.mjs" \
  "$top/tests/web/page_in_chromium.test.mjs" \
  "$top/tests/web/announce_in_chromium.test.mjs"

# The page with the real screen reader: Orca over Chromium's accessibility
# bridge (AT-SPI), which only a browser with a window exports, on a virtual
# display and a session bus of its own; what Orca spoke in build-web/orca/.
log "the page with the screen reader Orca, in Chromium on a virtual display"
"$top/tests/web/orca_page.sh" "$top/build-web/site" "$top/build-web/orca"
}
