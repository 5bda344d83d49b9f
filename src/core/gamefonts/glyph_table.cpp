// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefonts/glyph_table.h"

#include <algorithm>

namespace quorvane {

namespace {

// Compares characters only, so the glyph of 0 in the key that Search builds has no effect.
bool ByCharacter(const GlyphTableEntry &a, const GlyphTableEntry &b)
{
    return a.Character < b.Character;
}

} // namespace

GlyphTable::GlyphTable(GlyphTableId table)
{
    const auto entries = GlyphTableEntries(table);
    m_entries.assign(entries.begin(), entries.end());
    // Sorting has to come before the loop below, which already calls Search and its binary search.
    std::sort(m_entries.begin(), m_entries.end(), ByCharacter);
    for (size_t character = 0; character < m_firstUnits.size(); ++character)
        m_firstUnits[character] = Search(static_cast<char16_t>(character)).value_or(-1);
}

// The enumerator's value is the index, so a new GlyphTableId needs its table at the same position
// here.
const GlyphTable &GlyphTable::Of(GlyphTableId table)
{
    // In the order of GlyphTableId.
    static const GlyphTable tables[] { GlyphTable(GlyphTableId::English),
        GlyphTable(GlyphTableId::French), GlyphTable(GlyphTableId::Russian),
        GlyphTable(GlyphTableId::RussianGold), GlyphTable(GlyphTableId::Chinese) };
    return tables[static_cast<int>(table)];
}

std::optional<int> GlyphTable::GlyphOf(char16_t character) const
{
    // Units 0-255 are answered from the array alone, where -1 means no glyph; glyph 0 is a valid
    // answer. From 256 on, the sorted entries are searched.
    if (character < m_firstUnits.size()) {
        const int glyph = m_firstUnits[character];
        return glyph < 0 ? std::nullopt : std::optional<int>(glyph);
    }
    return Search(character);
}

std::optional<int> GlyphTable::Search(char16_t character) const
{
    const auto found = std::lower_bound(
        m_entries.begin(), m_entries.end(), GlyphTableEntry { character, 0 }, ByCharacter);
    // lower_bound gives the first entry not below the character, which may be the next higher one,
    // or the end when there is none.
    if (found == m_entries.end() || found->Character != character)
        return std::nullopt;
    return found->Glyph;
}

} // namespace quorvane
