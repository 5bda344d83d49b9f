// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/charset.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Tests of the character sets: each a permutation of the 65,536 units with the game's remaps.

using namespace quorvane;

namespace {

// Checks the mapping between the game's stored units and characters at three levels: single units,
// whole texts in UTF-8, and the names by which a set is looked up. The exhaustive test runs over
// every set and proves that no character is lost or shared, which is what lets a text be converted
// and stored again unchanged. The table of remaps then pins down particular pairs, as a wrong
// mapping could still be reversible.
TEST(Charset, EverySetIsAPermutationOfTheUnits)
{
    for (const CharsetId charset : kAllCharsets) {
        std::set<char16_t> characters;
        // The counter is an int because a char16_t would wrap to 0 after 0xFFFF and the loop would
        // never end.
        for (int unit = 0; unit < 0x10000; ++unit) {
            const char16_t character = CharacterOfUnit(charset, static_cast<char16_t>(unit));
            characters.insert(character);
            ASSERT_EQ(UnitOfCharacter(charset, character), unit) << CharsetName(charset);
        }
        EXPECT_EQ(characters.size(), 0x10000U) << CharsetName(charset);
    }
}

// Several pairs are listed in both directions, such as 0x85 with 0x2026, because a remap has to
// send the displaced character somewhere to stay reversible. Polish is not made of plain swaps:
// unit 338 (0x152) gives U+015A, while 0x8C still gives U+0152. In Russian, unit 0x044D lies 0x3D
// after 0x0410 and so gives 0xC0 + 0x3D = 0xFD.
TEST(Charset, TheGamesRemaps)
{
    struct Case
    {
        CharsetId Charset;
        char16_t Unit;
        char16_t Character;
    };
    const Case cases[] = {
        // Western: Windows-1252 for 0-255, swapped with the Unicode values of its specials.
        { CharsetId::Western, 'A', u'A' },
        { CharsetId::Western, 0x80, u'\u20AC' },
        { CharsetId::Western, 0x85, u'\u2026' },
        { CharsetId::Western, 0x2026, 0x85 },
        { CharsetId::Western, 0x81, 0x81 },
        { CharsetId::Western, 0xFF, u'\u00FF' },
        // Ivan's lines: А-Е, Ё, Ж-Щ, Ы-Я, swapped with the units of those letters.
        { CharsetId::Western, 0x044D, u'\u0410' },
        { CharsetId::Western, 0x0453, u'\u0401' },
        { CharsetId::Western, 0x0454, u'\u0416' },
        { CharsetId::Western, 0x0468, u'\u042B' },
        { CharsetId::Western, 0x046C, u'\u042F' },
        { CharsetId::Western, 0x0410, u'\u044D' },
        { CharsetId::Western, 0x4E00, u'\u4E00' },
        // Russian: 0xC0-0xFF are А-я, no Ivan's remap, Windows-1252 specials still.
        { CharsetId::Russian, 0xC0, u'\u0410' },
        { CharsetId::Russian, 0xFF, u'\u044F' },
        { CharsetId::Russian, 0x0410, 0xC0 },
        { CharsetId::Russian, 0x044D, u'\u00FD' },
        { CharsetId::Russian, 0xA8, u'\u00A8' },
        { CharsetId::Russian, 0x80, u'\u20AC' },
        // Polish: the sixteen letters.
        { CharsetId::Polish, 143, u'\u0179' },
        { CharsetId::Polish, 163, u'\u0141' },
        { CharsetId::Polish, 179, u'\u0142' },
        { CharsetId::Polish, 338, u'\u015A' },
        { CharsetId::Polish, 339, u'\u015B' },
        { CharsetId::Polish, 376, u'\u017A' },
        { CharsetId::Polish, 0xD3, u'\u00D3' },
        { CharsetId::Polish, 0x8C, u'\u0152' },
        { CharsetId::Polish, 0x044D, u'\u0410' },
        // Unicode: every unit its own value.
        { CharsetId::Unicode, 0x80, 0x80 },
        { CharsetId::Unicode, 0x0410, u'\u0410' },
        { CharsetId::Unicode, 0xFF1F, u'\uFF1F' },
    };
    // The casts to int make a failure print the code numbers.
    for (const Case &c : cases)
        EXPECT_EQ(int(CharacterOfUnit(c.Charset, c.Unit)), int(c.Character))
            << CharsetName(c.Charset) << " " << int(c.Unit);
    EXPECT_EQ(CenterCell(CharsetId::Polish), 183);
    EXPECT_EQ(CenterCell(CharsetId::Russian), 180);
}

TEST(Charset, Utf8BothWaysAndWhatNoSetStores)
{
    const std::u16string russian = u"\u00C0\u00FF\u00E4\u00E0";
    EXPECT_EQ(UnitsToUtf8(russian, CharsetId::Russian), "\u0410\u044F\u0434\u0430");
    EXPECT_EQ(Utf8ToUnits("\u0410\u044F\u0434\u0430", CharsetId::Russian).Units, russian);
    EXPECT_EQ(UnitsToUtf8(u"\u0085", CharsetId::Western), "\u2026");
    // The literal is split because a hex escape takes in every hex digit that follows, and the "b"
    // would become part of \x80. Neither the emoji, which needs more than 16 bits, nor the
    // malformed byte leaves a placeholder in the units. Both are reported separately, the
    // malformed byte as U+FFFD.
    const CharsetText emoji = Utf8ToUnits("a\xF0\x9F\x98\x80"
                                          "b\xFF",
        CharsetId::Unicode);
    EXPECT_EQ(emoji.Units, u"ab");
    ASSERT_EQ(emoji.Unstorable.size(), 2U);
    EXPECT_EQ(emoji.Unstorable[0].Position, 1U);
    EXPECT_EQ(emoji.Unstorable[0].CodePoint, 0x1F600U);
    EXPECT_EQ(emoji.Unstorable[1].CodePoint, 0xFFFDU);
    // No file holds a lone surrogate; shown, it is the replacement character.
    EXPECT_EQ(UnitsToUtf8(u"\xD800", CharsetId::Unicode), "\uFFFD");
}

TEST(Charset, Names)
{
    for (const CharsetId charset : kAllCharsets)
        EXPECT_EQ(CharsetNamed(CharsetName(charset)), charset);
    // Spaces and tabs around a name are ignored, but an unknown or empty name gives no set and
    // does not fall back to a default.
    EXPECT_EQ(CharsetNamed(" Russian\t"), CharsetId::Russian);
    EXPECT_FALSE(CharsetNamed("cp1251"));
    EXPECT_FALSE(CharsetNamed(""));
    EXPECT_EQ(CharsetTitle(CharsetId::Polish), "Polish");
}

} // namespace
