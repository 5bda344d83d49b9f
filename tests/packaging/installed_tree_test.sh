#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the installed tree: `install` puts the build into DESTDIR/usr as a package would; each
# other case checks one thing of that tree as a user's system would have it, or of the package
# made from it. Usage:
#   QUORVANE_GUI=1|0 installed_tree_test.sh CASE BUILD_DIR DESTDIR APP_ID
set -euo pipefail

case_name=$1
build=$2
dest=$3
app_id=$4
prefix=$dest/usr
share=$prefix/share

work=$(mktemp -d)
editor_pid=
xvfb_pid=
cleanup() {
    if [ -n "$editor_pid" ]; then kill "$editor_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The user of every case has a home, a configuration and a data folder of their own, empty unless a
# case fills them: the editor's recovery files and locks never reach the real user's folders.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data-home
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
# Every program runs from a folder that holds no data of ours.
cd "$work"

expect_same() { # what, expected, actual
    [ "$2" == "$3" ] || fail "$1: expected [$2], got [$3]"
}

# A virtual screen of our own for the editor; -displayfd picks a free display, so that parallel
# runs never share one.
start_screen() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=:$(cat "$work/display")
    export QT_QPA_PLATFORM=xcb
}

start_editor() { # arguments
    "$prefix/bin/quorvane" "$@" >"$work/editor.log" 2>&1 &
    editor_pid=$!
}

# Waits up to 30 s for a visible window whose name is exactly $1; prints its id.
wait_for_window() {
    local pattern="^$(sed 's/[][\.*^$+?(){}|/]/\\&/g' <<<"$1")\$" id
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1) || true
        if [ -n "$id" ]; then
            echo "$id"
            return
        fi
        kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended: $(cat "$work/editor.log")"
        sleep 0.1
    done
    fail "no window named \"$1\"; windows: $(xdotool search --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
}

expect_editor_running() {
    sleep 0.5
    kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended: $(cat "$work/editor.log")"
}

case $case_name in
install)
    rm -rf "$dest"
    DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null
    files=(bin/quorvane-edt share/quorvane/types.ini share/quorvane/readme.txt
        share/quorvane/samples/ItemDesc.edt share/man/man1/quorvane-edt.1.gz
        share/bash-completion/completions/quorvane-edt share/doc/quorvane/copyright
        share/doc/quorvane/changelog.gz)
    if [ "$QUORVANE_GUI" == 1 ]; then
        files+=(bin/quorvane share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml
            share/mime/packages/$app_id.xml share/icons/hicolor/scalable/apps/$app_id.svg
            share/icons/hicolor/48x48/apps/$app_id.png share/icons/hicolor/256x256/apps/$app_id.png
            share/man/man1/quorvane.1.gz)
    fi
    for file in "${files[@]}"; do
        [ -f "$prefix/$file" ] || fail "$file is not installed"
    done
    [ "$QUORVANE_GUI" == 1 ] || exit 0
    [ "$(rsvg-convert -w 48 -h 48 "$share/icons/hicolor/scalable/apps/$app_id.svg" | cmp - \
        "$share/icons/hicolor/48x48/apps/$app_id.png" && echo same)" == same ] ||
        fail "the 48 px icon is not the SVG's rendering"
    ;;

tool_lists_the_installed_types)
    # DESTDIR stands for a moved prefix: the tool finds share/quorvane relative to itself.
    expect_same "types" "$("$build/bin/quorvane-edt" --catalogue "$share/quorvane/types.ini" types)" \
        "$("$prefix/bin/quorvane-edt" types)"
    [ "$("$prefix/bin/quorvane-edt" types | wc -l)" -gt 10 ] || fail "too few types"
    expect_same "identify" "$(printf '1\tItem descriptions (ItemDesc.edt)')" \
        "$("$prefix/bin/quorvane-edt" identify ITEMDESC.EDT)"
    "$prefix/bin/quorvane-edt" export "$share/quorvane/samples/ItemDesc.edt" --format text |
        grep -q . || fail "the installed sample does not export"
    ;;

users_catalogue_wins)
    mkdir -p "$XDG_CONFIG_HOME/quorvane"
    printf '[mine]\r\nname=Mine\r\nrecords=2\r\n' >"$XDG_CONFIG_HOME/quorvane/types.ini"
    expect_same "types" "$(printf '1\tMine\t2\t0')" "$("$prefix/bin/quorvane-edt" types)"
    # The editor reads the user's catalogue too: an empty one stops its start.
    : >"$XDG_CONFIG_HOME/quorvane/types.ini"
    start_screen
    start_editor
    wait_for_window "Initialization Error" >/dev/null
    if xdotool search --onlyvisible --name '^Quorvane$' >/dev/null 2>&1; then
        fail "the main window opened over a broken catalogue"
    fi
    ;;

editor_starts_with_the_installed_data)
    # Qt's own options still work beside ours.
    expect_same "version" "quorvane $("$prefix/bin/quorvane-edt" --version | sed 's/^quorvane-edt //')" \
        "$("$prefix/bin/quorvane" -platform offscreen --version 2>/dev/null)"
    QT_QPA_PLATFORM=offscreen "$prefix/bin/quorvane" --help 2>/dev/null | grep -q '\[FILE\]' ||
        fail "--help does not name FILE"
    start_screen
    start_editor
    wait_for_window "Quorvane" >/dev/null
    expect_editor_running
    ;;

