#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Qt for 64-bit Windows, cross-built with MinGW-w64 from Debian's own qt6-base source (the version
# of the host Qt, whose moc, rcc and uic it uses): QtCore, QtGui, QtWidgets, QtTest, the windows and
# offscreen platform plugins and the windowsvista style, with Qt's bundled third-party libraries.
# Cached outside the checkout (scripts/mingw-from-debian-source.sh).
# Usage: scripts/build-qt-mingw.sh JOBS    Prints the Qt prefix on its last line of output.
set -euo pipefail
jobs=${1:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/mingw-from-debian-source.sh"

build_qt() {
  local source_dir=$1 prefix=$2
  # The tablet support needs wintab.h, which the Debian tarball lacks; the windows plugin needs
  # OpenGL (the system's opengl32). The editor needs none of the other modules.
  mingw_logged build.log cmake -S "$source_dir" -B build -G Ninja \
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
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
  mingw_logged build.log cmake --build build -j "$jobs"
  mingw_logged build.log cmake --install build
  cp build.log "$prefix/build.log"
}

mingw_build_source qt-mingw qt6-base "$(dpkg-query -W -f='${Version}' qt6-base-dev)" build_qt
