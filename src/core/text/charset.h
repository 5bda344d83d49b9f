// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/utf8.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// The character sets of the game's language versions. A document text is a run of 16-bit units as
// the game decodes them; a set says which character the user sees and types for each unit. Every
// set is a permutation of the 65,536 units: a unit the set does not name shows as the character of
// the same value, and a unit whose character the set gives to another unit takes the character
// that unit left free, so reading loses nothing and no two units share a character.
enum class CharsetId {
    // Windows-1252 for units 0-255 and the Cyrillic letters the game draws for Ivan's lines.
    Western,
    // The Russian releases: units 0xC0-0xFF are А-я; no Ivan's letters.
    Russian,
    // The Polish release: sixteen Polish letters in place of Windows-1252 characters; the center
    // code is stored as 183, and a stored 180 is the letter ł.
    Polish,
    // Localised and newer files: every unit is the Unicode character of its value.
    Unicode,
};

inline constexpr CharsetId kAllCharsets[]
    = { CharsetId::Western, CharsetId::Russian, CharsetId::Polish, CharsetId::Unicode };

// "western", "russian", "polish" or "unicode": the name in types.ini, the settings and the CLI.
std::string_view CharsetName(CharsetId charset);
// The name for people: "Western", "Russian", "Polish" or "Unicode".
std::string_view CharsetTitle(CharsetId charset);
// The set of a name in any case, surrounding blanks ignored; none for any other name.
std::optional<CharsetId> CharsetNamed(std::string_view name);

// The character of a unit, and the unit of a character. Characters are those of the Basic
// Multilingual Plane; a lone surrogate is its own unit but is no character a user can type.
char16_t CharacterOfUnit(CharsetId charset, char16_t unit);
char16_t UnitOfCharacter(CharsetId charset, char16_t character);

// The character of every unit, by unit: for the loops over whole texts, which look each one up.
const char16_t *CharactersOfUnits(CharsetId charset);

// True for the units the set itself gives another character (not those that only take a character
// left free).
bool IsRemappedUnit(CharsetId charset, char16_t unit);

// True for the characters a set can store: every one of the Basic Multilingual Plane but the lone
// surrogates.
constexpr bool IsStorableCharacter(char32_t character)
{
    return character <= 0xFFFF && (character < 0xD800 || character > 0xDFFF);
}

// The stored cell of the center code: 180, or 183 in the Polish set.
char16_t CenterCell(CharsetId charset);

// The UTF-8 form of document units in a set. A lone surrogate unit, which no file of the game
// holds, becomes U+FFFD.
std::string UnitsToUtf8(std::u16string_view units, CharsetId charset);

struct CharsetText
{
    std::u16string Units;
    // Every character that was left out, in text order; empty when the conversion was exact.
    std::vector<RefusedCharacter> Unstorable;
};

// The units of a UTF-8 text in a set; each character beyond the set, and each malformed sequence,
// is left out and listed.
CharsetText Utf8ToUnits(std::string_view utf8, CharsetId charset);

// The units of 8-bit codes: each code is the unit of the same value.
std::u16string WidenCodes(std::string_view codes);

} // namespace quorvane
