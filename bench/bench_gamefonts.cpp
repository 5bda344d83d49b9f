// Laying out a text as the game draws it, as the preview does on every keystroke: an item
// description with the plain wrap and a long e-mail with the paragraph wrap, in both versions of
// the game's routines.
#include "gamefonts/game_font.h"
#include "gamefonts/text_layout.h"
#include "support/game_font_builder.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace quorvane;

namespace {

const GameFont &BenchFont()
{
    static const GameFont font(VariedFontBytes(7108), "bench.sti");
    return font;
}

// Words of two to nine letters, with a bold word and a new line now and then.
std::u16string TextOf(int units)
{
    std::u16string text;
    for (int word = 0; static_cast<int>(text.size()) < units; ++word) {
        if (word % 17 == 16)
            text += u"\u00B2 bold \u00B2 ";
        if (word % 29 == 28)
            text += u"\u00B1 ";
        text += std::u16string(2 + word % 8, static_cast<char16_t>(u'a' + word % 26)) + u' ';
    }
    text.resize(units);
    return text;
}

void BM_LayOutText(benchmark::State &state, WrapRoutine routine, GameVersion version, int width)
{
    const std::u16string text = TextOf(static_cast<int>(state.range(0)));
    const TextBox box { routine, width };
    for (auto _ : state)
        benchmark::DoNotOptimize(LayOutText(text, version, BenchFont(), &BenchFont(), box));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK_CAPTURE(BM_LayOutText, plain_original, WrapRoutine::Plain, GameVersion::English, 301)
    ->Arg(160)
    ->Arg(2000);
BENCHMARK_CAPTURE(BM_LayOutText, plain_newer, WrapRoutine::Plain, GameVersion::Chinese, 301)
    ->Arg(160)
    ->Arg(2000);
BENCHMARK_CAPTURE(
    BM_LayOutText, paragraph_original, WrapRoutine::Paragraph, GameVersion::English, 403)
    ->Arg(160)
    ->Arg(2000);
BENCHMARK_CAPTURE(BM_LayOutText, paragraph_newer, WrapRoutine::Paragraph, GameVersion::Chinese, 403)
    ->Arg(160)
    ->Arg(2000);

} // namespace
