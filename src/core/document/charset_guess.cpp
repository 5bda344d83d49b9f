// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/charset_guess.h"

#include "document/document.h"

#include <cstddef>

namespace quorvane {

namespace {

constexpr std::size_t kRussianLetters = 20;

// The Unicode value of one of the characters Windows-1252 places at 0x80-0x9F.
bool IsWindows1252Special(char16_t unit)
{
    const char16_t code = UnitOfCharacter(CharsetId::Western, unit);
    return code >= 0x80 && code <= 0x9F;
}

struct UnitCounts
{
    bool Foreign = false;
    std::size_t Letters = 0;
    std::size_t Ascii = 0;
    std::size_t High = 0; // letters 0xC0-0xFF, А-я in the Russian set
};

UnitCounts CountUnits(const Document &document)
{
    const CharsetId charset = document.CurrentType.Charset;
    UnitCounts counts;
    for (int record = 1; record <= document.RecordCount; ++record) {
        for (int field = 1; field <= document.FieldCount; ++field) {
            for (const char16_t unit : document.Texts(field, record)) {
                if (unit >= 0x100)
                    counts.Foreign = counts.Foreign
                        || (!IsRemappedUnit(charset, unit) && !IsWindows1252Special(unit));
                else if (unit >= 0xC0)
                    ++counts.High;
                else if ((unit | 0x20) >= u'a' && (unit | 0x20) <= u'z')
                    ++counts.Ascii;
                else
                    continue;
                counts.Letters += unit < 0x100;
            }
        }
    }
    return counts;
}

} // namespace

std::optional<CharsetId> LikelierCharset(const Document &document)
{
    const CharsetId charset = document.CurrentType.Charset;
    const UnitCounts counts = CountUnits(document);
    if (counts.Foreign && charset != CharsetId::Unicode)
        return CharsetId::Unicode;
    if (charset != CharsetId::Russian && counts.Letters >= kRussianLetters
        && 2 * counts.High >= counts.Letters && 5 * counts.Ascii < counts.Letters)
        return CharsetId::Russian;
    return std::nullopt;
}

} // namespace quorvane
