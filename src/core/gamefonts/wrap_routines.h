// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefonts/layout_builder.h"
#include "gamefonts/mapped_font.h"
#include "gamefonts/text_layout.h"

#include <string_view>

namespace quorvane {

// The game's wrapping routines over the characters of a text (remapped for the version, up to its
// first 0), each a port of the game's own loop so that its quirks come out as the game shows them.

// The plain wrap of the original game (LineWrap and DisplayWrappedString): draws into out and
// returns the width the text was laid out in.
int OriginalLineWrap(std::u16string_view text, const TextBox &box, LayoutBuilder &out);
// The plain wrap of the newer game: breaks at spaces, after '-' and before CJK characters, and
// splits a word wider than the box.
int NewerLineWrap(std::u16string_view text, const TextBox &box, LayoutBuilder &out);

// The lines of a text that the paragraph wrap's display routine draws and those its height routine
// counts.
struct ParagraphLines
{
    int Drawn = 0;
    int Measured = 0;
};

// The paragraph wrap with codes of the original game: its display routine, which draws into draw
// when given, and its height routine, both in one go.
ParagraphLines OriginalParagraphWrap(std::u16string_view text, const TextBox &box,
    const MappedFont &font, const MappedFont &bold, LayoutBuilder *draw);
// The paragraph wrap with codes of the newer game: the display routine when draw is given, which
// it draws into, the height routine otherwise. Returns the number of lines the routine counts.
int NewerParagraphWrap(std::u16string_view text, const TextBox &box, const MappedFont &font,
    const MappedFont &bold, LayoutBuilder *draw);

} // namespace quorvane
