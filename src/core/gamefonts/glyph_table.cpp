#include "gamefonts/glyph_table.h"

#include <algorithm>

namespace quorvane {

namespace {

bool ByCharacter(const GlyphTableEntry &a, const GlyphTableEntry &b)
{
    return a.character < b.character;
}

} // namespace

GlyphTable::GlyphTable(GlyphTableId table)
{
    const auto entries = GlyphTableEntries(table);
    m_entries.assign(entries.begin(), entries.end());
    std::sort(m_entries.begin(), m_entries.end(), ByCharacter);
}

const GlyphTable &GlyphTable::Of(GlyphTableId table)
{
    static const GlyphTable english(GlyphTableId::English);
    static const GlyphTable french(GlyphTableId::French);
    static const GlyphTable russian(GlyphTableId::Russian);
    static const GlyphTable russianGold(GlyphTableId::RussianGold);
    static const GlyphTable chinese(GlyphTableId::Chinese);
    switch (table) {
    case GlyphTableId::French:
        return french;
    case GlyphTableId::Russian:
        return russian;
    case GlyphTableId::RussianGold:
        return russianGold;
    case GlyphTableId::Chinese:
        return chinese;
    case GlyphTableId::English:
        break;
    }
    return english;
}

std::optional<int> GlyphTable::GlyphOf(char16_t character) const
{
    const auto found = std::lower_bound(
        m_entries.begin(), m_entries.end(), GlyphTableEntry { character, 0 }, ByCharacter);
    if (found == m_entries.end() || found->character != character)
        return std::nullopt;
    return found->glyph;
}

} // namespace quorvane
