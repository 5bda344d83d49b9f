// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/catalogue.h"

#include <string>

namespace quorvane {

// A catalogue and the file it was read from.
struct ToolCatalogue
{
    quorvane::Catalogue Catalogue;
    std::string Path;
};

// Loads the catalogue at path, or when path is empty the first types.ini of the data folders: next
// to the tool, in the user's configuration folder, in the installed data folder. Throws ToolFailure
// with the start-up message and the paths it looked at when the load fails.
ToolCatalogue LoadToolCatalogue(const std::string &path);

// The entry a --type value names: a catalogue index, or else an exact type name (UTF-8). Throws
// ToolFailure when it names no entry, or several.
int TypeFromOption(const Catalogue &catalogue, const std::string &option);

// The entry AutoSelectType picks for the name of the file at path (UTF-8), 0 when none.
int TypeOfFileName(const Catalogue &catalogue, const std::string &path);

// The entry for an EDT file: the one --type names when given, otherwise the one AutoSelectType
// picks for the file's name. Throws ToolFailure when there is none.
int ChooseFileType(
    const Catalogue &catalogue, const std::string &option, const std::string &edtPath);

} // namespace quorvane
