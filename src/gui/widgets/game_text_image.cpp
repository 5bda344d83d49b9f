// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/game_text_image.h"

#include "gamefonts/game_font.h"
#include "gamefonts/mapped_font.h"
#include "gamefonts/text_layout.h"

#include <QImage>
#include <QPoint>

namespace quorvane {

namespace {

// The game's colour indices in its fonts' palettes.
constexpr int kBlackIndex = 0;
constexpr int kWhiteIndex = 208;
constexpr int kHighlightIndex = 184;

QColor PaletteEntry(const GameFont &font, int index, QColor otherwise)
{
    const auto &palette = font.Palette();
    // Guards the upper end only, so index must not be negative. A palette of 16 entries gives the
    // fallback for 208.
    if (index >= static_cast<int>(palette.size()))
        return otherwise;
    const PaletteColour &colour = palette[static_cast<size_t>(index)];
    return QColor(colour.Red, colour.Green, colour.Blue);
}

void DrawPixel(QImage &image, int x, int y, const QColor &colour)
{
    // An invalid colour draws nothing, which is how callers leave the shadow out. The bounds test
    // lets a glyph hang over the image's edge with only its outer pixels lost.
    if (colour.isValid() && image.rect().contains(x, y))
        image.setPixelColor(x, y, colour);
}

void DrawGlyph(QImage &image, QPoint pen, const SubImage &glyph, const QColor &foreground,
    const QColor &shadow)
{
    for (int row = 0; row < glyph.Height; ++row)
        for (int column = 0; column < glyph.Width; ++column) {
            // Pixels are stored row by row without padding: row 2, column 3 of a glyph 8 wide is
            // element 2 * 8 + 3 = 19.
            const auto index
                = glyph.Pixels[static_cast<size_t>(row) * static_cast<size_t>(glyph.Width)
                    + static_cast<size_t>(column)];
            // 0 is transparent, 1 the shadow, any other index the foreground.
            if (index == 0)
                continue;
            DrawPixel(image, pen.x() + glyph.OffsetX + column, pen.y() + glyph.OffsetY + row,
                index == 1 ? shadow : foreground);
        }
}

} // namespace

GameTextColours LaptopColours(const GameFont &font)
{
    // In the order of the struct's fields: background, text, highlight, shadow. The last is an
    // invalid colour, which DrawPixel skips.
    return { PaletteEntry(font, kWhiteIndex, QColor(255, 255, 255)),
        PaletteEntry(font, kBlackIndex, QColor(0, 0, 0)),
        PaletteEntry(font, kHighlightIndex, QColor(0, 206, 0)), QColor() };
}

void DrawGameText(QImage &image, QPoint origin, const TextLayout &layout, const GameFont &font,
    const GameFont *boldFont, GameVersion version, const GameTextColours &colours)
{
    const MappedFont base(font, version);
    const MappedFont bold(boldFont ? *boldFont : font, version);
    for (const TextLine &line : layout.Lines)
        for (const TextRun &run : line.Runs) {
            const MappedFont &mapped = run.Bold ? bold : base;
            const QColor &foreground
                = run.Colour == TextColour::Highlight ? colours.Highlight : colours.Text;
            // The bold font is drawn without a shadow.
            const QColor shadow = run.Bold ? QColor() : colours.Shadow;
            // Each run starts at its own X from the layout, so the advances of one run do not
            // carry over into the next.
            QPoint pen = origin + QPoint(run.X, line.Y);
            for (const char16_t character : run.Text) {
                const int glyph = mapped.GlyphOf(character);
                // A character without a glyph draws nothing, yet the pen still moves on by its
                // advance, so the characters after it keep their places.
                if (mapped.Font().HasGlyph(glyph))
                    DrawGlyph(image, pen, mapped.Font().Glyph(glyph), foreground, shadow);
                pen.rx() += mapped.Advance(character);
            }
        }
}

} // namespace quorvane
