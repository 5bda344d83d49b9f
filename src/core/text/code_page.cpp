// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/code_page.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quorvane {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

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

constexpr std::array<char32_t, 256> MakeCodePoints()
{
    std::array<char32_t, 256> table {};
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
    std::sort(table.begin(), table.end());
    return table;
}

constexpr std::array<CodePointByte, 256> kBytes = MakeBytes();

void AppendUtf8(char32_t codePoint, std::string &out)
{
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        // Every character of the code page lies in the Basic Multilingual Plane.
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

struct DecodedCharacter
{
    char32_t codePoint;
    std::size_t length;
    bool malformed = false;
};

// The character that starts at position i of a UTF-8 text. A malformed sequence gives U+FFFD and
// takes its longest well-formed beginning (at least one byte), as Unicode recommends.
DecodedCharacter DecodeUtf8At(std::string_view utf8, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80)
        return { lead, 1 };
    std::size_t length = 0;
    char32_t codePoint = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80; // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    } else {
        return { kReplacement, 1, true };
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (i + k >= utf8.size())
            return { kReplacement, k, true };
        const auto next = static_cast<unsigned char>(utf8[i + k]);
        if (next < low || next > high)
            return { kReplacement, k, true };
        codePoint = (codePoint << 6) | (next & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return { codePoint, length };
}

} // namespace

char32_t CodePointOfByte(unsigned char byte) { return kCodePoints[byte]; }

std::optional<unsigned char> ByteOfCodePoint(char32_t codePoint)
{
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
    for (const char byte : bytes)
        AppendUtf8(CodePointOfByte(static_cast<unsigned char>(byte)), utf8);
    return utf8;
}

CodePageText Utf8ToBytes(std::string_view utf8)
{
    CodePageText text;
    text.bytes.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const DecodedCharacter character = DecodeUtf8At(utf8, i);
        i += character.length;
        const std::optional<unsigned char> byte = ByteOfCodePoint(character.codePoint);
        if (!byte)
            text.unmappable.push_back({ text.bytes.size(), character.codePoint });
        text.bytes.push_back(static_cast<char>(byte.value_or('?')));
    }
    return text;
}

bool IsUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const DecodedCharacter character = DecodeUtf8At(text, i);
        if (character.malformed)
            return false;
        i += character.length;
    }
    return true;
}

} // namespace quorvane
