#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build, cross-compiled with MinGW-w64 and its own Qt (scripts/build-qt-mingw.sh) and
# run under Wine: every core, CLI and editor test, the editor's real window, then quorvane-edt as a
# user runs it, its JSON compared with the Linux build's, and the NSIS installer installed, run and
# uninstalled.
# Usage: scripts/test-windows.sh WINDOWS_BUILD_DIR LINUX_BUILD_DIR JOBS
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
linux=$2
jobs=$3

# A Wine prefix of our own in the build tree, quiet, without the Mono and Gecko installers.
export WINEPREFIX="$PWD/$build/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
[ -x "$wineserver" ] || wineserver=/usr/lib/wine/wineserver

scripts/configure-windows.sh "$build" "$jobs"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Creating the Wine prefix $WINEPREFIX"
  # Without the 32-bit Wine it reports a missing syswow64 rundll32, which console programs
  # do not need; the prefix is complete once the server has written the registry.
  "$wine" wineboot -i >/dev/null 2>&1 || true
  "$wineserver" -w
  [ -f "$WINEPREFIX/system.reg" ] || { echo "wineboot made no prefix in $WINEPREFIX" >&2; exit 1; }
  # Windows need a display driver even when Qt draws offscreen: X11 where there is a display (the
  # real-window test's own Xvfb), else Wine's null driver.
  "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d x11,null /f >/dev/null 2>&1
  "$wineserver" -w
fi
# One Wine server for every program of the run, ended with it. Its first program starts Wine's
# background services, which stay while the server does: they must not hold the build's or the
# tests' output pipes open, or ninja and ctest would wait for them.
"$wineserver" -p
trap '"$wineserver" -k 2>/dev/null || true' EXIT
"$wine" cmd /c exit </dev/null >/dev/null 2>&1

# The samples are made by the Windows tool, so the build runs it under Wine too.
cmake --build "$build" -j "$jobs"
# What the editor's tests keep in the user's folders (recovery files, settings) is the last run's:
# Windows has no XDG variables to give each run folders of its own.
rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Local/*_test* "$WINEPREFIX"/drive_c/users/*/AppData/Local/recovery_child*
# Under Wine on a loaded machine a Qt Test program now and then never finishes its exit after every
# function has passed; a second run tells that apart from a test that hangs.
ctest --test-dir "$build" --output-on-failure -j "$jobs" --repeat after-timeout:2

# The counts of GoogleTest's and QtTest's own summaries: one CTest test per program under Wine.
awk '
  /^\[==========\] [0-9]+ tests? from .* ran/ { ran += $2; programs++ }
  /^\[  PASSED  \] [0-9]+ test/ { passed += $4 }
  /^\[  SKIPPED \] [0-9]+ test/ { skipped += $4 }
  /^Totals: [0-9]+ passed, [0-9]+ failed, [0-9]+ skipped, [0-9]+ blacklisted/ {
    qt_programs++; qt_passed += $2; qt_failed += $4; qt_skipped += $6; qt_blacklisted += $8 }
  END { printf "Windows build: %d tests in %d programs, %d passed, %d skipped\n",
        ran, programs, passed, skipped
        printf "Windows editor: %d Qt Test programs, %d functions passed, %d failed, %d skipped, %d blacklisted\n",
        qt_programs, qt_passed, qt_failed, qt_skipped, qt_blacklisted }' "$build/Testing/Temporary/LastTest.log"

echo "== quorvane-edt under Wine"
scratch="$build/tool-run"
rm -rf "$scratch" && mkdir -p "$scratch/copy"
cp "$build/bin/samples/ItemDesc.edt" "$scratch/ITEMDESC.EDT"
tool="$PWD/$build/bin/quorvane-edt.exe"
linux_tool="$PWD/$linux/bin/quorvane-edt"
(
  cd "$scratch"
  "$wine" "$tool" identify ITEMDESC.EDT
  "$wine" "$tool" export ITEMDESC.EDT >windows.json
  "$linux_tool" export ITEMDESC.EDT >linux.json
  cmp windows.json linux.json
  echo "export ITEMDESC.EDT: the same JSON as the Linux build ($(wc -c <windows.json) bytes)"
  # Another case than on disk, and backslashes, as Windows users type them.
  "$wine" "$tool" export itemdesc.edt | cmp - linux.json
  "$wine" "$tool" import .\\windows.json --type 1 -o .\\copy\\ITEMDESC.EDT
  cmp copy/ITEMDESC.EDT ITEMDESC.EDT
  echo "export itemdesc.edt, import to .\\copy\\ITEMDESC.EDT: the same bytes"
  # The translators' formats, through the libraries built for MinGW-w64.
  for format in po xliff; do
    "$wine" "$tool" export ITEMDESC.EDT --format "$format" -o "windows.$format"
    "$linux_tool" export ITEMDESC.EDT --format "$format" -o "linux.$format"
    cmp "windows.$format" "linux.$format"
    "$wine" "$tool" import "windows.$format" --base ITEMDESC.EDT -o "copy\\$format.edt"
    cmp "copy/$format.edt" ITEMDESC.EDT
    echo "export --format $format: the same $(wc -c <"windows.$format") bytes as the Linux build; imported back: the same bytes"
  done
)

# The real window needs Wine's X11 driver, which a server started without a display never loads:
# a new server for it, on the test's own X server.
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w
scripts/real-window-test.sh "$build" "$linux"

# The installer, made as `make package-windows` makes it, installed and uninstalled under Wine.
(cd "$build" && cpack -C RelWithDebInfo -G NSIS >/dev/null)
scripts/installer-test.sh "$build"/packages/Quorvane-*-win64.exe
