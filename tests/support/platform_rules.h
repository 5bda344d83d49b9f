// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "build_info.h"
#include "files/utf8_path.h"

#include <string>
#include <string_view>

namespace quorvane {

// The rules that differ between the systems by design, so that a test can say what each one does.

// True where folders are separated by backslashes and settings kept in %APPDATA% (Windows).
#ifdef _WIN32
inline constexpr bool kWindowsRules = true;
#else
inline constexpr bool kWindowsRules = false;
#endif

// Whether the tests can check files with the system's xmllint and the programs of gettext and
// translate-toolkit. On Windows they are the Linux host's, which Wine starts with the Windows paths
// untranslated and whose exit status it does not pass on: a check there would prove nothing.
inline constexpr bool kHostToolsRun = !kWindowsRules;
inline constexpr const char *kNoHostTools
    = "xmllint, gettext and translate-toolkit are Linux programs here, not Windows ones";

// The environment variable that names the folder holding the user's "quorvane" configuration
// folder: XDG_CONFIG_HOME on POSIX, APPDATA on Windows.
inline const char *ConfigHomeVariable() { return kWindowsRules ? "APPDATA" : "XDG_CONFIG_HOME"; }

// True where an installed copy keeps its data beside the programs (Windows, macOS) instead of in a
// data folder of its own (share/quorvane on Linux).
inline bool DataInstalledBesideThePrograms()
{
    return std::string_view(QUORVANE_DATA_FROM_PROGRAMS).empty();
}

// path with the system's own separators, as the programs give the paths they join.
inline std::string NativePath(const std::string &path)
{
    return Utf8String(Utf8Path(path).make_preferred());
}

} // namespace quorvane
