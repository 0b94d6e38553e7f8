# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that build Debian's source packages for another
# platform (windows.sh: Qt and GoogleTest for MinGW-w64; web.sh: GMP, MPFR
# and GoogleTest for WebAssembly): their sources through a private apt state
# kept in the calling script's cache folder ($cache, set before sourcing),
# so that the machine's own apt configuration is neither needed nor changed.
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
