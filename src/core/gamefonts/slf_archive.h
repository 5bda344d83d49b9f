// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// A file inside an SLF archive: its name as the archive stores it (relative to the archive's own
// path, `\` separators) and where its bytes lie. The game's archives store files uncompressed.
struct SlfEntry
{
    std::string Name;
    std::uint32_t Offset = 0;
    std::uint32_t Length = 0;
};

// The game's SLF archive: a 532-byte header, the files' bytes, and a table of 280-byte entries at
// the end of the file. Only entries in the state "OK" count, as in the game.
class SlfArchive
{
public:
    // Reads the archive's bytes; fileName names it in messages. Throws FontFileError naming the
    // file and the fault when the header or an entry does not fit the file.
    SlfArchive(std::string bytes, std::string fileName);

    const std::string &FileName() const { return m_fileName; }
    // The folder the archive's names are relative to: empty, or ending in `\`.
    const std::string &LibraryPath() const { return m_libraryPath; }
    const std::vector<SlfEntry> &Entries() const { return m_entries; }

    // The bytes of the file at path (the archive's path and the entry's name, as the game looks
    // them up), in any case and with either separator; else of the first file whose path ends in
    // `\` and path, as a language archive keeps files under a folder of its language. Nothing when
    // the archive has neither.
    std::optional<std::string_view> Find(std::string_view path) const;

private:
    std::string_view BytesOf(const SlfEntry &entry) const;

    std::string m_bytes;
    std::string m_fileName;
    std::string m_libraryPath;
    std::vector<SlfEntry> m_entries;
};

// A path as the game compares them: ASCII letters in lower case, `/` as `\`.
std::string GamePathKey(std::string_view path);

} // namespace quorvane
