// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/utf8.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// The code page of document texts: Windows-1252, with the five bytes it leaves unassigned (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) mapped to the C1 control characters of the same value, so that every byte
// has exactly one character and every such character exactly one byte.

// The Unicode code point of a byte.
char32_t CodePointOfByte(unsigned char byte);

// The byte of a Unicode code point; none when the code page has no such character.
std::optional<unsigned char> ByteOfCodePoint(char32_t codePoint);

// The UTF-8 form of a run of code-page bytes.
std::string BytesToUtf8(std::string_view bytes);

// A UTF-8 text converted to code-page bytes.
struct CodePageText
{
    std::string Bytes;
    // Every character that became "?", in text order; empty when the conversion was exact.
    std::vector<RefusedCharacter> Unmappable;
};

// Converts UTF-8 to code-page bytes, one byte per character; each character the code page cannot
// hold, and each malformed sequence, becomes "?" and is listed.
CodePageText Utf8ToBytes(std::string_view utf8);

// True when text is well-formed UTF-8 throughout.
bool IsUtf8(std::string_view text);

} // namespace quorvane
