// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/tool_catalogue.h"

#include "catalogue/auto_select.h"
#include "commands/tool_files.h"
#include "common/tool_failure.h"
#include "common/whole_number.h"
#include "files/file_access.h"
#include "files/utf8_path.h"
#include "text/code_page.h"

namespace quorvane {

namespace {

// Where a missing catalogue was looked for: the path given, or every path of the search.
std::string LookedAt(const std::string &path, const DataFolders &folders)
{
    if (!path.empty())
        return path;
    std::string paths;
    // Joined with a comma and a blank: two folders searched give "first/types.ini,
    // second/types.ini".
    for (const std::string &looked : DataFilePaths(folders, kCatalogueFileName))
        paths += (paths.empty() ? "" : ", ") + looked;
    return paths;
}

} // namespace

ToolCatalogue LoadToolCatalogue(const std::string &path)
{
    // Worked out even when a path is given, since the message for a failed search lists these
    // folders.
    const DataFolders folders = StandardDataFolders(ProgramDir(), UserConfigDir());
    const std::string file = path.empty() ? FindCatalogue(folders) : path;
    Catalogue catalogue;
    const CatalogueResult loaded = LoadCatalogueFile(file, catalogue);
    // A file the user named is missing, not a catalogue to go and look for.
    if (loaded.Status == CatalogueStatus::Missing && !path.empty())
        throw ToolFailure(
            path + ": No such file or directory; --catalogue names the types.ini to use");
    if (loaded.Status == CatalogueStatus::Missing)
        throw ToolFailure(std::string(CatalogueStatusMessage(loaded.Status)) + " ("
            + LookedAt(path, folders) + ")");
    // Missing has been dealt with above, so the file was found here but not accepted, and
    // CatalogueFailureText supplies the details.
    if (loaded.Status != CatalogueStatus::Read)
        throw ToolFailure(std::string(CatalogueStatusMessage(loaded.Status)) + " ("
            + CatalogueFailureText(loaded) + ")");
    return { std::move(catalogue), file };
}

int TypeFromOption(const Catalogue &catalogue, const std::string &option)
{
    // Digits alone are read as an index, so a type whose name is a number can be chosen by its
    // index only. With 12 types, "12" gives 12, while "0" and "13" are refused. A number too large
    // for long long arrives as LLONG_MAX and fails the same range check, so the cast below cannot
    // cut off a value.
    if (const std::optional<long long> index = WholeNumber(option)) {
        if (*index < 1 || *index > catalogue.FileTypeCount())
            throw ToolFailure("no file type number " + option + " in the catalogue (1 to "
                + std::to_string(catalogue.FileTypeCount()) + ")");
        return static_cast<int>(*index);
    }
    // The names in the catalogue are compared as bytes in its own encoding, so the UTF-8 option is
    // converted first; the messages go on quoting option as it was typed.
    const std::string name = Utf8ToBytes(option).Bytes;
    // Indices start at 1, which leaves 0 to mean that nothing matched yet.
    int found = 0;
    for (int t = 1; t <= catalogue.FileTypeCount(); ++t) {
        if (catalogue.Type(t).name != name)
            continue;
        // The loop goes on after a match to find a second one: picking the first silently could
        // read the file with the wrong layout.
        if (found != 0)
            throw ToolFailure("the file types " + std::to_string(found) + " and "
                + std::to_string(t) + " are both named \"" + option + "\"; give the number");
        found = t;
    }
    if (found == 0)
        throw ToolFailure("no file type named \"" + option + "\" in the catalogue");
    return found;
}

int TypeOfFileName(const Catalogue &catalogue, const std::string &path)
{
    // Only the last part of the path counts, so the folders a file lies in do not influence its
    // type.
    const std::string title = Utf8String(Utf8Path(path).filename());
    return AutoSelectType(Utf8ToBytes(title).Bytes, catalogue);
}

int ChooseFileType(
    const Catalogue &catalogue, const std::string &option, const std::string &edtPath)
{
    // Comes before the type is looked at, so a mistyped path is reported as missing and not as a
    // name that selects no type.
    RequireInput(edtPath);
    if (!option.empty())
        return TypeFromOption(catalogue, option);
    const int index = TypeOfFileName(catalogue, edtPath);
    if (index == 0)
        throw ToolFailure("the name " + Utf8String(Utf8Path(edtPath).filename())
            + " selects no file type by itself; give one with --type (see quorvane-edt types)");
    return index;
}

} // namespace quorvane
