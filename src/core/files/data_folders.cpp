// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/data_folders.h"

#include "build_info.h"
#include "files/file_access.h"
#include "files/utf8_path.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace quorvane {

namespace {

std::string Joined(const std::string &folder, const std::string &name)
{
    return Utf8String((Utf8Path(folder) / Utf8Path(name)).lexically_normal());
}

// The position in the search order of the first folder that holds name; searched.size() when none
// does.
size_t FoundIndex(const DataFolders &folders, const std::string &name)
{
    const std::vector<std::string> paths = DataFilePaths(folders, name);
    return static_cast<size_t>(
        std::find_if(paths.begin(), paths.end(), FileExists) - paths.begin());
}

} // namespace

DataFolders StandardDataFolders(const std::string &programDir, const std::string &userFolder)
{
    // Where the data are installed beside the programs (Windows), the programs' folder is the
    // installed one, read-only under Program Files: the user's comes before it, unless the marker
    // of a portable copy says the data beside the programs are the user's own.
    const bool besidePrograms = std::string_view(QUORVANE_DATA_FROM_PROGRAMS).empty();
    const bool programsFirst = !besidePrograms || FileExists(Joined(programDir, kPortableMarker));
    DataFolders folders;
    if (programsFirst)
        folders.Searched.push_back(programDir);
    if (!userFolder.empty())
        folders.Searched.push_back(userFolder);
    if (!programsFirst)
        folders.Searched.push_back(programDir);
    else if (!besidePrograms)
        folders.Searched.push_back(Joined(programDir, QUORVANE_DATA_FROM_PROGRAMS));
    folders.User = userFolder;
    return folders;
}

std::vector<std::string> DataFilePaths(const DataFolders &folders, const std::string &name)
{
    std::vector<std::string> paths;
    for (const std::string &folder : folders.Searched)
        paths.push_back(Joined(folder, name));
    return paths;
}

std::string FindDataFile(const DataFolders &folders, const std::string &name)
{
    const size_t found = FoundIndex(folders, name);
    return found < folders.Searched.size() ? Joined(folders.Searched[found], name) : std::string();
}

std::string EditableDataFile(const DataFolders &folders, const std::string &name)
{
    const size_t found = FoundIndex(folders, name);
    const auto user = std::find(folders.Searched.begin(), folders.Searched.end(), folders.User);
    if (found == folders.Searched.size() || folders.User.empty()
        || found <= static_cast<size_t>(user - folders.Searched.begin()))
        return FindDataFile(folders, name);
    const std::string copy = Joined(folders.User, name);
    std::filesystem::create_directories(Utf8Path(folders.User));
    ReplaceFile(copy, ReadFileBytes(Joined(folders.Searched[found], name)), std::nullopt);
    return copy;
}

} // namespace quorvane
