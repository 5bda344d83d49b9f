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
    bool foreign = false;
    std::size_t letters = 0;
    std::size_t ascii = 0;
    std::size_t high = 0; // letters 0xC0-0xFF, А-я in the Russian set
};

UnitCounts CountUnits(const Document &document)
{
    const CharsetId charset = document.CurrentType.charset;
    UnitCounts counts;
    for (int record = 1; record <= document.RecordCount; ++record) {
        for (int field = 1; field <= document.FieldCount; ++field) {
            for (const char16_t unit : document.Texts(field, record)) {
                if (unit >= 0x100)
                    counts.foreign = counts.foreign
                        || (!IsRemappedUnit(charset, unit) && !IsWindows1252Special(unit));
                else if (unit >= 0xC0)
                    ++counts.high;
                else if ((unit | 0x20) >= u'a' && (unit | 0x20) <= u'z')
                    ++counts.ascii;
                else
                    continue;
                counts.letters += unit < 0x100;
            }
        }
    }
    return counts;
}

} // namespace

std::optional<CharsetId> LikelierCharset(const Document &document)
{
    const CharsetId charset = document.CurrentType.charset;
    const UnitCounts counts = CountUnits(document);
    if (counts.foreign && charset != CharsetId::Unicode)
        return CharsetId::Unicode;
    if (charset != CharsetId::Russian && counts.letters >= kRussianLetters
        && 2 * counts.high >= counts.letters && 5 * counts.ascii < counts.letters)
        return CharsetId::Russian;
    return std::nullopt;
}

} // namespace quorvane
