// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace quorvane {

// The game's three formatting codes and the markup tags that stand for them in document texts.
// The codes are the cells of the Western set; the Polish set stores the center code as 183
// (CenterCell).
inline constexpr char16_t kLineFeedCode = 178; // "<B2>"
inline constexpr char16_t kBoldCode = 179; // "<B3>"
inline constexpr char16_t kCenterCode = 180; // "<B4>"

// The tag of a formatting code ("<B2>", "<B3>", "<B4>"); empty for any other code. Inline, as the
// reader calls it at every formatting code.
inline std::u16string_view TagOfCode(char16_t code)
{
    constexpr std::u16string_view kTags[] = { u"<B2>", u"<B3>", u"<B4>" };
    return code >= kLineFeedCode && code <= kCenterCode
        ? kTags[static_cast<std::size_t>(code - kLineFeedCode)]
        : std::u16string_view();
}

// The same tag in 8-bit characters, as the exchange formats' UTF-8 holds it.
inline std::string_view TagTextOfCode(char16_t code)
{
    constexpr std::string_view kTags[] = { "<B2>", "<B3>", "<B4>" };
    return code >= kLineFeedCode && code <= kCenterCode
        ? kTags[static_cast<std::size_t>(code - kLineFeedCode)]
        : std::string_view();
}

// The formatting code of a tag's digit, 0 for a unit that is none.
inline char16_t CodeOfTagDigit(char16_t digit)
{
    return digit >= u'2' && digit <= u'4' ? static_cast<char16_t>(kLineFeedCode + (digit - u'2'))
                                          : 0;
}

// The formatting code of the tag that starts at position i of text, or 0 when none does. A tag is
// "<", the letter B in either case, the digit 2, 3 or 4 and ">", with nothing between them.
// Inline, as the encoder calls it at every "<". Document units, or UTF-8 in the exchange formats.
template <typename Char> inline char16_t TagCodeAt(std::basic_string_view<Char> text, std::size_t i)
{
    if (i + 3 >= text.size() || text[i] != '<' || (text[i + 1] != 'B' && text[i + 1] != 'b')
        || text[i + 3] != '>')
        return 0;
    return CodeOfTagDigit(static_cast<char16_t>(text[i + 2]));
}
// Document units are checked as one word of four: "<", "B" or "b" (one bit apart), any unit, ">".
inline char16_t TagCodeAt(std::u16string_view text, std::size_t i)
{
    if constexpr (std::endian::native != std::endian::little)
        return TagCodeAt<char16_t>(text, i);
    if (i + 3 >= text.size())
        return 0;
    std::uint64_t units = 0;
    std::memcpy(&units, text.data() + i, sizeof units);
    if ((units & 0xFFFF'0000'FFDF'FFFF) != 0x003E'0000'0042'003C)
        return 0;
    return CodeOfTagDigit(static_cast<char16_t>(units >> 32));
}
inline char16_t TagCodeAt(std::string_view text, std::size_t i) { return TagCodeAt<char>(text, i); }

// The text with every tag replaced by its one-unit formatting code; everything else unchanged.
std::u16string TagsToCodes(std::u16string_view text);

// The number of units of a text after tag translation: what it takes of its field's size.
std::size_t CodedLength(std::u16string_view text);

} // namespace quorvane
