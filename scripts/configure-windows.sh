#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the Windows cross build: Qt and the translators' format libraries for MinGW-w64, each
# built once from Debian's source and then taken from its cache, found by the `windows` preset.
# Usage: scripts/configure-windows.sh WINDOWS_BUILD_DIR JOBS
set -euo pipefail
cd "$(dirname "$0")/.."
QUORVANE_QT_MINGW=$(scripts/build-qt-mingw.sh "$2" | tail -n1)
QUORVANE_MINGW_LIBS=$(scripts/build-mingw-libs.sh "$2" | tail -n1)
export QUORVANE_QT_MINGW QUORVANE_MINGW_LIBS
cmake --preset windows -B "$1" >/dev/null
