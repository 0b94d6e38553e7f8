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
# number of cores, at most 6); RZ_SOURCE_URL the repository's address that
# SOURCE.txt gives (default: the placeholder of the reserved example.org).
set -euo pipefail
# The whole script is one group, read before it runs: a checkout that changes
# while Qt builds for half an hour does not change the running script.
{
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

# Debian source packages through a private apt state in the cache:
# fetch_source, key_of.
source "$top/scripts/debian-sources.sh"
toolchain_key=$( { cat "$toolchain"; x86_64-w64-mingw32-g++-posix --version | head -1; } | key_of)

# ---- Qt for Windows ----------------------------------------------------------
# The version is the one of the Linux build's Qt, so both editions draw alike.
qt_version=$(dpkg-query -W -f='${source:Version}\n' qt6-base-dev | head -1)
# Only what the program uses: Core, Gui, Widgets, PrintSupport, the Windows
# platform plugin and the Vista style. No OpenGL (the program paints with
# the raster engine): INPUT_opengl=no is configure's -no-opengl, which also
# turns off the dynamic OpenGL that the Windows plugin would otherwise still
# compile; the OpenGL and OpenGL widgets modules and Qt Gui's OpenGL part go
# with it. Direct2D stays on (without it Qt Gui leaves out the DirectWrite
# font engine that Qt PrintSupport uses), but not its platform plugin (the
# feature Direct2D 1.1), which the program never loads; no image format
# plugins (the program's icon is a resource of the .exe). The tablet header
# is not in Debian's source; no FreeType (Windows draws text itself).
# Widgets, dialogs and formats that nothing of the program uses are left
# out (the graphics view, which only the print preview needs; the MDI area,
# dock widgets, colour and font dialogs, wizard, undo view; Markdown and ODF
# text; animated images; the session manager and tray icon; shared memory
# and system semaphores): less to compile, a smaller zip.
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
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF
  -DFEATURE_direct2d1_1=OFF -DFEATURE_ico=OFF
  -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_pkg_config=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_freetype=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_graphicsview=OFF -DFEATURE_printpreviewwidget=OFF -DFEATURE_printpreviewdialog=OFF
  -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF
  -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_wizard=OFF -DFEATURE_undoview=OFF
  -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_movie=OFF -DFEATURE_sessionmanager=OFF -DFEATURE_systemtrayicon=OFF
  -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF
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
    "${qt_options[@]}" >"$bld.log" 2>&1 || { tail -n 40 "$bld.log" >&2; exit 1; }
  # Qt's compiler warnings would fill the log of a CI run: they go to the
  # build's log, and only a failure's end is shown.
  cmake --build "$bld" -j "$jobs" >>"$bld.log" 2>&1 || { grep -A 5 -m 20 'error:' "$bld.log" >&2; tail -n 20 "$bld.log" >&2; exit 1; }
  cmake --install "$bld" --strip >>"$bld.log" 2>&1
  # The licence texts travel with the DLLs.
  mkdir -p "$qt_prefix/licenses"
  cp "$src/LICENSES/"* "$qt_prefix/licenses/"
  cp "$src/debian/copyright" "$qt_prefix/licenses/debian-copyright"
  rm -rf "$bld" "$bld.log"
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
  mkdir -p "$cache/build"
  cmake -S "$src" -B "$bld" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$gtest_prefix" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -Dgtest_disable_pthreads=OFF >"$bld.log" 2>&1 || { tail -n 40 "$bld.log" >&2; exit 1; }
  cmake --build "$bld" -j "$jobs" >>"$bld.log" 2>&1 || { tail -n 40 "$bld.log" >&2; exit 1; }
  cmake --install "$bld" >>"$bld.log" 2>&1
  rm -rf "$bld" "$bld.log"
  touch "$gtest_prefix/.complete"
}

build_qt
build_gtest
if [[ "$mode" == qt ]]; then
  # For the preset "windows" of CMakePresets.json, run alone.
  echo "RZ_WINDOWS_QT=$qt_prefix"
  echo "RZ_WINDOWS_GTEST=$gtest_prefix"
  exit 0
fi

