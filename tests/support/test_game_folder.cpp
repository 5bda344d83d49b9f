// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_game_folder.h"

#include "files/utf8_path.h"
#include "gamefonts/glyph_table.h"
#include "support/game_font_builder.h"
#include "support/temp_dir.h"

#include <filesystem>

namespace quorvane {

// Builds fonts with known pixel widths and packs them into a game folder on disk, so tests can
// work out line breaks by hand. The font list pairs names with finished bytes, which the folder
// writer archives under DATA.
std::string TableFontBytes(GlyphTableId table, const std::map<char16_t, int> &widths,
    int otherWidth, int height, int glyphCount)
{
    std::vector<TestGlyph> glyphs(glyphCount, TestGlyph { otherWidth, 3, 0, 0 });
    // Glyph 0 alone sets the height, as offset plus rows: for 10, 8 rows starting at 2. It needs
    // glyphCount of at least 1.
    glyphs[0] = { otherWidth, height - 2, 0, 2 };
    // Characters without a glyph below glyphCount are skipped silently.
    for (const auto &[character, width] : widths)
        if (const auto glyph = GlyphTable::Of(table).GlyphOf(character);
            glyph && *glyph < glyphCount)
            glyphs[*glyph].Width = width;
    return StciFontBytes(glyphs);
}

std::string WriteGameFolder(const TempDir &dir, const std::vector<NamedFont> &fonts)
{
    SlfBuilder archive("fonts\\");
    for (const auto &[name, bytes] : fonts)
        archive.Add(name + ".STI", bytes);
    const std::string game = dir.file("game");
    // Must come before the write, since opening an ofstream creates no folders and TempDir::write
    // reports no failure.
    std::filesystem::create_directories(Utf8Path(game) / "DATA");
    dir.write("game/DATA/FONTS.SLF", archive.Bytes());
    return game;
}

std::vector<NamedFont> TestGameFonts()
{
    const GlyphTableId english = GlyphTableId::English;
    return {
        { "FONT10ARIAL", TableFontBytes(english, { { u' ', 3 }, { u'i', 2 } }, 5, 10) },
        { "FONT10ARIALBOLD", TableFontBytes(english, { { u' ', 4 } }, 6, 11) },
        { "FONT12ARIAL", TableFontBytes(english, { { u' ', 3 } }, 6, 12) },
    };
}

} // namespace quorvane
