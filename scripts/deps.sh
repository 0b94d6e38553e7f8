#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the project needs, and nothing when all are there.
# This is the one list of packages: the run and test commands both call it.
#   scripts/deps.sh             what the Linux build, its tests and tools need
#   scripts/deps.sh --windows   that and what the Windows edition needs besides
#   scripts/deps.sh --web       that and what the browser edition needs besides
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev libxcb1-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-fonttools fonts-dejavu-core fontconfig
  xvfb xauth xdotool imagemagick x11-utils xclip
  openbox icewm xfwm4 mutter wmctrl dbus-x11 weston qt6-wayland
  clang libclang-rt-14-dev valgrind
  libgmp-dev libmpfr-dev
  qt6-svg-dev poppler-utils librsvg2-bin
  dpkg-dev file lintian appstream desktop-file-utils man-db git devscripts strace
  dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  orca speech-dispatcher espeak-ng speech-dispatcher-espeak-ng locales
  dosfstools e2fsprogs xfsprogs fusefat fuse3 pngcheck acl attr util-linux
  stress-ng
)
# The Windows edition (scripts/windows.sh): the MinGW-w64 cross compiler,
# the tools that fetch and unpack Debian's source packages of Qt and
# GoogleTest, the installer maker, the zip, and Wine and a text reader
# (the value shown in the window under Wine) for its tests.
windows_packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
  binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
  debian-archive-keyring ninja-build perl
  nsis zip unzip wine wine64 tesseract-ocr
)
# The browser edition (scripts/web.sh): emscripten and its node, the tools
# that fetch, unpack and configure Debian's source packages of GMP, MPFR and
# GoogleTest (m4 for GMP's configure), and Chromium for the page's tests.
# npm comes with Debian's nodejs or, where the machine's nodejs is another
# build that carries npm itself, from that; its packages are pinned in
# tests/web/package-lock.json.
web_packages=(
  emscripten nodejs node-acorn binaryen
  debian-archive-keyring dpkg-dev m4 ninja-build
  chromium
)
if [[ "${1:-}" == "--windows" ]]; then
  packages+=("${windows_packages[@]}")
fi
if [[ "${1:-}" == "--web" ]]; then
  packages+=("${web_packages[@]}")
  command -v npm >/dev/null 2>&1 || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null || true)
  [[ "$status" == ii* ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
