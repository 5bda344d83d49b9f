#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The libraries of quorvane-edt's translators' formats for 64-bit Windows, as static libraries
# cross-built with MinGW-w64 from Debian's own source packages (the versions the archive has):
# expat for XLIFF, libgettextpo of gettext for PO. The tool links them into its one
# program, so the packages carry no DLL of theirs. Each is cached outside the checkout
# (scripts/mingw-from-debian-source.sh).
# Usage: scripts/build-mingw-libs.sh JOBS    Prints the prefixes, separated by ';', on its last line.
set -euo pipefail
jobs=${1:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)
toolchain="$here/../cmake/mingw-w64.cmake"
. "$here/mingw-from-debian-source.sh"

# A CMake project of SUBFOLDER of the source, static, without its tools, tests or examples.
build_cmake_library() {
  local source_dir=$1 prefix=$2 subfolder=$3
  shift 3
  mingw_logged build.log cmake -S "$source_dir/$subfolder" -B build -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@"
  mingw_logged build.log cmake --build build -j "$jobs"
  mingw_logged build.log cmake --install build
}

# An autotools project: CONFIGURE_DIR of the source configured for MinGW-w64, static, and
# MAKE_DIR of the build made and installed. Debian's patches may touch Makefile.am and
# configure.ac files (in parts this build leaves out): the shipped generated files stand, made
# newer than them, so make does not call automake, which the machine need not have.
build_autotools_library() {
  local source_dir=$1 prefix=$2 configure_dir=$3 make_dir=$4
  shift 4
  find "$source_dir/$configure_dir" \( -name aclocal.m4 -o -name configure -o -name config.h.in \
    -o -name Makefile.in \) -exec touch {} +
  mkdir -p build
  (
    cd build
    mingw_logged build.log "$source_dir/$configure_dir/configure" --host=x86_64-w64-mingw32 \
      --prefix="$prefix" --disable-shared --enable-static --disable-dependency-tracking "$@"
    mingw_logged build.log make -C "$make_dir" -j "$jobs"
    mingw_logged build.log make -C "$make_dir" install
  )
}

# Debian builds expat with autotools, which defines XML_DTD as 1, and its backported fixes test
# `XML_DTD == 1`; its source has no configure script, so CMake builds it with the same definition.
build_expat() {
  sed -i 's/^#cmakedefine XML_DTD$/#cmakedefine XML_DTD 1/' "$1/expat/expat_config.h.cmake"
  build_cmake_library "$1" "$2" expat -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF \
    -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF
}

# Only libgettextpo: gettext-tools configured alone, and of it only the library's folder built.
# No iconv on Windows: the tool reads PO files in UTF-8 only, which needs no conversion.
build_gettextpo() {
  build_autotools_library "$1" "$2" gettext-tools libgettextpo --disable-nls \
    --enable-threads=windows --disable-java --disable-csharp --disable-openmp --disable-curses \
    --disable-acl --disable-xattr --disable-c++ --disable-libasprintf --without-emacs \
    --without-git --without-cvs --without-bzip2 --without-xz
}

prefixes=()
prefixes+=("$(mingw_build_source expat-mingw expat "$(mingw_source_version expat)" build_expat "$toolchain")")
prefixes+=("$(mingw_build_source gettextpo-mingw gettext "$(mingw_source_version gettext)" build_gettextpo)")
(IFS=';'; echo "${prefixes[*]}")
