// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefonts/mapped_font.h"

#include "gamefonts/glyph_table.h"

namespace quorvane {

MappedFont::MappedFont(const GameFont &font, GameVersion version)
    : m_font(&font)
    , m_version(version)
    , m_table(&GlyphTable::Of(GlyphTableOf(version)))
{
    if (WrapRulesOf(version) == WrapRules::Newer)
        m_standIn = m_table->GlyphOf(u'?').value_or(0);
    for (char16_t character = 0; character < kCached; ++character) {
        m_inFont[character] = LookUpInFont(character);
        m_glyphs[character] = LookUpGlyph(character);
        m_advances[character] = m_font->Advance(m_glyphs[character]);
    }
}

bool MappedFont::LookUpInFont(char16_t character) const
{
    const auto glyph = m_table->GlyphOf(character);
    return glyph && m_font->HasGlyph(*glyph);
}

int MappedFont::GlyphOf(char16_t character) const
{
    return character < kCached ? m_glyphs[character] : LookUpGlyph(character);
}

int MappedFont::LookUpGlyph(char16_t character) const
{
    const auto glyph = m_table->GlyphOf(character);
    return glyph && m_font->HasGlyph(*glyph) ? *glyph : m_standIn;
}

int MappedFont::Width(std::u16string_view text) const
{
    int width = 0;
    for (const char16_t character : text)
        width += Advance(character);
    return width;
}

} // namespace quorvane
