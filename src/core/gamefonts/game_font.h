// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefonts/stci_image.h"

#include <string>
#include <string_view>

namespace quorvane {

// A font of the game: one glyph a sub-image of an STCI image. The game advances the pen by a
// glyph's width plus its x offset, with no spacing, and takes the font's height from glyph 0.
class GameFont
{
public:
    // Reads the bytes of a font file; fileName names it in messages. Throws FontFileError when the
    // image cannot be read or holds no glyph.
    GameFont(std::string_view bytes, const std::string &fileName);

    int GlyphCount() const { return static_cast<int>(m_image.SubImages.size()); }
    bool HasGlyph(int glyph) const { return glyph >= 0 && glyph < GlyphCount(); }
    // The pixels of a glyph that HasGlyph.
    const SubImage &Glyph(int glyph) const { return m_image.SubImages[glyph]; }
    const std::vector<PaletteColour> &Palette() const { return m_image.Palette; }

    // Width plus x offset of a glyph, never below 0; 0 for a glyph the font does not have.
    int Advance(int glyph) const;
    // Height plus y offset of glyph 0.
    int Height() const { return m_height; }

private:
    IndexedImage m_image;
    int m_height = 0;
};

} // namespace quorvane
