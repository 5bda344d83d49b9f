#pragma once

#include "gamefonts/glyph_table_data.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quorvane {

class TempDir;

// The bytes of a font for a glyph table in which every character is otherWidth pixels wide but
// those given in widths, and whose height (from glyph 0, 'A') is height: exact pixel numbers for
// the wrapping.
std::string TableFontBytes(GlyphTableId table, const std::map<char16_t, int> &widths,
    int otherWidth, int height, int glyphCount = 188);

// A font's name as the game loads it ("FONT10ARIAL") and its bytes.
using NamedFont = std::pair<std::string, std::string>;

// Writes a game folder into dir whose DATA/FONTS.SLF holds the fonts, spelt as a retail install
// spells it; returns the folder's path.
std::string WriteGameFolder(const TempDir &dir, const std::vector<NamedFont> &fonts);

// The fonts of the tests' game folder, with the English table:
//   FONT10ARIAL      letters 5 px, space 3, 'i' 2, 10 high: 12 a line with the gap of 2;
//   FONT10ARIALBOLD  letters 6 px, space 4, 11 high;
//   FONT12ARIAL      letters 6 px, space 3, 12 high: 14 a line.
std::vector<NamedFont> TestGameFonts();

} // namespace quorvane
