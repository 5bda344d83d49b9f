#include "gamefonts/game_font.h"

#include "gamefonts/font_file_error.h"

#include <algorithm>

namespace quorvane {

GameFont::GameFont(std::string_view bytes, const std::string &fileName)
    : m_image(ReadStciImage(bytes, fileName))
{
    if (m_image.subImages.empty())
        throw FontFileError(fileName, "the font holds no glyphs");
    const SubImage &first = m_image.subImages.front();
    m_height = std::max(0, first.height + first.offsetY);
}

int GameFont::Advance(int glyph) const
{
    if (!HasGlyph(glyph))
        return 0;
    return std::max(0, Glyph(glyph).width + Glyph(glyph).offsetX);
}

} // namespace quorvane
