#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the project needs, only those missing; quiet when all are there.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config make
  qt6-base-dev libgl1-mesa-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # The benchmarks' instruction counts.
  valgrind
  libcli11-dev nlohmann-json3-dev libgettextpo-dev libexpat1-dev
  gettext libxml2-utils translate-toolkit time
  clang libclang-rt-dev clang-format clang-tidy
  # Every alphabet of the game's language versions drawn in the field boxes: Latin, Cyrillic and
  # Polish from DejaVu, Chinese from Noto CJK.
  xvfb xauth fonts-dejavu-core fonts-noto-cjk
  # Packaging: icons rendered from the SVG, the .deb's dependencies; tests of the installed tree.
  librsvg2-bin dpkg-dev lintian desktop-file-utils appstream libxml2-utils man-db
  shared-mime-info xdg-utils libfile-mimeinfo-perl xdotool
  # The Windows build: MinGW-w64 with POSIX threads, GoogleTest's sources, Wine to run it.
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev googletest wine wine64
  # Its Qt is built from the Debian source (scripts/build-qt-mingw.sh); the icon file, the installer;
  # the screenshot of the real window under Wine.
  icoutils nsis imagemagick
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
# Another install running at the same time (a second build, a desktop updater) is waited for.
wait_for_lock=(-o DPkg::Lock::Timeout=1200)
$sudo apt-get "${wait_for_lock[@]}" update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get "${wait_for_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
