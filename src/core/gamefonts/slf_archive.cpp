// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefonts/slf_archive.h"

#include "gamefonts/ascii_case.h"
#include "gamefonts/byte_reader.h"
#include "gamefonts/font_file_error.h"

#include <algorithm>
#include <utility>

namespace quorvane {

namespace {

// Reads an SLF archive held in memory and finds files in it by path. The constructor takes the
// library path from the header and lets ReadEntries turn the table at the end of the file into
// entries; Find compares normalised paths and returns a view into m_bytes, so a result must not
// outlive the archive. Faults found while reading are BadFontData, which the constructor turns
// into FontFileError with the file name.
constexpr std::uint64_t kHeaderSize = 532;
constexpr std::uint64_t kEntrySize = 280;
constexpr std::uint64_t kNameSize = 256;
constexpr std::uint8_t kEntryOk = 0;

std::vector<SlfEntry> ReadEntries(const ByteReader &file)
{
    const std::int32_t count = file.I32(512, "the header");
    if (count < 0)
        throw BadFontData("the header declares " + std::to_string(count) + " entries");
    const std::uint64_t tableSize = static_cast<std::uint64_t>(count) * kEntrySize;
    // The table has to fit behind the header, which also keeps the subtraction below from
    // wrapping. With 2 entries in a file of 1092 bytes, the table takes 560 and starts at 532,
    // right after the header.
    if (!file.Holds(kHeaderSize, tableSize))
        throw BadFontData(
            "the header declares " + std::to_string(count) + " entries, more than the file holds");

    std::vector<SlfEntry> entries;
    const std::uint64_t tableStart = file.Size() - tableSize;
    for (std::uint64_t at = tableStart; at < file.Size(); at += kEntrySize) {
        // Skipped before its range is looked at, so an entry in another state cannot make the
        // archive fail.
        if (file.U8(at + 264, "the entry table") != kEntryOk)
            continue;
        SlfEntry entry { file.Text(at, kNameSize, "the entry table"),
            file.U32(at + 256, "the entry table"), file.U32(at + 260, "the entry table") };
        // The sum is made in 64 bits, as two 32-bit values can exceed 32; a file's bytes may run
        // up to the table but not into it.
        if (!file.Holds(entry.Offset, entry.Length)
            || std::uint64_t { entry.Offset } + entry.Length > tableStart)
            throw BadFontData("the entry " + entry.Name + " lies outside the file (offset "
                + std::to_string(entry.Offset) + ", " + std::to_string(entry.Length) + " bytes)");
        entries.push_back(std::move(entry));
    }
    return entries;
}

// The strict size test guarantees a character before the tail. The tail `a.sti` matches `x\a.sti`,
// but neither `xa.sti` nor `a.sti` itself.
bool EndsAfterSeparator(std::string_view path, std::string_view tail)
{
    return path.size() > tail.size() && path.substr(path.size() - tail.size()) == tail
        && path[path.size() - tail.size() - 1] == '\\';
}

} // namespace

std::string GamePathKey(std::string_view path)
{
    std::string key = AsciiLowerCase(path);
    std::replace(key.begin(), key.end(), '/', '\\');
    return key;
}

SlfArchive::SlfArchive(std::string bytes, std::string fileName)
    : m_bytes(std::move(bytes))
    , m_fileName(std::move(fileName))
{
    try {
        const ByteReader file(m_bytes);
        if (file.Size() < kHeaderSize)
            throw BadFontData("the file is too short for an SLF archive");
        m_libraryPath = file.Text(256, kNameSize, "the header");
        m_entries = ReadEntries(file);
    } catch (const BadFontData &fault) {
        throw FontFileError(m_fileName, fault.what());
    }
}

std::string_view SlfArchive::BytesOf(const SlfEntry &entry) const
{
    return std::string_view(m_bytes).substr(entry.Offset, entry.Length);
}

std::optional<std::string_view> SlfArchive::Find(std::string_view path) const
{
    const std::string key = GamePathKey(path);
    const SlfEntry *inFolder = nullptr;
    for (const SlfEntry &entry : m_entries) {
        const std::string entryKey = GamePathKey(m_libraryPath + entry.Name);
        if (entryKey == key)
            return BytesOf(entry);
        // Only remembered, since a later entry may still match the whole path, and that one wins.
        if (!inFolder && EndsAfterSeparator(entryKey, key))
            inFolder = &entry;
    }
    if (inFolder)
        return BytesOf(*inFolder);
    return std::nullopt;
}

} // namespace quorvane
