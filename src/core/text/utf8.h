// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane {

// The two halves of UTF-8 that the code page and the character sets share.

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Appends the UTF-8 form of a code point of the Basic Multilingual Plane.
void AppendUtf8(char32_t codePoint, std::string &out);

// A character of a UTF-8 text that a conversion could not take: where it is in the converted text
// (the "?" that stands in its place, or the place it would have had), and its code point, U+FFFD
// for a malformed sequence.
struct RefusedCharacter
{
    std::size_t Position = 0;
    char32_t CodePoint = 0;
};

struct DecodedCharacter
{
    char32_t CodePoint;
    std::size_t Length;
    bool Malformed = false;
};

// The character that starts at position i of a UTF-8 text. A malformed sequence gives U+FFFD and
// takes its longest well-formed beginning (at least one byte), as Unicode recommends.
DecodedCharacter DecodeUtf8At(std::string_view utf8, std::size_t i);

} // namespace quorvane
