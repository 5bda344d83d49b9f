// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.h"

#include "catalogue/game_layout.h"
#include "catalogue/ini_encoding.h"
#include "catalogue/ini_values.h"
#include "files/file_access.h"
#include "files/utf8_path.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace quorvane {

namespace {

// Calls visit with every line of bytes. A carriage return and line feed pair, a line feed alone and
// a carriage return alone each end a line; a last line without an end is a line too.
template <typename Visit> void ForEachLine(std::string_view bytes, Visit &&visit)
{
    // Each end is found by memchr's vector loop, in a file read at every start: the next line feed
    // is kept until a line passes it, and a carriage return is looked for only before it.
    size_t feed = bytes.find('\n');
    size_t start = 0;
    while (start < bytes.size()) {
        if (feed < start)
            feed = bytes.find('\n', start);
        const size_t limit = std::min(feed, bytes.size());
        const size_t end = std::min(bytes.substr(0, limit).find('\r', start), limit);
        if (end == bytes.size()) {
            visit(bytes.substr(start));
            return;
        }
        visit(bytes.substr(start, end - start));
        const bool pair = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
        start = end + (pair ? 2 : 1);
    }
}

bool IsSectionLine(std::string_view trimmed) { return !trimmed.empty() && trimmed.front() == '['; }

bool IsCommentLine(std::string_view trimmed) { return !trimmed.empty() && trimmed.front() == ';'; }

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
    std::string_view Key;
    StoreValue Store;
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
            entry.Charset = charset.value_or(entry.Charset);
            return charset.has_value();
        } },
    { "version",
        [](const std::string &value, FileType &, Catalogue &catalogue) {
            catalogue.CatalogueVersion = value;
            return true;
        } },
};

// What storing a key line did: whether a rule read it, and why its value was refused.
struct KeyLineOutcome
{
    bool Known = true;
    std::string Refusal;
};

// Stores a key line into entry; unknown keys are ignored, but said to be unknown.
KeyLineOutcome StoreKeyLine(std::string_view line, FileType &entry, Catalogue &catalogue)
{
    const auto [key, value] = SplitKeyValue(line);
    const std::string lowerKey = LowerCase(key);
    for (const KeyRule &rule : kKeyRules) {
        if (lowerKey == rule.Key) {
            if (rule.Store(value, entry, catalogue))
                return {};
            return { true,
                "the value of " + std::string(line) + " does not fit in -32768 to 32767" };
        }
    }
    LayoutKeyOutcome layout = StoreLayoutKey(lowerKey, value, entry.GameLayout);
    if (!layout.Refusal.empty())
        layout.Refusal = key + ": " + layout.Refusal;
    return { layout.IsLayoutKey || line.empty(), std::move(layout.Refusal) };
}

size_t CountSections(std::string_view bytes)
{
    size_t count = 0;
    ForEachLine(bytes, [&count](std::string_view line) {
        if (IsSectionLine(TrimBlanksView(line)))
            ++count;
    });
    return count;
}

} // namespace

const FileType &Catalogue::Type(int index) const
{
    if (index < 1 || index > FileTypeCount())
        throw std::out_of_range("no file type number " + std::to_string(index));
    return m_fileTypes[static_cast<size_t>(index - 1)];
}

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

std::string CatalogueFailureText(const CatalogueResult &result)
{
    if (result.Status == CatalogueStatus::Read)
        return {};
    std::string text = result.Path;
    if (result.Line > 0)
        text += (text.empty() ? "line " : ", line ") + std::to_string(result.Line);
    return text.empty() ? result.Reason : text + ": " + result.Reason;
}

CatalogueResult LoadCatalogue(const DataFolders &folders, Catalogue &catalogue)
{
    return LoadCatalogueFile(FindCatalogue(folders), catalogue);
}

CatalogueResult LoadCatalogueFile(const std::string &path, Catalogue &catalogue)
{
    if (!FileExists(path))
        return { CatalogueStatus::Missing, path, 0, "no such file" };
    std::string bytes;
    try {
        bytes = ReadFileBytes(path);
    } catch (const std::runtime_error &error) {
        return { CatalogueStatus::Failed, path, 0, error.what() };
    }
    CatalogueResult result = ParseCatalogue(bytes, catalogue);
    result.Path = path;
    return result;
}

CatalogueResult ParseCatalogue(std::string_view fileBytes, Catalogue &catalogue)
{
    const std::string text = IniTextInCodePage(fileBytes);
    const std::string_view bytes = text;
    if (bytes.empty())
        return { CatalogueStatus::Failed, {}, 0, "the file has no lines" };
    Catalogue loaded;
    // Sized once up front, so entries are never moved while lists are being filled.
    loaded.m_fileTypes.resize(CountSections(bytes));
    // The keys before the first section go to no file type.
    FileType preamble;
    FileType *entry = &preamble;
    size_t next = 0;
    int lineNumber = 0;
    CatalogueResult result;
    ForEachLine(bytes, [&](std::string_view line) {
        ++lineNumber;
        if (result.Status != CatalogueStatus::Read)
            return;
        const std::string_view trimmed = TrimBlanksView(line);
        if (IsSectionLine(trimmed)) {
            entry = &loaded.m_fileTypes[next++];
            entry->section = trimmed;
        } else if (!IsCommentLine(trimmed)) {
            KeyLineOutcome outcome = StoreKeyLine(trimmed, *entry, loaded);
            if (!outcome.Known)
                loaded.m_unknownKeys.push_back(
                    { lineNumber, entry->section, SplitKeyValue(trimmed).first });
            if (!outcome.Refusal.empty())
                result = { CatalogueStatus::Failed, {}, lineNumber, std::move(outcome.Refusal) };
        }
    });
    if (result.Status == CatalogueStatus::Read)
        catalogue = std::move(loaded);
    return result;
}

} // namespace quorvane
