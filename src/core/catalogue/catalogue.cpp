#include "catalogue/catalogue.h"

#include "catalogue/ini_encoding.h"
#include "catalogue/ini_values.h"
#include "files/file_access.h"
#include "files/utf8_path.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace quorvane {

namespace {

// Calls visit with every line of bytes. A carriage return and line feed pair, a line feed alone and
// a carriage return alone each end a line; a last line without an end is a line too.
template <typename Visit> void ForEachLine(std::string_view bytes, Visit &&visit)
{
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            visit(bytes.substr(start));
            return;
        }
        visit(bytes.substr(start, end - start));
        const bool pair = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
        start = end + (pair ? 2 : 1);
    }
}

bool IsSectionLine(const std::string &trimmed)
{
    return !trimmed.empty() && trimmed.front() == '[';
}

bool IsCommentLine(const std::string &trimmed)
{
    return !trimmed.empty() && trimmed.front() == ';';
}

// Rounds to the nearest whole number, halves to even; false when the result does not fit 16 bits.
bool StoreInt16(const std::string &value, int16_t &field)
{
    const double rounded = std::nearbyint(NumericValue(value));
    if (!(rounded >= INT16_MIN && rounded <= INT16_MAX))
        return false;
    field = static_cast<int16_t>(rounded);
    return true;
}

// Each rule stores one key's value; false makes the load fail.
using StoreValue = bool (*)(const std::string &value, FileType &entry, Catalogue &catalogue);

struct KeyRule
{
    std::string_view key;
    StoreValue store;
};

constexpr KeyRule kKeyRules[] = {
    { "name",
        [](const std::string &value, FileType &entry, Catalogue &) {
            entry.name = value;
            return true;
        } },
    { "filename",
        [](const std::string &value, FileType &entry, Catalogue &) {
            entry.filename = value;
            return true;
        } },
    { "oldformat",
        [](const std::string &value, FileType &entry, Catalogue &) {
            entry.oldformat = LowerCase(TrimBlanks(value)) == "yes";
            return true;
        } },
    { "notencoded",
        [](const std::string &value, FileType &entry, Catalogue &) {
            return StoreInt16(value, entry.notencoded);
        } },
    { "records",
        [](const std::string &value, FileType &entry, Catalogue &) {
            return StoreInt16(value, entry.records);
        } },
    { "recordnames",
        [](const std::string &value, FileType &entry, Catalogue &) {
            SplitList(value, entry, ListKind::Names);
            return true;
        } },
    { "contents",
        [](const std::string &value, FileType &entry, Catalogue &) {
            SplitList(value, entry, ListKind::Contents);
            return true;
        } },
    { "boxheights",
        [](const std::string &value, FileType &entry, Catalogue &) {
            SplitList(value, entry, ListKind::BoxHeights);
            return true;
        } },
    { "charset",
        [](const std::string &value, FileType &entry, Catalogue &) {
            const std::optional<CharsetId> charset = CharsetNamed(value);
            entry.charset = charset.value_or(entry.charset);
            return charset.has_value();
        } },
    { "version",
        [](const std::string &value, FileType &, Catalogue &catalogue) {
            catalogue.CatalogueVersion = value;
            return true;
        } },
};

// Stores a key line into entry; unknown keys are ignored. False when the value cannot be stored.
bool StoreKeyLine(const std::string &line, FileType &entry, Catalogue &catalogue)
{
    const auto [key, value] = SplitKeyValue(line);
    const std::string lowerKey = LowerCase(key);
    for (const KeyRule &rule : kKeyRules) {
        if (lowerKey == rule.key)
            return rule.store(value, entry, catalogue);
    }
    return true;
}

size_t CountSections(std::string_view bytes)
{
    size_t count = 0;
    ForEachLine(bytes, [&count](std::string_view line) {
        if (IsSectionLine(TrimBlanks(line)))
            ++count;
    });
    return count;
}

} // namespace

std::string_view CatalogueStatusMessage(CatalogueStatus status)
{
    switch (status) {
    case CatalogueStatus::Missing:
        return "No types.ini in current directory. Look in readme.txt how to create one.";
    case CatalogueStatus::Failed:
        return "Error loading types.ini, quitting";
    case CatalogueStatus::Read:
        break;
    }
    return {};
}

std::string FindCatalogue(const DataFolders &folders)
{
    return FindDataFile(folders, kCatalogueFileName);
}

CatalogueStatus LoadCatalogue(const DataFolders &folders, Catalogue &catalogue)
{
    return LoadCatalogueFile(FindCatalogue(folders), catalogue);
}

CatalogueStatus LoadCatalogueFile(const std::string &path, Catalogue &catalogue)
{
    if (!FileExists(path))
        return CatalogueStatus::Missing;
    std::string bytes;
    try {
        bytes = ReadFileBytes(path);
    } catch (const std::runtime_error &) {
        return CatalogueStatus::Failed;
    }
    return ParseCatalogue(bytes, catalogue);
}

CatalogueStatus ParseCatalogue(std::string_view fileBytes, Catalogue &catalogue)
{
    const std::string text = IniTextInCodePage(fileBytes);
    const std::string_view bytes = text;
    if (bytes.empty())
        return CatalogueStatus::Failed;
    Catalogue loaded;
    // Sized once up front, so entries are never moved while lists are being filled.
    loaded.FileTypes.resize(CountSections(bytes) + 1);
    size_t current = 0;
    bool failed = false;
    ForEachLine(bytes, [&](std::string_view line) {
        if (failed)
            return;
        std::string trimmed = TrimBlanks(line);
        if (IsSectionLine(trimmed))
            loaded.FileTypes[++current].section = std::move(trimmed);
        else if (!IsCommentLine(trimmed))
            failed = !StoreKeyLine(trimmed, loaded.FileTypes[current], loaded);
    });
    if (failed)
        return CatalogueStatus::Failed;
    catalogue = std::move(loaded);
    return CatalogueStatus::Read;
}

} // namespace quorvane
