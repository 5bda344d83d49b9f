#pragma once

#include "gamefonts/game_font.h"
#include "support/test_game_folder.h"

#include <map>

namespace quorvane {

// A font for a glyph table in which every character is otherWidth pixels wide but those given in
// widths, and whose height (from glyph 0, 'A') is height: exact pixel numbers for the wrapping.
inline GameFont WidthFont(GlyphTableId table, const std::map<char16_t, int> &widths, int otherWidth,
    int height, int glyphCount = 188)
{
    return GameFont(TableFontBytes(table, widths, otherWidth, height, glyphCount), "test.sti");
}

// Letters 5 pixels wide, a space 3, 'i' 2; 10 pixels high, so a line with the gap of 2 takes 12.
inline GameFont BaseFont(GlyphTableId table = GlyphTableId::English, int glyphCount = 188)
{
    return WidthFont(table, { { u' ', 3 }, { u'i', 2 } }, 5, 10, glyphCount);
}

// The bold font: letters 6 pixels wide, a space 4; 11 pixels high.
inline GameFont BoldFont() { return WidthFont(GlyphTableId::English, { { u' ', 4 } }, 6, 11); }

} // namespace quorvane
