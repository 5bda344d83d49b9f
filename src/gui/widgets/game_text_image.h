// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefonts/game_version.h"

#include <QColor>

class QImage;
class QPoint;

namespace quorvane {

class GameFont;
struct TextLayout;

// The colours of the game's pixels in a preview, approximated from a font's palette: the game
// draws a font's foreground pixels in one colour of its palette and leaves the rest to the screen.
struct GameTextColours
{
    QColor Background;
    QColor Text;
    // The paragraph wrap's colour code.
    QColor Highlight;
    // The glyphs' shadow pixels; not drawn when invalid, as on the laptop's pages.
    QColor Shadow;
};

// The laptop's colours as the font's palette holds them: black text (FONT_MCOLOR_BLACK, 0) on the
// lightest grey (FONT_WHITE, 208), the colour code in light green (184), no shadow. A palette too
// short for an index gives a fixed colour near the game's.
GameTextColours LaptopColours(const GameFont &font);

// Draws the glyphs of the layout's runs into image with the box's top left corner at origin, as
// the game draws them: each glyph at the pen plus its offsets, the pen moved on by its advance;
// bold runs with boldFont (font when null). Pixels outside the image are left out.
void DrawGameText(QImage &image, QPoint origin, const TextLayout &layout, const GameFont &font,
    const GameFont *boldFont, GameVersion version, const GameTextColours &colours);

} // namespace quorvane
