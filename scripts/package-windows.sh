#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages: the cross build with its Qt and libraries, then CPack's portable ZIP and NSIS installer.
# Usage: scripts/package-windows.sh WINDOWS_BUILD_DIR JOBS    Prints where the packages are.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
jobs=$2
scripts/configure-windows.sh "$build" "$jobs"
# The samples are made by the Windows tool under Wine.
export WINEPREFIX="$PWD/$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cmake --build "$build" -j "$jobs" >/dev/null
(cd "$build" && cpack -C RelWithDebInfo >/dev/null)
ls -l "$build"/packages/Quorvane-*.zip "$build"/packages/Quorvane-*.exe
