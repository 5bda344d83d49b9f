// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefonts/etrle.h"
#include "gamefonts/font_file_error.h"
#include "gamefonts/game_font.h"
#include "gamefonts/stci_image.h"
#include "support/game_font_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

// Builds small font images in memory and reads them back, first through the image reader and then
// through the font class on top of it, while the row decoder is also tried on hand-written bytes.
// The two reading tests share these glyphs, given as width, height, x offset and y offset, so a
// changed number here must be followed in their expected values. The 130-wide glyph is wider than
// the 127 pixels one run can hold, and the last glyph is empty. The remaining tests feed in broken
// bytes and compare the exact text of the reason.
const std::vector<TestGlyph> kGlyphs { { 6, 9, 0, 1 }, { 3, 4, 1, 5 }, { 130, 2, -2, 0 },
    { 0, 0, 0, 0 } };

TEST(StciImage, ReadsEverySubImageWithItsOffsetsAndPixels)
{
    const IndexedImage image = ReadStciImage(StciFontBytes(kGlyphs), "font.sti");
    ASSERT_EQ(image.Palette.size(), 256u);
    EXPECT_EQ(image.Palette[1].Green, 254);
    ASSERT_EQ(image.SubImages.size(), kGlyphs.size());
    for (std::size_t i = 0; i < kGlyphs.size(); ++i) {
        const SubImage &read = image.SubImages[i];
        EXPECT_EQ(read.Width, kGlyphs[i].Width);
        EXPECT_EQ(read.Height, kGlyphs[i].Height);
        EXPECT_EQ(read.OffsetX, kGlyphs[i].OffsetX);
        EXPECT_EQ(read.OffsetY, kGlyphs[i].OffsetY);
        EXPECT_EQ(read.Pixels, TestGlyphPixels(kGlyphs[i])) << "glyph " << i;
    }
}

// The advance adds the x offset to the width, so glyph 1 gives 3 + 1 = 4 and glyph 2 gives 130 - 2
// = 128. The height is glyph 0's alone, 9 rows plus a y offset of 1. An index outside 0 to 3
// advances by 0 instead of failing.
TEST(GameFont, AdvanceIsWidthPlusXOffsetAndHeightComesFromGlyphZero)
{
    const GameFont font(StciFontBytes(kGlyphs), "font.sti");
    EXPECT_EQ(font.GlyphCount(), 4);
    EXPECT_EQ(font.Height(), 10);
    EXPECT_EQ(font.Advance(0), 6);
    EXPECT_EQ(font.Advance(1), 4);
    EXPECT_EQ(font.Advance(2), 128);
    EXPECT_EQ(font.Advance(3), 0);
    EXPECT_EQ(font.Advance(4), 0) << "a glyph the font does not have";
    EXPECT_EQ(font.Advance(-1), 0);
}

TEST(Etrle, ShortRowsStayTransparentAndLongRunsAreRefused)
{
    // 0x82 skips two transparent pixels, 0x01 copies the one byte after it (7), and a zero byte
    // ends the row. Row 1 holds only the 5, so its other two pixels stay 0. The length 7 must be
    // given because the text contains zero bytes, where a plain literal would be cut.
    EXPECT_EQ(DecodeEtrle(std::string("\x82\x01\x07\0\x01\x05\0", 7), 3, 2),
        (std::vector<std::uint8_t> { 0, 0, 7, 5, 0, 0 }));
    const struct
    {
        std::string Rows;
        const char *Reason;
    } faults[] = {
        { std::string("\x84\0", 2), "a run passes the end of row 0" },
        { std::string("\0\x02\x01\x01\x02\x01\x01\0", 8), "a run passes the end of row 1" },
        { std::string("\x02\x01", 2), "row 0 ends inside a run" },
        { std::string("\x81", 1), "row 0 has no end" },
        { std::string("\0", 1), "row 1 has no end" },
    };
    for (const auto &fault : faults) {
        try {
            DecodeEtrle(fault.Rows, 3, 2);
            ADD_FAILURE() << fault.Reason << ": decoded";
        } catch (const BadFontData &error) {
            EXPECT_EQ(std::string(error.what()), fault.Reason);
        }
    }
}

// Overwrites bytes in place, so the length and every later position stay as they were. The text is
// taken by value, which leaves the caller's good image intact for the next case.
std::string Patched(std::string bytes, std::size_t at, const std::string &with)
{
    return bytes.replace(at, with.size(), with);
}

TEST(StciImage, ReportsTheFileAndWhatIsWrongWithIt)
{
    const std::string good = StciFontBytes({ { 2, 2, 0, 0 }, { 1, 1, 0, 0 } });
    // A 64-byte header and a palette of 256 colours of 3 bytes put the table at 832. Its two
    // entries of 16 bytes put the pixel data at 864.
    const std::size_t table = 64 + 768;
    const std::size_t data = table + 2 * 16;
    // Each case breaks one thing in an otherwise good image, so that its own check is the one that
    // answers. For example, sub-image 1 moved to offset 9 with 2 bytes would end at 11, past the
    // 10 bytes of pixel data.
    const struct
    {
        std::string Bytes;
        const char *Reason;
    } cases[] = {
        { "STCX" + good.substr(4), "not an STCI image" },
        { good.substr(0, 63), "not an STCI image" },
        { Patched(good, 16, LittleEndian(0x04, 4)), "not an indexed image (a font is one)" },
        { Patched(good, 16, LittleEndian(0x18, 4)),
            "compressed with zlib, which the game's fonts never are" },
        { Patched(good, 16, LittleEndian(0x08, 4)), "not ETRLE-compressed (a font is)" },
        { Patched(good, 24, LittleEndian(100000, 4)), "the file ends inside the palette" },
        { Patched(good, 28, LittleEndian(60000, 2)), "the file ends inside the sub-image table" },
        { good.substr(0, good.size() - 1),
            "the header declares 10 bytes of pixel data, more than the file holds" },
        { Patched(good, table + 16, LittleEndian(9, 4)),
            "sub-image 1 lies outside the pixel data (offset 9, 2 bytes)" },
        { Patched(good, table + 12, LittleEndian(5000, 2) + LittleEndian(5000, 2)),
            "sub-image 0 claims 5000 × 5000 pixels, more than a glyph can have" },
        { Patched(good, data, "\x83"), "sub-image 0: a run passes the end of row 0" },
    };
    for (const auto &c : cases) {
        try {
            GameFont(c.Bytes, "FONT10ARIAL.sti");
            ADD_FAILURE() << c.Reason << ": read";
        } catch (const FontFileError &error) {
            EXPECT_EQ(error.File(), "FONT10ARIAL.sti");
            EXPECT_EQ(error.Reason(), c.Reason);
        }
    }
    try {
        GameFont(StciFontBytes({}), "EMPTY.sti");
        ADD_FAILURE() << "a font without glyphs was read";
    } catch (const FontFileError &error) {
        EXPECT_EQ(error.Reason(), "the font holds no glyphs");
    }
}

} // namespace
} // namespace quorvane
