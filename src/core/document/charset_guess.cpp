// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/charset_guess.h"

#include "document/document.h"
#include "document/unit_blocks.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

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
    std::size_t Ascii = 0;
    std::size_t High = 0; // letters 0xC0-0xFF, А-я in the Russian set
};

// A unit of 256 or more that is no character of the set.
bool IsForeign(char16_t unit, CharsetId charset)
{
    return unit >= 0x100 && !IsRemappedUnit(charset, unit) && !IsWindows1252Special(unit);
}

void CountUnit(char16_t unit, CharsetId charset, UnitCounts &counts)
{
    if (unit >= 0x100)
        counts.Foreign = counts.Foreign || IsForeign(unit, charset);
    else if (unit >= 0xC0)
        ++counts.High;
    else if ((unit | 0x20) >= u'a' && (unit | 0x20) <= u'z')
        ++counts.Ascii;
}

// How many blocks CountText counts before it looks at whether they held a unit of 256 or more.
constexpr std::size_t kChunkBlocks = 8;

// The units of one text counted eight at a time: the letters of a block of units below 256 in
// lanes that count down by one (a mask is -1) for each. A chunk of blocks is counted as if each of
// its units were below 256, with all its units or-ed together; the rare chunk that held a higher
// unit is counted again one unit at a time.
void CountText(std::u16string_view text, CharsetId charset, UnitCounts &counts)
{
    const UnitBlock lastByte = Splat(0xFF);
    const UnitBlock firstHigh = Splat(0xC0);
    const UnitBlock highSpan = Splat(0xFF - 0xC0);
    const UnitBlock lowerCase = Splat(0x20);
    const UnitBlock firstLetter = Splat(u'a');
    const UnitBlock letterSpan = Splat(u'z' - u'a');
    UnitBlock high = Splat(0);
    UnitBlock ascii = Splat(0);
    std::size_t i = 0;
    while (text.size() - i >= kBlockUnits) {
        const std::size_t end
            = i + std::min(kChunkBlocks, (text.size() - i) / kBlockUnits) * kBlockUnits;
        UnitBlock chunkHigh = Splat(0);
        UnitBlock chunkAscii = Splat(0);
        UnitBlock every = Splat(0);
        for (std::size_t k = i; k < end; k += kBlockUnits) {
            const UnitBlock units = LoadUnits(text.data() + k);
            every = every | units;
            chunkHigh = chunkHigh + AtMost(units - firstHigh, highSpan);
            chunkAscii = chunkAscii + AtMost((units | lowerCase) - firstLetter, letterSpan);
        }
        if (FirstMarked(Above(every, lastByte)) == kBlockUnits) {
            high = high + chunkHigh;
            ascii = ascii + chunkAscii;
        } else {
            for (std::size_t k = i; k < end; ++k)
                CountUnit(text[k], charset, counts);
        }
        i = end;
    }
    // A text holds at most 32,767 units, so no lane counts past 4096.
    char16_t lanes[2][kBlockUnits];
    StoreUnits(Splat(0) - high, lanes[0]);
    StoreUnits(Splat(0) - ascii, lanes[1]);
    for (std::size_t k = 0; k < kBlockUnits; ++k) {
        counts.High += lanes[0][k];
        counts.Ascii += lanes[1][k];
    }
    for (; i < text.size(); ++i)
        CountUnit(text[i], charset, counts);
}

// Whether a unit of 256 or more the set does not hold is in the text: its blocks or-ed together,
// and only the rare text that held a unit of 256 or more looked at one unit at a time.
bool HasForeignUnit(std::u16string_view text, CharsetId charset)
{
    UnitBlock every = Splat(0);
    std::size_t i = 0;
    for (; text.size() - i >= kBlockUnits; i += kBlockUnits)
        every = every | LoadUnits(text.data() + i);
    char16_t rest = 0;
    for (; i < text.size(); ++i)
        rest |= text[i];
    if (FirstMarked(Above(every, Splat(0xFF))) == kBlockUnits && rest <= 0xFF)
        return false;
    return std::any_of(
        text.begin(), text.end(), [charset](char16_t unit) { return IsForeign(unit, charset); });
}

bool LooksRussian(const UnitCounts &counts)
{
    const std::size_t letters = counts.High + counts.Ascii;
    return letters >= kRussianLetters && 2 * counts.High >= letters && 5 * counts.Ascii < letters;
}

// Whether the letters counted so far and unitsLeft more units could still look Russian: were
// every unit left a letter 0xC0-0xFF, the ASCII letters would have to stay below a fifth.
bool CanLookRussian(const UnitCounts &counts, std::size_t unitsLeft)
{
    return 4 * counts.Ascii < counts.High + unitsLeft;
}

std::size_t UnitsOf(const std::vector<std::u16string> &texts)
{
    std::size_t units = 0;
    for (const std::u16string &text : texts)
        units += text.size();
    return units;
}

} // namespace

// In record order, the order in which the reader made the texts and so, mostly, the order of
// their memory, each text fetched a few texts ahead: the document's texts are several times the
// cache, and the answer does not depend on the order. The letters are counted only while they
// could still look Russian; after that, and in a Russian document, the texts are only searched
// for a foreign unit, which settles the answer as soon as it is found.
std::optional<CharsetId> LikelierCharset(const Document &document)
{
    const CharsetId charset = document.CurrentType.Charset;
    const bool unicodeLikelier = charset != CharsetId::Unicode;
    const std::vector<std::u16string> &texts = document.AllTexts();
    const auto fields = static_cast<std::size_t>(document.FieldCount);
    const auto records = static_cast<std::size_t>(document.RecordCount);
    UnitCounts counts;
    std::size_t unitsLeft = UnitsOf(texts);
    bool counting = charset != CharsetId::Russian;
    for (std::size_t k = 0; k < texts.size() && (counting || unicodeLikelier); ++k) {
        PrefetchTextAhead(texts, k, fields, records);
        const std::u16string &text = texts[TextInRecordOrder(k, fields, records)];
        unitsLeft -= text.size();
        if (counting) {
            CountText(text, charset, counts);
            counting = CanLookRussian(counts, unitsLeft);
        } else {
            counts.Foreign = HasForeignUnit(text, charset);
        }
        if (counts.Foreign && unicodeLikelier)
            return CharsetId::Unicode;
    }
    if (charset != CharsetId::Russian && LooksRussian(counts))
        return CharsetId::Russian;
    return std::nullopt;
}

} // namespace quorvane
