// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a font file: reading either fails with a FontFileError naming the file, or gives
// glyphs whose pixels fill their size exactly and whose metrics the wrapping can use.
#include "fuzz_check.h"
#include "gamefonts/font_file_error.h"
#include "gamefonts/game_font.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    try {
        const GameFont font(bytes, "fuzz.sti");
        FUZZ_CHECK(font.GlyphCount() > 0 && font.Height() >= 0);
        for (int glyph = 0; glyph < font.GlyphCount(); ++glyph) {
            const SubImage &image = font.Glyph(glyph);
            FUZZ_CHECK(image.Pixels.size() == static_cast<size_t>(image.Width) * image.Height);
            FUZZ_CHECK(font.Advance(glyph) >= 0);
        }
    } catch (const FontFileError &error) {
        FUZZ_CHECK(error.File() == "fuzz.sti" && !error.Reason().empty());
    }
    return 0;
}
