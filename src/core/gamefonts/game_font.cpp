// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefonts/game_font.h"

#include "gamefonts/font_file_error.h"

#include <algorithm>

namespace quorvane {

GameFont::GameFont(std::string_view bytes, const std::string &fileName)
    : m_image(ReadStciImage(bytes, fileName))
{
    // Must come before front(), which needs at least one sub-image.
    if (m_image.SubImages.empty())
        throw FontFileError(fileName, "the font holds no glyphs");
    const SubImage &first = m_image.SubImages.front();
    // A glyph 0 that is 10 high with a y offset of 2 gives a height of 12.
    m_height = std::max(0, first.Height + first.OffsetY);
}

int GameFont::Advance(int glyph) const
{
    if (!HasGlyph(glyph))
        return 0;
    // Width 6 with offset -1 advances by 5; with offset -8 the sum is negative and becomes 0, so
    // the pen never moves back.
    return std::max(0, Glyph(glyph).Width + Glyph(glyph).OffsetX);
}

} // namespace quorvane
