// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/code_page.h"

#include "text/utf8.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quorvane {

namespace {

// Bytes 0x80 to 0x9F; every other byte is the code point of the same value.
constexpr std::array<char32_t, 32> kHighControls {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

// Filled while compiling, so the lookups need no set-up at run time.
constexpr std::array<char32_t, 256> MakeCodePoints()
{
    std::array<char32_t, 256> table {};
    // Byte 0x85 reads entry 0x85 - 0x80 = 5 and gives 0x2026, while 0xE9 lies outside the range
    // and stays 0xE9.
    for (std::size_t byte = 0; byte < table.size(); ++byte)
        table[byte] = byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char32_t(byte);
    return table;
}

constexpr std::array<char32_t, 256> kCodePoints = MakeCodePoints();

using CodePointByte = std::pair<char32_t, unsigned char>;

// The same table the other way, sorted by code point for a binary search.
constexpr std::array<CodePointByte, 256> MakeBytes()
{
    std::array<CodePointByte, 256> table {};
    for (std::size_t byte = 0; byte < table.size(); ++byte)
        table[byte] = { kCodePoints[byte], static_cast<unsigned char>(byte) };
    // Pairs compare by code point first. The sort is needed because the high controls leave byte
    // order: byte 0x80 has code point 0x20AC and moves behind 0xFF.
    std::sort(table.begin(), table.end());
    return table;
}

constexpr std::array<CodePointByte, 256> kBytes = MakeBytes();

} // namespace

char32_t CodePointOfByte(unsigned char byte) { return kCodePoints[byte]; }

std::optional<unsigned char> ByteOfCodePoint(char32_t codePoint)
{
    // The search gives the first entry not below codePoint, which need not be a match: 0x0100
    // lands on 0x0152, so the code point is compared again before its byte is returned.
    const auto found = std::lower_bound(kBytes.begin(), kBytes.end(), codePoint,
        [](const CodePointByte &entry, char32_t value) { return entry.first < value; });
    if (found == kBytes.end() || found->first != codePoint)
        return std::nullopt;
    return found->second;
}

std::string BytesToUtf8(std::string_view bytes)
{
    std::string utf8;
    utf8.reserve(bytes.size());
    // A plain char may be signed; the cast keeps a byte such as 0xE9 at 233, a valid table index.
    for (const char byte : bytes)
        AppendUtf8(CodePointOfByte(static_cast<unsigned char>(byte)), utf8);
    return utf8;
}

CodePageText Utf8ToBytes(std::string_view utf8)
{
    CodePageText text;
    // Enough for the whole result, since each character takes at least one byte of UTF-8 and gives
    // exactly one here.
    text.bytes.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const DecodedCharacter character = DecodeUtf8At(utf8, i);
        i += character.length;
        const std::optional<unsigned char> byte = ByteOfCodePoint(character.codePoint);
        // The position is taken before the "?" is appended, so it is the index of that "?". A
        // malformed sequence comes here too, as U+FFFD has no byte in the table.
        if (!byte)
            text.unmappable.push_back({ text.bytes.size(), character.codePoint });
        text.bytes.push_back(static_cast<char>(byte.value_or('?')));
    }
    return text;
}

bool IsUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        // Most text is ASCII, each byte a character of its own.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        // The flag decides, not the code point, because a correctly encoded U+FFFD is valid text.
        const DecodedCharacter character = DecodeUtf8At(text, i);
        if (character.malformed)
            return false;
        i += character.length;
    }
    return true;
}

} // namespace quorvane
