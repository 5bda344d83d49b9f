// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefonts/game_version.h"

#include "gamefonts/ascii_case.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace quorvane {

namespace {

// Polish texts were written in Windows-1250 and read as Windows-1252.
constexpr std::array<std::pair<char16_t, char16_t>, 17> kPolish { { { 143, u'Ź' }, { 163, u'Ł' },
    { 165, u'Ą' }, { 175, u'Ż' }, { 179, u'ł' }, { 182, 179 }, { 185, u'ą' }, { 191, u'ż' },
    { 198, u'Ć' }, { 202, u'Ę' }, { 209, u'Ń' }, { 230, u'ć' }, { 234, u'ę' }, { 241, u'ń' },
    { 338, u'Ś' }, { 339, u'ś' }, { 376, u'ź' } } };

// Single accented letters that English and Chinese texts store in DOS code points.
constexpr std::array<std::pair<char16_t, char16_t>, 3> kDosLetters { { { 128, u'Ç' }, { 130, u'é' },
    { 135, u'ç' } } };

// Maps a unit once and does not look the result up again. In kPolish 182 gives 179, which stays
// 179 although that table also has a pair turning 179 into ł. A unit without a pair comes back
// unchanged.
char16_t Remapped(std::span<const std::pair<char16_t, char16_t>> pairs, char16_t unit)
{
    const auto found = std::find_if(
        pairs.begin(), pairs.end(), [unit](const auto &pair) { return pair.first == unit; });
    return found == pairs.end() ? unit : found->second;
}

// Ivan Dolvich's lines hold Cyrillic as the units 0x044D-0x046C: А-Е, Ё, Ж-Щ, Ы-Я in that order.
char16_t IvanCyrillic(char16_t unit)
{
    // The caller has checked the range 0x044D-0x046C; nothing here does. Each branch shifts a
    // stretch that is unbroken in Unicode: 0x044F is two past the start, so it gives В.
    if (unit <= 0x0452)
        return static_cast<char16_t>(u'А' + (unit - 0x044D));
    // Ё lies outside the А-Я block of Unicode, so no shift of its neighbours reaches it.
    if (unit == 0x0453)
        return u'Ё';
    if (unit <= 0x0467)
        return static_cast<char16_t>(u'Ж' + (unit - 0x0454));
    // A branch of its own because the units have no place for Ъ, which stands between Щ and Ы in
    // Unicode.
    return static_cast<char16_t>(u'Ы' + (unit - 0x0468));
}

} // namespace

// GameVersionNamed searches this list, so a version left out of it cannot be found by name.
const std::vector<GameVersion> &GameVersions()
{
    static const std::vector<GameVersion> versions { GameVersion::English, GameVersion::German,
        GameVersion::Dutch, GameVersion::Italian, GameVersion::Polish, GameVersion::French,
        GameVersion::Russian, GameVersion::RussianGold, GameVersion::Chinese };
    return versions;
}

std::string_view GameVersionName(GameVersion version)
{
    // There is no default, so a compiler can warn about an enumerator without a case. English
    // leaves the switch and shares the final return.
    switch (version) {
    case GameVersion::German:
        return "German";
    case GameVersion::Dutch:
        return "Dutch";
    case GameVersion::Italian:
        return "Italian";
    case GameVersion::Polish:
        return "Polish";
    case GameVersion::French:
        return "French";
    case GameVersion::Russian:
        return "Russian";
    case GameVersion::RussianGold:
        return "Russian Gold";
    case GameVersion::Chinese:
        return "Chinese";
    case GameVersion::English:
        break;
    }
    return "English";
}

std::optional<GameVersion> GameVersionNamed(std::string_view name)
{
    for (const GameVersion version : GameVersions())
        if (AsciiLowerCase(GameVersionName(version)) == AsciiLowerCase(name))
            return version;
    return std::nullopt;
}

// Versions without a case of their own share the English table.
GlyphTableId GlyphTableOf(GameVersion version)
{
    switch (version) {
    case GameVersion::French:
        return GlyphTableId::French;
    case GameVersion::Russian:
        return GlyphTableId::Russian;
    case GameVersion::RussianGold:
        return GlyphTableId::RussianGold;
    case GameVersion::Chinese:
        return GlyphTableId::Chinese;
    default:
        return GlyphTableId::English;
    }
}

WrapRules WrapRulesOf(GameVersion version)
{
    return version == GameVersion::Chinese ? WrapRules::Newer : WrapRules::Original;
}

std::string LanguageArchiveOf(GameVersion version)
{
    switch (version) {
    case GameVersion::English:
        return {};
    // Shares the archive of Russian. The default would build "Russian Gold.slf" from the name.
    case GameVersion::RussianGold:
        return "Russian.slf";
    default:
        // The displayed name doubles as the file name, so changing a text in GameVersionName also
        // changes which archive is looked for.
        return std::string(GameVersionName(version)) + ".slf";
    }
}

// Meant for a raw unit, once. A second pass can change the result: for Polish, 182 gives 179, and
// 179 would then give ł.
char16_t GameCharacter(GameVersion version, char16_t unit)
{
    // No version remaps the ASCII units, which most texts are made of.
    if (unit < 0x80)
        return unit;
    const bool russian = version == GameVersion::Russian || version == GameVersion::RussianGold;
    // Shifts the 64 letters of Windows-1251 onto Unicode: 0xC0 becomes 0x0410 (А) and 0xFF becomes
    // 0x044F (я).
    if (russian && unit >= 0xC0 && unit <= 0xFF)
        return static_cast<char16_t>(unit + 0x350);
    // Has to precede the table lookups below, which return at once and would hand these units back
    // unchanged. Russian is left out, so there 0x044D stays the letter э.
    if (version != GameVersion::Russian && unit >= 0x044D && unit <= 0x046C)
        return IvanCyrillic(unit);
    if (version == GameVersion::Polish)
        return Remapped(kPolish, unit);
    if (version == GameVersion::English || version == GameVersion::Chinese)
        return Remapped(kDosLetters, unit);
    return unit;
}

} // namespace quorvane
