// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefonts/mapped_font.h"

#include "gamefonts/glyph_table.h"

namespace quorvane {

MappedFont::MappedFont(const GameFont &font, GameVersion version)
    : m_font(&font)
    , m_table(&GlyphTable::Of(GlyphTableOf(version)))
{
    if (WrapRulesOf(version) == WrapRules::Newer)
        m_standIn = m_table->GlyphOf(u'?').value_or(0);
}

void MappedFont::LookUpOnce(char16_t character) const
{
    CachedGlyph &cached = m_cache[character];
    const auto glyph = m_table->GlyphOf(character);
    cached.InFont = glyph && m_font->HasGlyph(*glyph);
    cached.Glyph = cached.InFont ? *glyph : m_standIn;
    cached.Advance = m_font->Advance(cached.Glyph);
}

bool MappedFont::HasGlyph(char16_t character) const
{
    if (character < kCached)
        return Cached(character).InFont;
    const auto glyph = m_table->GlyphOf(character);
    return glyph && m_font->HasGlyph(*glyph);
}

int MappedFont::GlyphOf(char16_t character) const
{
    return character < kCached ? Cached(character).Glyph : LookUpGlyph(character);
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
