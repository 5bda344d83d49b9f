#!/usr/bin/env bash
# Qt for 64-bit Windows, cross-built with MinGW-w64 from Debian's own qt6-base source (the version
# of the host Qt, whose moc, rcc and uic it uses): QtCore, QtGui, QtWidgets, QtTest, the windows and
# offscreen platform plugins and the windowsvista style, with Qt's bundled third-party libraries.
# The result is cached outside the checkout, keyed by the version and this script's own hash, so
# every checkout and CI run on the machine shares one build; a second run takes no time.
# Usage: scripts/build-qt-mingw.sh JOBS    Prints the Qt prefix on its last line of output.
set -euo pipefail
jobs=${1:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
script_hash=$(sha256sum "$here/build-qt-mingw.sh" | cut -c1-12)
cache=${QUORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvane}
prefix="$cache/qt-mingw-${version//[^A-Za-z0-9.+-]/_}-$script_hash"

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
mkdir -p "$cache"
# Two builds at once (a CI run beside a developer's) share one: the second waits for the first.
exec 9>"$cache/qt-mingw.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work="$prefix.work"
rm -rf "$work" "$prefix"
mkdir -p "$work"
cd "$work"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# The source of the installed version, from the archive the binary packages come from.
if ! apt-get source --print-uris "qt6-base=$version" >/dev/null 2>&1; then
  echo "Adding the Debian source archive to apt (/etc/apt/sources.list.d/quorvane-src.sources)" >&2
  $sudo tee /etc/apt/sources.list.d/quorvane-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  $sudo apt-get -o DPkg::Lock::Timeout=1200 update -qq
fi
echo "Fetching the source of qt6-base $version" >&2
apt-get source -qq "qt6-base=$version" >&2
source_dir=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)

echo "Building Qt $version for MinGW-w64 with $jobs jobs into $prefix" >&2
start=$(date +%s)
# The tablet support needs wintab.h, which the Debian tarball lacks; the windows plugin needs
# OpenGL (the system's opengl32). The editor needs none of the other modules.
cmake -S "$source_dir" -B build -G Ninja \
  -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=x86_64 \
  -DCMAKE_C_COMPILER=x86_64-w64-mingw32-gcc-posix \
  -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix \
  -DCMAKE_RC_COMPILER=x86_64-w64-mingw32-windres \
  -DCMAKE_FIND_ROOT_PATH=/usr/x86_64-w64-mingw32 \
  -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY \
  -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
  -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
  >build.log 2>&1 || { tail -n 40 build.log >&2; exit 1; }
cmake --build build -j "$jobs" >>build.log 2>&1 || { grep -m 20 -A5 'error' build.log >&2; exit 1; }
cmake --install build >>build.log 2>&1 || { tail -n 40 build.log >&2; exit 1; }
cp build.log "$prefix/build.log"
echo "Qt for MinGW-w64 built in $(($(date +%s) - start)) s; $(du -sh "$prefix" | cut -f1) installed" >&2
touch "$prefix/.complete"
cd "$cache"
rm -rf "$work"
echo "$prefix"
