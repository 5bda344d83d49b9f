#pragma once

#include "gamefonts/glyph_table_data.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// A release of the game, which decides the character-to-glyph table, how units are read as
// characters, the language archive and the wrapping routines.
enum class GameVersion {
    English,
    German,
    Dutch,
    Italian,
    Polish,
    French,
    // The BUKA release.
    Russian,
    RussianGold,
    // The community localisation, drawn by the newer game code.
    Chinese,
};

// Which of the game's wrapping routines draw a version's texts.
enum class WrapRules {
    // The routines of the original release, with their quirks.
    Original,
    // The rewritten routines that the Chinese localisation needs: breaks before CJK characters,
    // codes
    // anywhere, '?' for a character without a glyph.
    Newer,
};

// Every version, in the order a choice lists them.
const std::vector<GameVersion> &GameVersions();
// "English", ..., "Russian Gold", "Chinese".
std::string_view GameVersionName(GameVersion version);
// The version of a name as GameVersionName gives it, in any case; nothing for another name.
std::optional<GameVersion> GameVersionNamed(std::string_view name);

GlyphTableId GlyphTableOf(GameVersion version);
WrapRules WrapRulesOf(GameVersion version);
// The file name of the version's own archive ("Russian.slf"); empty for English, which has none.
std::string LanguageArchiveOf(GameVersion version);

// The character the game draws for a decoded unit of a text: the version's remap of units that the
// game's texts store in another code page (Russian and Polish) or as stand-ins (the Cyrillic
// of one character's lines, a few accented letters); every other unit as it is.
char16_t GameCharacter(GameVersion version, char16_t unit);

} // namespace quorvane
