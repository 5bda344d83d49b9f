#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace quorvane {

// What a save left on disk: the names in a folder, and a file's permission bits.

inline std::set<std::string> FileNames(const std::string &folder)
{
    std::set<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

inline std::filesystem::perms Permissions(const std::string &path)
{
    return std::filesystem::status(path).permissions() & std::filesystem::perms::mask;
}

// Removes a file that may be read-only, which Windows refuses to remove as it is.
inline void RemoveReadOnly(const std::string &path)
{
    std::filesystem::permissions(
        path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    std::filesystem::remove(path);
}

} // namespace quorvane
