// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefonts/game_font.h"
#include "gamefonts/game_version.h"

#include <array>
#include <string_view>

namespace quorvane {

class GlyphTable;

// A font seen through a version's character-to-glyph table: the glyphs and widths the game uses for
// the characters of a text. The font must outlive it.
class MappedFont
{
public:
    MappedFont(const GameFont &font, GameVersion version);

    const GameFont &Font() const { return *m_font; }
    GameVersion Version() const { return m_version; }
    int Height() const { return m_font->Height(); }

    // True when the table gives the character a glyph that the font has.
    bool HasGlyph(char16_t character) const
    {
        return character < kCached ? m_inFont[character] : LookUpInFont(character);
    }
    // The glyph the game draws: the table's, or for a character without one the stand-in of the
    // version's routines (glyph 0, 'A', in the original game; '?' in the newer one).
    int GlyphOf(char16_t character) const;
    int Advance(char16_t character) const
    {
        return character < kCached ? m_advances[character] : m_font->Advance(GlyphOf(character));
    }
    // The sum of the advances, as the game measures a string.
    int Width(std::u16string_view text) const;

private:
    // The units 0-255, which most texts are made of, are looked up once, when the font is made, as
    // the wrapping routines measure each character many times; an array each, the advances the
    // most used, so that a unit's entry is at its own index.
    static constexpr char16_t kCached = 256;

    int LookUpGlyph(char16_t character) const;
    bool LookUpInFont(char16_t character) const;

    const GameFont *m_font;
    GameVersion m_version;
    const GlyphTable *m_table;
    int m_standIn = 0;
    std::array<int, kCached> m_advances {};
    std::array<int, kCached> m_glyphs {};
    std::array<bool, kCached> m_inFont {};
};

} // namespace quorvane
