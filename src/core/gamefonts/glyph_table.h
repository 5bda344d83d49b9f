#pragma once

#include "gamefonts/glyph_table_data.h"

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

    // Sorted by character, for a binary search.
    std::vector<GlyphTableEntry> m_entries;
};

} // namespace quorvane
