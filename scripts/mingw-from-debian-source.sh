# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that cross-build a Debian source package for MinGW-w64: fetching the
# source with apt (through a deb-src file of our own when none is configured), and a cache outside
# the checkout keyed by the source version and the hash of the scripts that build it, so every
# checkout and CI run on the machine shares one build and a second run takes no time.

# The builds run in command substitutions, which keep set -e only so.
shopt -s inherit_errexit

mingw_cache=${QUORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvane}

# Makes `apt-get source PACKAGE` work: the source archive of the binary packages' own archive.
mingw_enable_sources() {
  apt-get source --print-uris "$1" >/dev/null 2>&1 && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Adding the Debian source archive to apt (/etc/apt/sources.list.d/quorvane-src.sources)" >&2
  $sudo tee /etc/apt/sources.list.d/quorvane-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  $sudo apt-get -o DPkg::Lock::Timeout=1200 update -qq
}

# The version of the source package PACKAGE that `apt-get source PACKAGE` fetches.
mingw_source_version() {
  mingw_enable_sources "$1"
  apt-get source --print-uris -qq "$1" | awk '$2 ~ /\.dsc$/ { sub(/^[^_]*_/, "", $2); sub(/\.dsc$/, "", $2); print $2; exit }'
}

# mingw_build_source LABEL PACKAGE VERSION BUILD_FUNCTION [FILE...]
# Prints the prefix of PACKAGE=VERSION built for MinGW-w64, building it first unless it is in the
# cache: BUILD_FUNCTION runs with the unpacked source's folder and the prefix to install into, in
# a scratch folder. The key hashes the calling script, this file and each FILE the build reads.
mingw_build_source() {
  local label=$1 package=$2 version=$3 build=$4
  shift 4
  local key
  key=$(cat "$0" "${BASH_SOURCE[0]}" "$@" | sha256sum | cut -c1-12)
  local prefix="$mingw_cache/$label-${version//[^A-Za-z0-9.+-]/_}-$key"
  if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    return 0
  fi
  mkdir -p "$mingw_cache"
  # Two builds at once (a CI run beside a developer's) share one: the second waits for the first.
  (
    flock 9
    [ -f "$prefix/.complete" ] && exit 0
    local work="$prefix.work"
    rm -rf "$work" "$prefix"
    mkdir -p "$work"
    cd "$work"
    mingw_enable_sources "$package=$version"
    echo "Fetching the source of $package $version" >&2
    apt-get source -qq "$package=$version" >&2
    local source_dir
    source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n1)
    echo "Building $package $version for MinGW-w64 into $prefix" >&2
    local start
    start=$(date +%s)
    "$build" "$source_dir" "$prefix"
    echo "$package for MinGW-w64 built in $(($(date +%s) - start)) s; $(du -sh "$prefix" | cut -f1) installed" >&2
    touch "$prefix/.complete"
    cd "$mingw_cache"
    rm -rf "$work"
  ) 9>"$mingw_cache/$label.lock"
  echo "$prefix"
}

# Runs a build step with its output in LOG, showing the end of it when the step fails.
mingw_logged() {
  local log=$1
  shift
  "$@" >>"$log" 2>&1 || { tail -n 40 "$log" >&2; return 1; }
}