editor_opens_the_file_given)
    cp "$share/quorvane/samples/ItemDesc.edt" "$work/ITEMDESC.EDT"
    start_screen
    start_editor ITEMDESC.EDT
    wait_for_window "Quorvane - $work/ITEMDESC.EDT" >/dev/null
    expect_editor_running
    ;;

editor_tells_of_a_missing_file)
    # The lock of an editor that is gone, which the editor removes at its start from its own
    # recovery folder.
    recovery=$XDG_DATA_HOME/quorvane/recovery
    mkdir -p "$recovery"
    printf '4000001\nquorvane\n%s\n' "$(uname -n)" >"$recovery/4000001.lock"
    start_screen
    start_editor "$work/missing/ITEMDESC.EDT"
    wait_for_window "Open EDT" >/dev/null
    [ ! -e "$recovery/4000001.lock" ] || fail "the editor kept to another recovery folder"
    wait_for_window "Quorvane" >/dev/null
    # The message box has the focus; Return is its OK.
    xdotool key Return
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name '^Open EDT$' >/dev/null 2>&1 || break
        sleep 0.1
    done
    wait_for_window "Quorvane" >/dev/null
    expect_editor_running
    ;;

desktop_files_validate)
    desktop-file-validate "$share/applications/$app_id.desktop"
    appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" >"$work/appstream.log" ||
        fail "appstreamcli: $(cat "$work/appstream.log")"
    xmllint --noout "$share/metainfo/$app_id.metainfo.xml" "$share/mime/packages/$app_id.xml"
    grep -qx "Exec=quorvane %f" "$share/applications/$app_id.desktop" || fail "Exec is not quorvane %f"
    grep -qx "Icon=$app_id" "$share/applications/$app_id.desktop" || fail "the Icon is not $app_id"
    ;;

edt_files_are_ours)
    # A copy of the shared data with the databases the package managers' triggers would make.
    mkdir -p "$work/data"
    cp -r "$share/mime" "$share/applications" "$work/data/"
    export XDG_DATA_DIRS=$work/data XDG_DATA_HOME=$work/data-home XDG_CURRENT_DESKTOP=X-Generic
    update-mime-database "$work/data/mime" 2>"$work/mime.log"
    if [ -s "$work/mime.log" ]; then
        fail "update-mime-database: $(cat "$work/mime.log")"
    fi
    update-desktop-database "$work/data/applications"
    type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$share/mime/packages/$app_id.xml")
    [ -n "$type" ] || fail "no type in the MIME package"
    for name in ITEMDESC.EDT ItemDesc.edt; do
        cp "$share/quorvane/samples/ItemDesc.edt" "$work/$name"
        expect_same "the type of $name" "$type" "$(xdg-mime query filetype "$work/$name")"
    done
    expect_same "the default application" "$app_id.desktop" "$(xdg-mime query default "$type")"
    ;;

man_pages_render)
    pages=(quorvane-edt)
    if [ "$QUORVANE_GUI" == 1 ]; then pages+=(quorvane); fi
    for page in "${pages[@]}"; do
        LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$share/man/man1/$page.1.gz" \
            >"$work/page.txt" 2>"$work/warnings.txt"
        if [ -s "$work/warnings.txt" ]; then
            fail "$page(1): $(cat "$work/warnings.txt")"
        fi
        grep -q "^NAME" "$work/page.txt" || fail "$page(1) has no NAME"
    done
    ;;

bash_completion_follows_the_tool)
    export PATH=$prefix/bin:$PATH
    touch ItemDesc.edt types.ini
    # shellcheck source=/dev/null
    source "$share/bash-completion/completions/quorvane-edt"
    complete_words() {
        COMP_WORDS=("$@")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMPREPLY=()
        _quorvane_edt
        echo "${COMPREPLY[*]}"
    }
    expect_same "commands" "help types identify export import check diff stats" "$(complete_words quorvane-edt "")"
    expect_same "a command" "export" "$(complete_words quorvane-edt ex)"
    expect_same "after --catalogue" "export" "$(complete_words quorvane-edt --catalogue t.ini ex)"
    expect_same "values" "json csv text po pot xliff" "$(complete_words quorvane-edt export --format "")"
    expect_same "a value" "space" "$(complete_words quorvane-edt import --line-breaks s)"
    expect_same "options" "--help --json" "$(complete_words quorvane-edt types --)"
    expect_same "a file" "ItemDesc.edt" "$(complete_words quorvane-edt export It)"
    expect_same "an output" "ItemDesc.edt" "$(complete_words quorvane-edt export -o It)"
    expect_same "a catalogue" "types.ini" "$(complete_words quorvane-edt --catalogue ty)"
    expect_same "type numbers" "2 20 21 22 23 24 25 26" "$(complete_words quorvane-edt export --type 2)"
    expect_same "a type name" "Credits (Credits.edt)" "$(complete_words quorvane-edt export --type Cr)"
    ;;

package_passes_lintian)
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/packages" >"$work/cpack.log" ||
        fail "cpack: $(cat "$work/cpack.log")"
    package=$(ls "$work"/packages/*.deb)
    depends=$(dpkg-deb -f "$package" Depends)
    for needed in qt6-qpa-plugins libqt6widgets6; do
        [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
    done
    lintian --fail-on error,warning "$package" 2>/dev/null || fail "lintian: $(lintian "$package" 2>&1)"
    # Built as Debian builds: hardened, and without the compiler's notes.
    tags=$(lintian --pedantic "$package" 2>/dev/null | grep -E 'hardening-|binary-has-unneeded-section' || true)
    [ -z "$tags" ] || fail "lintian --pedantic: $tags"
    ;;

*)
    fail "no case $case_name"
    ;;
esac
