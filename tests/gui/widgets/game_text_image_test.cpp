// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's drawing of the game's text: each glyph's pixels where the game puts them, compared
// with an image the test draws from the same glyphs; the zoom in whole pixels; the colour code.

#include "widgets/game_preview.h"
#include "widgets/game_text_image.h"

#include "gamefonts/game_font.h"
#include "gamefonts/glyph_table.h"
#include "gamefonts/text_layout.h"
#include "support/game_font_builder.h"

#include <QImage>
#include <QTest>

#include <vector>

using namespace quorvane;

namespace {

constexpr int kGlyphCount = 188;

int GlyphOf(char16_t character)
{
    return *GlyphTable::Of(GlyphTableId::English).GlyphOf(character);
}

// Glyphs of the English table: 'A' 4 wide with offsets, 'B' drawn one pixel right of and below
// the pen and one wider in advance, everything else 2 wide; 'A' sets the height (5 + 2 = 7).
std::vector<TestGlyph> TestGlyphs()
{
    std::vector<TestGlyph> glyphs(kGlyphCount, TestGlyph { 2, 3, 0, 0 });
    glyphs[static_cast<size_t>(GlyphOf(u'A'))] = { 4, 5, 0, 2 };
    glyphs[static_cast<size_t>(GlyphOf(u'B'))] = { 3, 4, 1, 3 };
    glyphs[static_cast<size_t>(GlyphOf(u' '))] = { 3, 1, 0, 0 };
    return glyphs;
}

const GameFont &Font()
{
    static const GameFont font(StciFontBytes(TestGlyphs()), "test.sti");
    return font;
}

// The test's own drawing of text on one line from x = 0: each glyph's foreground pixels (index 2
// and up) at the pen plus its offsets, the pen moved on by width plus x offset.
QImage ExpectedLine(std::u16string_view text, QSize size, const GameTextColours &colours)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colours.Background);
    const std::vector<TestGlyph> glyphs = TestGlyphs();
    int pen = 0;
    for (const char16_t character : text) {
        const TestGlyph &glyph = glyphs[static_cast<size_t>(GlyphOf(character))];
        const std::vector<std::uint8_t> pixels = TestGlyphPixels(glyph);
        for (int y = 0; y < glyph.Height; ++y)
            for (int x = 0; x < glyph.Width; ++x)
                if (pixels[static_cast<size_t>(y * glyph.Width + x)] >= 2)
                    image.setPixelColor(pen + glyph.OffsetX + x, glyph.OffsetY + y, colours.Text);
        pen += glyph.Width + glyph.OffsetX;
    }
    return image;
}

TextLayout LaidOut(std::u16string_view text, WrapRoutine routine, int width)
{
    TextBox box;
    box.Routine = routine;
    box.Width = width;
    return LayOutText(text, GameVersion::English, Font(), nullptr, box);
}

} // namespace

class GameTextImageTest : public QObject
{
    Q_OBJECT

private slots:
    void glyphsAreDrawnAtThePenPlusTheirOffsets()
    {
        const GameTextColours colours = LaptopColours(Font());
        const std::u16string text = u"AB BA";
        const QSize size(30, 10);
        QImage drawn(size, QImage::Format_RGB32);
        drawn.fill(colours.Background);
        DrawGameText(drawn, QPoint(0, 0), LaidOut(text, WrapRoutine::SingleLine, 0), Font(),
            nullptr, GameVersion::English, colours);
        QCOMPARE(drawn, ExpectedLine(text, size, colours));
    }

    void thePreviewShowsTheGlyphsInWholePixelsAtItsZoom()
    {
        const std::u16string text = u"ABBA";
        FieldFit fit;
        fit.Font = &Font();
        fit.Layout = LaidOut(text, WrapRoutine::Plain, 40);
        GameFieldLayout layout;
        layout.Box.Width = 40;
        const GameTextColours colours = LaptopColours(Font());
        // The text's own pixels: 4 + 4 + 4 + 4 wide, 7 high, beside the box's margin.
        const QImage expected = ExpectedLine(text, QSize(16, 7), colours);
        for (const int zoom : { 1, 3 }) {
            const QImage image = PreviewImage(fit, layout, GameVersion::English, zoom);
            QCOMPARE(image.width(), (40 + 2 * kPreviewMargin + 1) * zoom);
            const QImage glyphs
                = image.copy(kPreviewMargin * zoom, kPreviewMargin * zoom, 16 * zoom, 7 * zoom);
            QCOMPARE(glyphs, expected.scaled(expected.size() * zoom));
        }
    }

    void theColourCodeDrawsTheFollowingWordsInTheHighlightColour()
    {
        // The code, a word of its own, colours "AB"; the default code ends it before "BA".
        const TextLayout layout = LaidOut(u"A \u00b4 AB \u00b5 BA", WrapRoutine::Paragraph, 200);
        QCOMPARE(layout.Lines.size(), size_t(1));
        const GameTextColours colours = LaptopColours(Font());
        QImage drawn(60, 10, QImage::Format_RGB32);
        drawn.fill(colours.Background);
        DrawGameText(drawn, QPoint(0, 0), layout, Font(), nullptr, GameVersion::English, colours);
        QList<QColor> seen[2];
        for (const TextRun &run : layout.Lines.front().Runs) {
            const bool highlit = run.Colour == TextColour::Highlight;
            for (int x = run.X; x < run.X + 8; ++x)
                for (int y = 0; y < 7; ++y)
                    if (drawn.pixelColor(x, y) != colours.Background)
                        seen[highlit ? 1 : 0].append(drawn.pixelColor(x, y));
        }
        QVERIFY(!seen[1].isEmpty());
        for (const QColor &colour : seen[1])
            QCOMPARE(colour, colours.Highlight);
        QVERIFY(seen[0].contains(colours.Text));
    }
};

QTEST_MAIN(GameTextImageTest)
#include "game_text_image_test.moc"
