// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace quorvane {

// Where the programs find their data files (types.ini, readme.txt). A portable copy keeps them
// beside the programs; a user may keep an own catalogue in the configuration folder; an installed
// copy reads them from its data folder, found relative to the programs so that a moved prefix still
// works.
struct DataFolders
{
    // The folders looked in, in order; the first that holds a file wins.
    std::vector<std::string> Searched;
    // The user's own folder, one of searched, where an editable copy goes; "" when there is none.
    std::string User = {};
};

// The file beside the programs that marks a portable copy, whose data there come first.
inline constexpr const char *kPortableMarker = "portable.ini";

// The programs' order: programDir, then userFolder (left out when ""), then the installed data
// folder relative to programDir. Where that is programDir itself (the layout on Windows), the
// user's folder comes first and programDir after it, unless programDir holds kPortableMarker.
// Folders are UTF-8; the joined ones use the system's separators.
DataFolders StandardDataFolders(const std::string &programDir, const std::string &userFolder);

// Every path name is looked for at, in order.
std::vector<std::string> DataFilePaths(const DataFolders &folders, const std::string &name);

// The first of DataFilePaths that is a file open for reading; "" when none is.
std::string FindDataFile(const DataFolders &folders, const std::string &name);

// The copy of name that the user edits: the one FindDataFile finds, unless it is in a folder
// searched after the user's (the installed, read-only one); that one is first copied to the user's
// folder, which is made when missing, so that the next start reads the copy. "" when no folder
// holds name. Throws std::runtime_error (a std::system_error
// with the system's reason) when the copy cannot be made.
std::string EditableDataFile(const DataFolders &folders, const std::string &name);

} // namespace quorvane
