#!/usr/bin/env bash
# The Windows editor's real window under Wine on an X server of its own: quorvane.exe FILE shows
# its main window captioned with the file, takes typing into a field and saves with Ctrl+S. The
# Linux build is given the same keys on the same server; both saved files must be the same bytes.
# A screenshot of the Windows window stays in the scratch folder.
# Usage: scripts/real-window-test.sh WINDOWS_BUILD_DIR LINUX_BUILD_DIR   (WINEPREFIX set, its
# server running)
set -euo pipefail
windows=$(cd "$1" && pwd)
linux=$(cd "$2" && pwd)
wine=/usr/lib/wine/wine64
source "$(dirname "$0")/x-windows.sh"

if [ -z "${QUORVANE_ON_XVFB:-}" ]; then
  QUORVANE_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

scratch="$windows/real-window"
rm -rf "$scratch" && mkdir -p "$scratch/windows" "$scratch/linux"
cp "$windows/bin/samples/ItemDesc.edt" "$scratch/windows/ITEMDESC.EDT"
cp "$windows/bin/samples/ItemDesc.edt" "$scratch/linux/ITEMDESC.EDT"

fail() {
  echo "real window: $*" >&2
  import -window root "$scratch/failure.png" 2>/dev/null || true
  exit 1
}


# Waits up to 30 s for the file to differ from the original sample.
wait_for_save() {
  for _ in $(seq 60); do
    cmp -s "$1" "$windows/bin/samples/ItemDesc.edt" || return 0
    sleep 0.5
  done
  return 1
}

# The same edit in each build: into the first field after the record list, then Ctrl+S.
edit_and_save() {
  local window=$1 folder=$2 shot=$3
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  sleep 1
  xdotool key --clearmodifiers Tab
  xdotool type --delay 50 "Wine"
  sleep 0.5
  [ -z "$shot" ] || import -window root "$shot"
  xdotool key --clearmodifiers ctrl+s
  wait_for_save "$folder/ITEMDESC.EDT" || fail "Ctrl+S saved nothing in $folder"
}

echo "== the editor's window under Wine"
(cd "$scratch/windows" && exec "$wine" "$windows/bin/quorvane.exe" ITEMDESC.EDT) \
  >"$scratch/windows.log" 2>&1 &
windows_pid=$!
window=$(wait_for_window "ITEMDESC.EDT") || fail "no window captioned with ITEMDESC.EDT"
caption=$(xdotool getwindowname "$window")
echo "caption: $caption"
[[ $caption == "Quorvane - "*ITEMDESC.EDT* ]] || fail "the caption does not name the file: $caption"
edit_and_save "$window" "$scratch/windows" "$scratch/windows-editor.png"
# Its connection to the X server closed, the program ends.
xdotool windowkill "$window"
wait "$windows_pid" || true

echo "== the same keys to the Linux build"
(cd "$scratch/linux" && QT_QPA_PLATFORM=xcb exec "$linux/bin/quorvane" ITEMDESC.EDT) \
  >"$scratch/linux.log" 2>&1 &
linux_pid=$!
window=$(wait_for_window "ITEMDESC.EDT") || fail "the Linux build showed no window"
edit_and_save "$window" "$scratch/linux" ""
xdotool windowkill "$window"
wait "$linux_pid" || true

cmp "$scratch/windows/ITEMDESC.EDT" "$scratch/linux/ITEMDESC.EDT" ||
  fail "the Windows and the Linux build saved different bytes"
echo "typed and saved with Ctrl+S: the same $(wc -c <"$scratch/windows/ITEMDESC.EDT") bytes as the Linux build; screenshot $scratch/windows-editor.png"
