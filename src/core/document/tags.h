// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane {

// The game's three formatting codes and the markup tags that stand for them in document texts.
inline constexpr unsigned char kLineFeedCode = 178; // "<B2>"
inline constexpr unsigned char kBoldCode = 179; // "<B3>"
inline constexpr unsigned char kCenterCode = 180; // "<B4>"

// The tag of a formatting code ("<B2>", "<B3>", "<B4>"); empty for any other code. Inline, as the
// reader calls it at every formatting code.
inline std::string_view TagOfCode(unsigned char code)
{
    constexpr std::string_view kTags[] = { "<B2>", "<B3>", "<B4>" };
    return code >= kLineFeedCode && code <= kCenterCode
        ? kTags[static_cast<std::size_t>(code - kLineFeedCode)]
        : std::string_view();
}

// The formatting code of the tag that starts at position i of text, or 0 when none does. A tag is
// "<", the letter B in either case, the digit 2, 3 or 4 and ">", with nothing between them.
// Inline, as the encoder calls it at every "<".
inline unsigned char TagCodeAt(std::string_view text, std::size_t i)
{
    if (i + 3 >= text.size() || text[i] != '<' || (text[i + 1] != 'B' && text[i + 1] != 'b')
        || text[i + 3] != '>')
        return 0;
    const char digit = text[i + 2];
    return digit >= '2' && digit <= '4' ? static_cast<unsigned char>(kLineFeedCode + (digit - '2'))
                                        : 0;
}

// The text with every tag replaced by its one-character formatting code; everything else unchanged.
std::string TagsToCodes(std::string_view text);

// The number of characters of a text after tag translation: what it takes of its field's size.
std::size_t CodedLength(std::string_view text);

} // namespace quorvane