# ---- The program ------------------------------------------------------------
version=$(sed -n 's/^project([A-Za-z]* VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
build=$top/build-windows
name=rechtwinkliges-zuvazaz-$version-windows-x86_64
tests=OFF
[[ "$mode" == test ]] && tests=ON
if [[ -z "${SOURCE_DATE_EPOCH:-}" ]]; then
  SOURCE_DATE_EPOCH=$(git -C "$top" log -1 --format=%ct 2>/dev/null || echo 0)
fi
export SOURCE_DATE_EPOCH

log "building the program $version for Windows in $build"
# Qt's toolchain file names Qt and the host's tools and then loads ours. A
# build folder made against another Qt (other options, another cache) starts
# afresh: its cache would keep that Qt's folders.
mkdir -p "$build"
if [[ -f "$build/CMakeCache.txt" ]] && ! grep -qF "Qt6_DIR:PATH=$qt_prefix/" "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
RZ_WINDOWS_QT=$qt_prefix RZ_WINDOWS_GTEST=$gtest_prefix \
  cmake -S "$top" --preset windows -B "$build" -DRZ_BUILD_TESTS=$tests >"$build/configure.log" \
  || { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" -j "$jobs"

# ---- What travels with it: Qt, the MinGW runtime, licences -------------------
stage=$build/stage/rechtwinkliges-zuvazaz-$version
rm -rf "$build/stage"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/licenses"
objdump=x86_64-w64-mingw32-objdump
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
dll_dirs=("$qt_prefix/bin" "$gcc_runtime" /usr/x86_64-w64-mingw32/lib)

# Copies the DLLs that $1 needs (and that they need) beside the program;
# the system's own DLLs are found in none of the folders and stay behind.
copy_needed_dlls() {
  local dll dir
  for dll in $("$objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p'); do
    [[ -f "$stage/$dll" ]] && continue
    for dir in "${dll_dirs[@]}"; do
      if [[ -f "$dir/$dll" ]]; then
        cp "$dir/$dll" "$stage/$dll"
        copy_needed_dlls "$stage/$dll"
        break
      fi
    done
  done
}
cp "$build/rechtwinkliges-zuvazaz.exe" "$stage/"
x86_64-w64-mingw32-strip "$stage/rechtwinkliges-zuvazaz.exe"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
for pe in "$stage/rechtwinkliges-zuvazaz.exe" "$stage"/platforms/*.dll "$stage"/styles/*.dll; do
  copy_needed_dlls "$pe"
done
# Qt's own texts (file and print dialogs, the edit fields' menu) in the
# window's languages, where Qt has them; qt.conf makes the program's folder
# Qt's prefix, so Qt finds them in translations/.
mkdir -p "$stage/translations"
for code in $(/usr/bin/python3 "$top/tests/support/language_codes.py"); do
  qm=/usr/share/qt6/translations/qtbase_$code.qm
  [[ -f "$qm" ]] && cp "$qm" "$stage/translations/"
done
printf '[Paths]\r\nPrefix = .\r\n' >"$stage/qt.conf"
for runtime in "$stage"/lib*.dll; do
  x86_64-w64-mingw32-strip --strip-unneeded "$runtime"
done

# Windows's editors want CRLF line ends and a known extension.
crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }
crlf "$top/COPYING" "$stage/licenses/COPYING.txt"
crlf "$top/resources/fonts/LICENSE-DejaVu.txt" "$stage/licenses/Kovrex7t-font-LICENSE.txt"
for f in "$qt_prefix/licenses"/*; do
  crlf "$f" "$stage/licenses/Qt-$(basename "$f" .txt).txt"
done
crlf /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/MinGW-GCC-runtime-copyright.txt"
crlf /usr/share/doc/mingw-w64-common/copyright "$stage/licenses/MinGW-w64-copyright.txt"
crlf "$top/resources/windows/README.txt" "$stage/README.txt"

# Where the source of everything in the folder is, as the GPL and LGPL ask
# of whoever hands the zip on: the program's repository and commit, and
# Debian's source packages of Qt, Qt's translations and the MinGW-w64
# runtime, with their versions (each DLL's package as dpkg knows it).
source_of() {  # source_of <file>: "<source package> <version>" of the package holding it
  local package
  package=$(dpkg -S "$1" | head -n 1 | cut -d: -f1)
  dpkg-query -W -f='${source:Package} ${source:Version}' "$package"
}
commit=$(git -C "$top" rev-parse HEAD 2>/dev/null || echo unknown)
[[ -n "$(git -C "$top" status --porcelain 2>/dev/null)" ]] && commit="$commit, with changes not committed"
read -r gcc_source gcc_source_version <<<"$(source_of "$gcc_runtime/libstdc++-6.dll")"
gcc_version=$(dpkg-query -W -f='${Version}' "$(dpkg -S "$gcc_runtime/libstdc++-6.dll" | head -n 1 | cut -d: -f1)")
gcc_version=${gcc_version%+"$gcc_source_version"*}
{
  echo "Rechtwinkliges Zuvazaz $version for Windows (x86-64): where the source is"
  echo
  echo "Everything in this folder is free software; licenses/ holds the licences."
  echo "Its source, as the GNU GPL and LGPL ask for whoever passes it on:"
  echo
  echo "The program (rechtwinkliges-zuvazaz.exe): GPL-3.0-or-later"
  echo "  repository: ${RZ_SOURCE_URL:-https://example.org/rechtwinkliges-zuvazaz}"
  echo "  commit:     $commit"
  echo "  scripts/windows.sh there builds this folder, the zip and the setup on Debian 12;"
  echo "  its display font is made from DejaVu Sans by tools/font/ there."
  echo
  echo "Qt $qt_version (Qt6*.dll, platforms/, styles/): LGPL-3.0, built with the"
  echo "options in scripts/windows.sh from the Debian source package"
  echo "  qt6-base $qt_version"
  echo "Qt's own translations (translations/): the Debian source package"
  echo "  $(source_of /usr/share/qt6/translations/qtbase_de.qm)"
  echo "The MinGW-w64 runtime: libgcc_s_seh-1.dll and libstdc++-6.dll (GPL-3.0 with"
  echo "the GCC Runtime Library Exception) from the Debian source package"
  echo "  $gcc_source $gcc_source_version (GCC $gcc_version, from the source package gcc-${gcc_version%%.*}),"
  echo "libwinpthread-1.dll (MIT) from the Debian source package"
  echo "  $(source_of /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll)"
  echo
  echo "Debian keeps every version of its source packages: for example"
  echo "  apt-get source qt6-base=$qt_version"
  echo "  https://snapshot.debian.org/package/qt6-base/${qt_version//+/%2B}/"
  echo "(the same for the other package names and versions above)."
} >"$build/SOURCE.txt"
crlf "$build/SOURCE.txt" "$stage/SOURCE.txt"

# Every file with the time of the commit, so the zip has the same bytes.
find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
zip_file=$build/$name.zip
rm -f "$zip_file"
(cd "$build/stage" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort | zip -X -q -9 "$zip_file" -@)

# ---- The installer ----------------------------------------------------------
setup=$build/$name-setup.exe
list=$build/stage-uninstall.nsh
{
  (cd "$stage" && find . -type f -printf '%P\n' | LC_ALL=C sort) | sed 's|/|\\|g; s|^|  Delete "$INSTDIR\\|; s|$|"|'
  (cd "$stage" && find . -mindepth 1 -type d -printf '%P\n' | LC_ALL=C sort -r) | sed 's|/|\\|g; s|^|  RMDir "$INSTDIR\\|; s|$|"|'
} >"$list"
makensis -V2 -INPUTCHARSET UTF8 \
  -DVERSION="$version" -DSTAGE="$stage" -DSTAGE_LIST="$list" \
  -DICON="$top/resources/icons/rechtwinkliges-zuvazaz.ico" -DOUTFILE="$setup" \
  "$top/resources/windows/installer.nsi" >"$build/makensis.log" \
  || { cat "$build/makensis.log" >&2; exit 1; }

if [[ "$mode" == test ]]; then
  "$top/tests/windows/run.sh" "$build" "$zip_file" "$setup"
fi
echo "$zip_file"
echo "$setup"
exit 0
}
