// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/file_type.h"
#include "files/data_folders.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane {

enum class CatalogueStatus { Read = 0, Missing = 1, Failed = 2 };

// How loading a catalogue went, and when it did not, why and where.
struct CatalogueResult
{
    CatalogueStatus Status = CatalogueStatus::Read;
    // The file read; "" when none was found.
    std::string Path;
    // The line (1-based) whose value could not be stored; 0 when the failure is the whole file's.
    int Line = 0;
    // Why it failed, in words; "" when it was read.
    std::string Reason;

    bool operator==(CatalogueStatus other) const { return Status == other; }
};

// Where and why loading failed: "PATH, line N: REASON", "PATH: REASON" or "REASON"; "" when read.
std::string CatalogueFailureText(const CatalogueResult &result);

// A key line of types.ini that no rule reads, which the programs ignore: where it is and its key.
struct UnknownKey
{
    int Line = 0;
    // The section it stands in, "" before the first.
    std::string Section;
    std::string Key;
};

// The file-type catalogue read from types.ini: its file types, numbered 1..FileTypeCount() in file
// order, and the version its "version" key gives.
class Catalogue
{
public:
    std::string CatalogueVersion;

    int FileTypeCount() const { return static_cast<int>(m_fileTypes.size()); }
    // File type number index; throws std::out_of_range outside 1..FileTypeCount().
    const FileType &Type(int index) const;
    // Every file type, in number order.
    const std::vector<FileType> &Types() const { return m_fileTypes; }
    // Adds type as number FileTypeCount() + 1.
    void AddType(FileType type) { m_fileTypes.push_back(std::move(type)); }
    // The key lines no rule reads, in file order.
    const std::vector<UnknownKey> &UnknownKeys() const { return m_unknownKeys; }

private:
    friend CatalogueResult ParseCatalogue(std::string_view bytes, Catalogue &catalogue);

    std::vector<FileType> m_fileTypes;
    std::vector<UnknownKey> m_unknownKeys;
};

// Title of the message that ends start-up when the catalogue is not read.
inline constexpr std::string_view kInitializationErrorTitle = "Initialization Error";

// The start-up message for a status that ends the program; "" for Read. The missing-file text
// speaks of the current directory, though the file is looked for in the data folders.
std::string_view CatalogueStatusMessage(CatalogueStatus status);

// The file name of the catalogue in every data folder.
inline constexpr const char *kCatalogueFileName = "types.ini";

// Loads the first types.ini of the data folders (FindCatalogue) into catalogue. Missing when no
// folder holds one that opens for reading, Failed when reading fails, the file has no lines or a
// value does not fit, with the reason and the line; the catalogue is only replaced on Read.
CatalogueResult LoadCatalogue(const DataFolders &folders, Catalogue &catalogue);

// The same for a catalogue at an explicit path.
CatalogueResult LoadCatalogueFile(const std::string &path, Catalogue &catalogue);

// Parses the bytes of a types.ini, in any of the encodings IniTextInCodePage reads; Failed for no
// lines or an out-of-range value, with its line. The result names no path.
CatalogueResult ParseCatalogue(std::string_view bytes, Catalogue &catalogue);

// The catalogue the programs read: the first types.ini of the data folders; "" when none has one.
std::string FindCatalogue(const DataFolders &folders);

// The three kinds of list value, each with its own cap and fill rule.
enum class ListKind { Names, Contents, BoxHeights };

// Splits a list value into the list field of the given kind of entry, then applies the kind's fill
// rule.
void SplitList(const std::string &value, FileType &entry, ListKind kind);

} // namespace quorvane
