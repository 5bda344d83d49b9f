#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The NSIS installer under Wine: installed silently, the installed tool and editor run with the
# shipped catalogue, then uninstalled silently; nothing of it may be left but the user's own
# folders: no file, no shortcut, no registry key of the .edt association or of the uninstaller.
# Usage: scripts/installer-test.sh INSTALLER   (WINEPREFIX set, no Wine server running)
set -euo pipefail
installer=$(realpath "$1")
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
[ -x "$wineserver" ] || wineserver=/usr/lib/wine/wineserver
source "$(dirname "$0")/x-windows.sh"

if [ -z "${QUORVANE_ON_XVFB:-}" ]; then
  QUORVANE_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

fail() {
  echo "installer: $*" >&2
  exit 1
}

folder='C:\Program Files\Quorvane'
unix_folder="$WINEPREFIX/drive_c/Program Files/Quorvane"
registry_keys=('HKCR\.edt' 'HKCR\Quorvane.edt'
  'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvane')
has_key() { "$wine" reg query "$1" >/dev/null 2>&1; }
shortcuts() { find "$WINEPREFIX/drive_c" -iname 'Quorvane*.lnk' 2>/dev/null; }

# What a failed run before may have left.
rm -rf "$unix_folder"
for key in "${registry_keys[@]}"; do "$wine" reg delete "$key" /f >/dev/null 2>&1 || true; done

echo "== the installer under Wine: $(basename "$installer")"
"$wine" "$installer" /S
[ -f "$unix_folder/quorvane.exe" ] || fail "no quorvane.exe in $folder"
[ -f "$unix_folder/platforms/qwindows.dll" ] || fail "no Qt platform plugin in $folder"
[ ! -e "$unix_folder/portable.ini" ] || fail "the installed copy is marked portable"
[ -n "$(shortcuts)" ] || fail "no Start menu entry"
[ "$("$wine" reg query 'HKCR\.edt' /ve 2>/dev/null | grep -c Quorvane.edt)" -eq 1 ] ||
  fail ".edt is not associated with the editor"
"$wine" reg query 'HKCR\Quorvane.edt\shell\open\command' /ve 2>/dev/null | grep -qi 'quorvane.exe' ||
  fail "the association does not start quorvane.exe"

types=$("$wine" "$folder\\quorvane-edt.exe" types 2>&1)
[[ $types == *"Item descriptions"* ]] || fail "the installed tool lists no types of the shipped catalogue: $types"
for format in po xliff; do
  exported=$("$wine" "$folder\\quorvane-edt.exe" export "$folder\\samples\\ItemDesc.edt" --format "$format" 2>&1)
  [[ $exported == *msgctxt* || $exported == *"<trans-unit"* ]] || fail "the installed tool writes no $format: $exported"
done
("$wine" "$folder\\quorvane.exe" "$folder\\samples\\ItemDesc.edt" >/dev/null 2>&1 &)
window=$(wait_for_window "ItemDesc.edt") || fail "the installed editor showed no window for its sample"
echo "installed: the tool lists the shipped types and writes PO and XLIFF, the editor opens $(xdotool getwindowname "$window")"
xdotool windowkill "$window"
"$wineserver" -w

# The uninstaller runs from a copy of itself and returns at once: its work is done when the
# folder has gone.
"$wine" "$folder\\Uninstall.exe" /S
for _ in $(seq 120); do
  [ -e "$unix_folder" ] || break
  sleep 0.5
done
"$wineserver" -w
[ ! -e "$unix_folder" ] || fail "left behind: $(find "$unix_folder" | head)"
[ -z "$(shortcuts)" ] || fail "left behind: $(shortcuts)"
for key in "${registry_keys[@]}"; do
  ! has_key "$key" || fail "left behind: the registry key $key"
done
echo "uninstalled: no file, shortcut or registry key left"
