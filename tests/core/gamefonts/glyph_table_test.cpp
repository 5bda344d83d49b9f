// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefonts/game_version.h"
#include "gamefonts/glyph_table.h"

#include <gtest/gtest.h>

#include <optional>

namespace quorvane {
namespace {

// Checks how a unit of game text becomes a glyph number, which takes two steps: GameCharacter
// turns what a version stores into the character it means, then that version's table gives the
// glyph, or nothing if it has no row. This helper runs both steps in that order. The tests below
// check the whole path, then the tables and the remapping on their own, so that a failure shows
// which step is wrong. The last test covers the names, wrap rules and archives tied to each
// version.
std::optional<int> GlyphIn(GameVersion version, char16_t unit)
{
    return GlyphTable::Of(GlyphTableOf(version)).GlyphOf(GameCharacter(version, unit));
}

TEST(GlyphTable, EachVersionFindsItsGlyphs)
{
    const struct
    {
        GameVersion Version;
        char16_t Unit;
        // An empty optional means that the table has no row. It must stay distinct from 0, which
        // is a real glyph: 'A' in English, the space in Russian.
        std::optional<int> Glyph;
    } cases[] = {
        { GameVersion::English, u'A', 0 },
        { GameVersion::English, u' ', 92 },
        { GameVersion::English, u'ß', 99 },
        { GameVersion::English, u'~', std::nullopt },
        { GameVersion::English, u'ь', 128 },
        { GameVersion::English, u'Ъ', 128 },
        { GameVersion::English, u'ì', 169 },
        { GameVersion::German, u'ź', 187 },
        { GameVersion::French, u'Î', 169 },
        { GameVersion::French, u'î', 171 },
        { GameVersion::French, u'ź', 189 },
        { GameVersion::Russian, u' ', 0 },
        { GameVersion::Russian, u'~', 94 },
        { GameVersion::Russian, 0x7F, 95 },
        // Russian texts store Windows-1251 read as Windows-1252: 0xC0 is А, 0xFF is я.
        { GameVersion::Russian, 0xC0, 96 },
        { GameVersion::Russian, 0xFF, 159 },
        { GameVersion::Russian, 0x0100, std::nullopt },
        { GameVersion::RussianGold, 0xC0, 100 },
        { GameVersion::RussianGold, 0xE0, 132 },
        { GameVersion::Chinese, u'A', 0 },
        { GameVersion::Chinese, u'`', 7106 },
        { GameVersion::Chinese, 0xFF5E, 6986 },
        { GameVersion::Chinese, u'~', std::nullopt },
        // Polish texts store Windows-1250 read as Windows-1252: 163 is Ł, 338 is Ś.
        { GameVersion::Polish, 163, 173 },
        { GameVersion::Polish, 338, 176 },
        // Ivan's Cyrillic units in every version but the BUKA one.
        { GameVersion::English, 0x044D, 100 },
        { GameVersion::French, 0x0453, 106 },
        { GameVersion::English, 128, 136 },
    };
    // The message names the row, since all rows share one assertion. The unit is printed as a
    // number because C++20 deletes stream output of char16_t.
    for (const auto &c : cases)
        EXPECT_EQ(GlyphIn(c.Version, c.Unit), c.Glyph)
            << GameVersionName(c.Version) << " " << int(c.Unit);
}

TEST(GlyphTable, HoldsEveryRowOfItsTable)
{
    // These count rows, not glyphs: in English both ь and Ъ lead to glyph 128. A row lost or split
    // when a table is changed shows up here even if no other test looks that character up.
    EXPECT_EQ(GlyphTableEntries(GlyphTableId::English).size(), 214u);
    EXPECT_EQ(GlyphTableEntries(GlyphTableId::French).size(), 216u);
    EXPECT_EQ(GlyphTableEntries(GlyphTableId::Russian).size(), 160u);
    EXPECT_EQ(GlyphTableEntries(GlyphTableId::RussianGold).size(), 212u);
    EXPECT_EQ(GlyphTableEntries(GlyphTableId::Chinese).size(), 7108u);
    // Signs that a generator could mistake for separators or brackets.
    const GlyphTable &english = GlyphTable::Of(GlyphTableId::English);
    EXPECT_EQ(english.GlyphOf(u';'), 83);
    EXPECT_EQ(english.GlyphOf(u'['), 80);
    EXPECT_EQ(english.GlyphOf(u']'), 81);
    EXPECT_EQ(english.GlyphOf(u'\\'), 77);
}

// Looking in the table directly skips GameCharacter, which is the only way to reach these rows.
TEST(GlyphTable, KeepsGlyphsThatTheVersionsTextsCannotReach)
{
    // Russian Gold texts read 0xC0-0xFF as Cyrillic, so its Ó and ó are only in the table.
    EXPECT_EQ(GlyphTable::Of(GlyphTableId::RussianGold).GlyphOf(u'Ó'), 189);
    EXPECT_EQ(GlyphTable::Of(GlyphTableId::RussianGold).GlyphOf(u'ó'), 198);
    // Ó is 0xD3, 19 after 0xC0. Read as Cyrillic it therefore gets glyph 100 + 19 = 119, not the
    // 189 of its own row.
    EXPECT_EQ(GlyphIn(GameVersion::RussianGold, u'Ó'), 119);
}

TEST(GameVersion, RemapsOnlyWhatTheVersionStoresElsewhere)
{
    EXPECT_EQ(GameCharacter(GameVersion::Russian, 0x044D), 0x044D);
    EXPECT_EQ(GameCharacter(GameVersion::German, 0xC0), 0xC0);
    // The Cyrillic units do not lie at one fixed distance from Unicode: 0x0452 to Е (0x0415) is
    // 0x3D, 0x0454 to Ж (0x0416) is 0x3E, and from Ы on it is 0x3D again. A single subtraction
    // could not replace the mapping.
    EXPECT_EQ(GameCharacter(GameVersion::English, 0x0452), u'Е');
    EXPECT_EQ(GameCharacter(GameVersion::English, 0x0454), u'Ж');
    EXPECT_EQ(GameCharacter(GameVersion::English, 0x0467), u'Щ');
    EXPECT_EQ(GameCharacter(GameVersion::English, 0x0468), u'Ы');
    EXPECT_EQ(GameCharacter(GameVersion::English, 0x046C), u'Я');
    // The remapping must be applied once only. 182 becomes 179, and 179 by itself becomes ł, so a
    // second pass would turn the centre code into a letter.
    EXPECT_EQ(GameCharacter(GameVersion::Polish, 182), 179) << "the centre code of Polish texts";
    EXPECT_EQ(GameCharacter(GameVersion::Polish, 179), u'ł');
    EXPECT_EQ(GameCharacter(GameVersion::German, 130), 130);
    EXPECT_EQ(GameCharacter(GameVersion::Chinese, 130), u'é');
}

TEST(GameVersion, NamesTablesRulesAndArchives)
{
    // Going from version to name and back covers each version that GameVersions lists, so two
    // versions sharing a name would fail here.
    for (const GameVersion version : GameVersions())
        EXPECT_EQ(GameVersionNamed(GameVersionName(version)), version);
    EXPECT_EQ(GameVersionNamed("russian gold"), GameVersion::RussianGold);
    EXPECT_FALSE(GameVersionNamed("Klingon"));
    EXPECT_EQ(WrapRulesOf(GameVersion::Chinese), WrapRules::Newer);
    EXPECT_EQ(WrapRulesOf(GameVersion::Russian), WrapRules::Original);
    EXPECT_EQ(LanguageArchiveOf(GameVersion::English), "");
    EXPECT_EQ(LanguageArchiveOf(GameVersion::German), "German.slf");
    // The archive's name does not follow the version's name: there is no "Russian Gold.slf".
    EXPECT_EQ(LanguageArchiveOf(GameVersion::RussianGold), "Russian.slf");
}

} // namespace
} // namespace quorvane
