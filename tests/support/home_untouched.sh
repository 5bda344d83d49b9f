#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program as a user whose folders are all under an empty home, with no XDG folder of
# their own named, and fails when the program left anything there: a test keeps what the editor
# writes for the user (recovery files, locks, settings) to folders of its own. Usage:
#   home_untouched.sh PROGRAM [ARGUMENTS]
set -euo pipefail

home=$(mktemp -d)
cache=$(mktemp -d)
trap 'rm -rf "$home" "$cache"' EXIT

# The caches of the system's libraries (fonts, shaders) are not the program's doing.
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_STATE_HOME HOME="$home" XDG_CACHE_HOME="$cache" "$@"

left=$(cd "$home" && find . -mindepth 1 | sort)
if [ -n "$left" ]; then
    echo "FAIL: the test wrote into the user's folders:" >&2
    echo "$left" >&2
    exit 1
fi
