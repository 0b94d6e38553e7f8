#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The packages of the arm64 (aarch64-linux-gnu) cross build and of its tests
# under qemu-user, and nothing when all are there. Debian's multiarch: the
# arm64 libraries install beside the host's, and each must have the same
# version as its host twin, so installing them can upgrade host packages.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/deps.sh"

host_packages=(g++-aarch64-linux-gnu binutils-aarch64-linux-gnu qemu-user-static)
target_packages=(
  libstdc++-12-dev:arm64 libc6-dev:arm64
  qt6-base-dev:arm64 qt6-svg-dev:arm64 qt6-tools-dev:arm64 libgl-dev:arm64 libxcb1-dev:arm64
  libgtest-dev:arm64 libgmock-dev:arm64
  libgmp-dev:arm64 libmpfr-dev:arm64
)

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
fresh=0
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${sudo[@]}" dpkg --add-architecture arm64
  fresh=1
fi

missing=()
for p in "${host_packages[@]}" "${target_packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null || true)
  [[ "$status" == ii* ]] || missing+=("$p")
done
if [[ ${#missing[@]} -eq 0 && $fresh -eq 0 ]]; then
  exit 0
fi
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing missing packages: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
