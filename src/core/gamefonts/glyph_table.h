#pragma once

#include "gamefonts/glyph_table_data.h"

#include <array>
#include <optional>
#include <vector>

namespace quorvane {

// A character-to-glyph table of the game, for lookups: the glyph of a character, if it has one.
class GlyphTable
{
public:
    // The table, built once on first use and shared.
    static const GlyphTable &Of(GlyphTableId table);

    std::optional<int> GlyphOf(char16_t character) const;

private:
    explicit GlyphTable(GlyphTableId table);
    std::optional<int> Search(char16_t character) const;

    // Sorted by character, for a binary search.
    std::vector<GlyphTableEntry> m_entries;
    // The glyphs of units 0-255, which most texts are made of, looked up at once; -1 for none.
    std::array<int, 256> m_firstUnits {};
};

} // namespace quorvane
