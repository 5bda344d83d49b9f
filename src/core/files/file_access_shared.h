// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The parts of file access that both platforms' implementations share.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace quorvane::file_access {

inline constexpr std::size_t kReadBlock = 1 << 16;
// How many names a save tries for its temporary file before it gives up.
inline constexpr int kTemporaryNameAttempts = 100;

inline std::string Quoted(const std::string &path) { return "\"" + path + "\""; }

// The folder part of path, "." when it has none. separators are the platform's: a backslash is a
// plain character in a POSIX name. A root ("/", "C:\\") keeps its separator.
inline std::string FolderOf(const std::string &path, const char *separators)
{
    const std::size_t end = path.find_last_of(separators);
    if (end == std::string::npos)
        return ".";
    const bool root = end == 0 || (end == 2 && path[1] == ':');
    return path.substr(0, root ? end + 1 : end);
}

// A name for the temporary file of a save, unique among the saves of every running process and
// always the same short length: any name that fits the folder's limit can be saved, however long.
inline std::string TemporaryName(std::uint32_t processId)
{
    static std::atomic<std::uint32_t> counter { 0 };
    char name[32];
    std::snprintf(name, sizeof name, ".quorvane-%08x-%08x.tmp", static_cast<unsigned>(processId),
        static_cast<unsigned>(counter++));
    return name;
}

// Reads until the end, whatever the size said; one spare byte lets the final read that sees the
// end happen without growing the buffer. readSome(buffer, size) returns the count it read, 0 at
// the end, and throws on failure.
template <typename ReadSome> std::string ReadToEnd(std::size_t expected, ReadSome readSome)
{
    std::string bytes(expected + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(filled + kReadBlock);
        const std::size_t count = readSome(bytes.data() + filled, bytes.size() - filled);
        if (count == 0)
            break;
        filled += count;
    }
    bytes.resize(filled);
    return bytes;
}

// Reads until the end in blocks, each handed to sink as it arrives; readSome as for ReadToEnd.
template <typename ReadSome, typename Sink> void ReadInPieces(ReadSome readSome, const Sink &sink)
{
    std::string block(kReadBlock, '\0');
    while (const std::size_t count = readSome(block.data(), block.size()))
        sink(std::string_view(block.data(), count));
}

} // namespace quorvane::file_access
