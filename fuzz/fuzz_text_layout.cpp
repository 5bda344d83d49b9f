// SPDX-License-Identifier: GPL-3.0-or-later
// Any text in any game version, box and routine: laying it out always ends, never reads outside
// the text, and gives lines the verdict can judge.
#include "fuzz_check.h"
#include "gamefonts/fit_verdict.h"
#include "gamefonts/game_font.h"
#include "gamefonts/text_layout.h"
#include "support/game_font_builder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

const GameFont &TestFont()
{
    static const GameFont font(VariedFontBytes(7108), "fuzz.sti");
    return font;
}

} // namespace

// The input: a byte for the version and routine, a byte for the width, then the text's units.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const std::vector<GameVersion> &versions = GameVersions();
    const GameVersion version = versions[data[0] % versions.size()];
    TextBox box;
    box.Routine = static_cast<WrapRoutine>((data[0] / versions.size()) % 4);
    box.Align = static_cast<TextAlign>((data[0] >> 6) % 3);
    box.SizedByParagraphHeight = (data[1] & 0x80) != 0;
    box.Width = data[1] & 0x7F;
    std::u16string units;
    for (size_t i = 2; i + 1 < size; i += 2)
        units += static_cast<char16_t>(data[i] | (data[i + 1] << 8));

    TextLayout layout = LayOutText(units, version, TestFont(), &TestFont(), box);
    FUZZ_CHECK(layout.Height >= 0 && layout.ReservedLines >= 0);
    FUZZ_CHECK(layout.BoxWidth >= box.Width);
    for (const TextLine &line : layout.Lines)
        FUZZ_CHECK(line.Width >= 0 && line.Height > 0);
    SplitIntoPages(layout, 1 + data[1]);
    FUZZ_CHECK(layout.Pages >= 1);
    const FitVerdict verdict = JudgeFit(layout, box, { 3, 100 });
    FUZZ_CHECK(verdict.Fits == verdict.Reason.empty());
    return 0;
}
