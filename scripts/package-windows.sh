#!/usr/bin/env bash
# The Windows packages: the cross build with its Qt, then CPack's portable ZIP and NSIS installer.
# Usage: scripts/package-windows.sh WINDOWS_BUILD_DIR JOBS    Prints where the packages are.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
jobs=$2
QUORVANE_QT_MINGW=$(scripts/build-qt-mingw.sh "$jobs" | tail -n1)
export QUORVANE_QT_MINGW
cmake --preset windows -B "$build" >/dev/null
# The samples are made by the Windows tool under Wine.
export WINEPREFIX="$PWD/$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cmake --build "$build" -j "$jobs" >/dev/null
(cd "$build" && cpack -C RelWithDebInfo >/dev/null)
ls -l "$build"/packages/Quorvane-*.zip "$build"/packages/Quorvane-*.exe
