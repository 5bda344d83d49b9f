// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/utf8_path.h"

#include <filesystem>
#include <set>
#include <string>

namespace quorvane {

// What a save left on disk: the names in a folder, and a file's permission bits.

inline std::set<std::string> FileNames(const std::string &folder)
{
    std::set<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(Utf8Path(folder)))
        names.insert(Utf8String(entry.path().filename()));
    return names;
}

inline std::filesystem::perms Permissions(const std::string &path)
{
    return std::filesystem::status(Utf8Path(path)).permissions() & std::filesystem::perms::mask;
}

// Removes a file that may be read-only, which Windows refuses to remove as it is.
inline void RemoveReadOnly(const std::string &path)
{
    std::filesystem::permissions(
        Utf8Path(path), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    std::filesystem::remove(Utf8Path(path));
}

} // namespace quorvane
