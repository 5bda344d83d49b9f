// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefonts/fit_verdict.h"
#include "gamefonts/format_codes.h"
#include "gamefonts/text_layout.h"
#include "width_fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quorvane {
namespace {

std::vector<std::u16string> LineTexts(const TextLayout &layout)
{
    std::vector<std::u16string> texts;
    for (const TextLine &line : layout.Lines) {
        std::u16string text;
        for (const TextRun &run : line.Runs)
            text += run.Text;
        texts.push_back(text);
    }
    return texts;
}

using Lines = std::vector<std::u16string>;

TextLayout Plain(std::u16string_view text, int width, GameVersion version = GameVersion::English,
    bool centred = false)
{
    static const GameFont font = BaseFont();
    return LayOutText(text, version, font, nullptr,
        { WrapRoutine::Plain, width, 2, centred ? TextAlign::Centre : TextAlign::Left });
}

bool HasNote(const TextLayout &layout, LayoutNoteKind kind)
{
    for (const LayoutNote &note : layout.Notes)
        if (note.Kind == kind)
            return true;
    return false;
}

TEST(OriginalPlainWrap, BreaksAtTheLastSpaceOnceTheSumPassesTheWidth)
{
    // "aaa bbb" is 15 + 3 + 15 = 33 pixels: it fits a width of 33, not one of 32.
    const TextLayout fits = Plain(u"aaa bbb ccc", 33);
    EXPECT_EQ(LineTexts(fits), (Lines { u"aaa bbb", u"ccc" }));
    EXPECT_EQ(fits.Lines[0].Width, 33);
    EXPECT_EQ(fits.Lines[1].Y, 12);
    EXPECT_EQ(fits.Height, 24);
    EXPECT_EQ(fits.BoxWidth, 33);

    const TextLayout narrower = Plain(u"aaa bbb ccc", 32);
    EXPECT_EQ(LineTexts(narrower), (Lines { u"aaa", u"bbb", u"ccc" }));
    EXPECT_EQ(narrower.Height, 36);
    EXPECT_TRUE(narrower.Notes.empty());
}

TEST(OriginalPlainWrap, CentresEachLineInTheBoxRoundingUp)
{
    const TextLayout layout = Plain(u"aaa bbbb", 20, GameVersion::English, true);
    ASSERT_EQ(layout.Lines.size(), 2u);
    EXPECT_EQ(layout.Lines[0].Runs[0].X, 3) << "(20 - 15 + 1) / 2";
    EXPECT_EQ(layout.Lines[1].Runs[0].X, 0) << "(20 - 20 + 1) / 2";
}

TEST(OriginalPlainWrap, ANewLineCodeEndsTheText)
{
    const std::u16string text = u"aaa bbb ccc" + std::u16string(1, kNewLineCode) + u"dd";
    // Broken char by char, the text stops at the code.
    const TextLayout stops = Plain(text, 30);
    EXPECT_EQ(LineTexts(stops), (Lines { u"aaa", u"bbb", u"ccc" }));
    ASSERT_EQ(stops.Notes.size(), 1u);
    EXPECT_EQ(stops.Notes[0].Text,
        "the plain wrap ends the text at its new-line code: the 2 characters after it are not "
        "shown");

    // When the rest after a break is narrower than the box ("ccc", code, "d": 25 < 30), the game
    // takes it whole, stops at the code, and adds an empty line.
    const TextLayout rest = Plain(u"aaa bbb ccc" + std::u16string(1, kNewLineCode) + u"d", 30);
    EXPECT_EQ(LineTexts(rest), (Lines { u"aaa", u"bbb", u"ccc", u" " }));
    EXPECT_EQ(rest.Height, 48);
}

TEST(OriginalPlainWrap, AWordWiderThanTheBoxWidensItToTheRestOfTheText)
{
    // Eight a's are 40 pixels in a box of 30: the box becomes 1 + 40 + 3 + 10 = 54 wide, and the
    // first 'a', counted twice, pushes the last 'b' out, which the game drops.
    const TextLayout layout = Plain(u"aaaaaaaa bb", 30);
    EXPECT_EQ(layout.BoxWidth, 54);
    EXPECT_EQ(LineTexts(layout), (Lines { u"aaaaaaaa b", u"" }));
    EXPECT_EQ(layout.Lines[0].Width, 48);
    EXPECT_TRUE(HasNote(layout, LayoutNoteKind::WordWiderThanBox));
    EXPECT_TRUE(HasNote(layout, LayoutNoteKind::CharacterDropped));
    const TextBox box { WrapRoutine::Plain, 30 };
    EXPECT_EQ(JudgeFit(layout, box, {}).Reason, "a line 48 px wide; the box holds 30");

    // A word that starts a later line widens the box the same way.
    const TextLayout later = Plain(u"aa aaaaaaaa", 30);
    EXPECT_EQ(LineTexts(later).front(), u"aa");
    EXPECT_EQ(later.BoxWidth, 41);
}

TEST(OriginalPlainWrap, ALongTextGetsAPixelWiderEvery301Characters)
{
    // Three words of 25 with two spaces need 81 pixels: a box of 80 holds two words a line until
    // the game's own stop-gap has widened it by a pixel.
    std::u16string text;
    for (int i = 0; i < 60; ++i)
        text += u"aaaaa ";
    const Lines lines = LineTexts(Plain(text, 80));
    EXPECT_EQ(lines.front(), u"aaaaa aaaaa");
    EXPECT_NE(std::find(lines.begin(), lines.end(), u"aaaaa aaaaa aaaaa"), lines.end());
    EXPECT_LT(lines.size(), 30u);
}

TEST(OriginalPlainWrap, ReadsTheTextAsAFormatString)
{
    const TextLayout doubled = Plain(u"50%% off", 100);
    EXPECT_EQ(LineTexts(doubled), (Lines { u"50% off" }));
    EXPECT_TRUE(doubled.Notes.empty());
    const TextLayout single = Plain(u"50% off", 100);
    ASSERT_EQ(single.Notes.size(), 1u);
    EXPECT_EQ(single.Notes[0].Kind, LayoutNoteKind::PercentSign);
    EXPECT_TRUE(Plain(u"50% off", 100, GameVersion::Chinese).Notes.empty());
}

TEST(NewerPlainWrap, BreaksAtSpacesAfterHyphensAndSplitsLongWords)
{
    EXPECT_EQ(LineTexts(Plain(u"  aaa bbb ccc", 32, GameVersion::Chinese)),
        (Lines { u"aaa", u"bbb", u"ccc" }));
    EXPECT_EQ(LineTexts(Plain(u"aaa-bbb", 30, GameVersion::Chinese)), (Lines { u"aaa-", u"bbb" }));
    // The split does not count the character it starts the next line with.
    const TextLayout split = Plain(u"aaaaaaaaaaaaa", 30, GameVersion::Chinese);
    EXPECT_EQ(LineTexts(split), (Lines { u"aaaaaa", u"aaaaaaa" }));
    EXPECT_EQ(split.BoxWidth, 30);
    EXPECT_TRUE(HasNote(split, LayoutNoteKind::WordWiderThanBox));
}

TEST(NewerPlainWrap, BreaksBeforeCjkCharactersAndCentresRoundingDown)
{
    static const GameFont chinese = BaseFont(GlyphTableId::Chinese, 7108);
    const TextBox box { WrapRoutine::Plain, 20, 2, TextAlign::Centre };
    const TextLayout layout = LayOutText(u"中文字体", GameVersion::Chinese, chinese, nullptr, box);
    EXPECT_EQ(LineTexts(layout), (Lines { u"中文字体" }));
    const TextLayout narrow = LayOutText(u"中文字体", GameVersion::Chinese, chinese, nullptr,
        { WrapRoutine::Plain, 12, 2, TextAlign::Centre });
    // The break falls before the character that would have fitted last: the newer loop sets the
    // break before each CJK character only after it has checked the width.
    EXPECT_EQ(LineTexts(narrow), (Lines { u"中", u"文", u"字体" }));
    EXPECT_EQ(narrow.Lines[0].Runs[0].X, 3) << "(12 - 5) / 2";
}

TEST(SingleLine, IsOneLineHoweverWideAndMayStickOut)
{
    static const GameFont font = BaseFont();
    const TextBox box { WrapRoutine::SingleLine, 30, 2, TextAlign::Centre };
    const TextLayout layout = LayOutText(u"aaa bbb", GameVersion::English, font, nullptr, box);
    ASSERT_EQ(layout.Lines.size(), 1u);
    EXPECT_EQ(layout.Lines[0].Runs[0].X, -1) << "(30 - 33 + 1) / 2";
    EXPECT_EQ(JudgeFit(layout, box, {}).Reason, "33 px wide; the box holds 30");
}

TEST(CutLine, KeepsTheCharactersThatFitWithThreeDotsAfterThem)
{
    // Letters 5 px, a dot 2: "..." takes 6, so a box of 20 keeps two letters (10 + 6 = 16).
    static const GameFont font = WidthFont(GlyphTableId::English, { { u'.', 2 } }, 5, 10);
    static const GameFont chinese = WidthFont(GlyphTableId::Chinese, { { u'.', 2 } }, 5, 10, 7108);
    struct Case
    {
        const char16_t *Text;
        int Width;
        GameVersion Version;
        const char16_t *Shown;
        int ShownWidth;
        int UncutWidth;
    };
    const Case cases[] = {
        { u"aaaa", 20, GameVersion::English, u"aaaa", 20, 0 },
        { u"aaaaa", 20, GameVersion::English, u"aa...", 16, 25 },
        { u"aaaaa", 21, GameVersion::English, u"aaa...", 21, 25 },
        // Where the dots alone are wider than the box the original game still draws all three,
        // the newer one as many as fit.
        { u"aaaaa", 5, GameVersion::English, u"...", 6, 25 },
        { u"aaaaa", 5, GameVersion::Chinese, u"..", 4, 25 },
    };
    for (const Case &expected : cases) {
        const TextBox box { WrapRoutine::CutLine, expected.Width };
        const TextLayout layout = LayOutText(expected.Text, expected.Version,
            expected.Version == GameVersion::Chinese ? chinese : font, nullptr, box);
        ASSERT_EQ(layout.Lines.size(), 1u);
        EXPECT_EQ(LineTexts(layout)[0], expected.Shown) << expected.Width;
        EXPECT_EQ(layout.Lines[0].Width, expected.ShownWidth) << expected.Width;
        EXPECT_EQ(layout.UncutWidth, expected.UncutWidth) << expected.Width;
        EXPECT_EQ(JudgeFit(layout, box, {}).Fits, expected.UncutWidth == 0) << expected.Width;
    }
    const TextBox box { WrapRoutine::CutLine, 20 };
    EXPECT_EQ(
        JudgeFit(LayOutText(u"aaaaa", GameVersion::English, font, nullptr, box), box, {}).Reason,
        "25 px wide; the game cuts it to 20 with \"...\"");
}

TEST(Alignment, RightAlignedLinesEndAtTheBoxsRightEdge)
{
    static const GameFont font = BaseFont();
    const TextBox line { WrapRoutine::SingleLine, 20, 2, TextAlign::Right };
    EXPECT_EQ(LayOutText(u"aa", GameVersion::English, font, nullptr, line).Lines[0].Runs[0].X, 10);
    const TextBox plain { WrapRoutine::Plain, 32, 2, TextAlign::Right };
    const TextLayout wrapped = LayOutText(u"aaa bb i", GameVersion::English, font, nullptr, plain);
    ASSERT_EQ(LineTexts(wrapped), (Lines { u"aaa bb", u"i" }));
    EXPECT_EQ(wrapped.Lines[0].Runs[0].X, 32 - 28);
    EXPECT_EQ(wrapped.Lines[1].Runs[0].X, 32 - 2);
}

TEST(GlyphLookup, CharactersWithoutAGlyphDrawTheStandInOfTheirVersion)
{
    // '~' has no glyph: the original game draws 'A' (glyph 0, 5 pixels), the newer one '?'.
    static const GameFont font = WidthFont(GlyphTableId::English, { { u'?', 7 } }, 5, 10);
    const TextBox box { WrapRoutine::SingleLine, 0 };
    const TextLayout original = LayOutText(u"~", GameVersion::English, font, nullptr, box);
    EXPECT_EQ(original.Lines[0].Width, 5);
    ASSERT_EQ(original.Notes.size(), 1u);
    EXPECT_EQ(original.Notes[0].Text, "the font has no glyph for U+007E: the game draws 'A'");
    static const GameFont chinese = WidthFont(GlyphTableId::Chinese, { { u'?', 7 } }, 5, 10, 7108);
    EXPECT_EQ(LayOutText(u"~", GameVersion::Chinese, chinese, nullptr, box).Lines[0].Width, 7);
    // A glyph beyond the font's last one is missing too.
    static const GameFont small = BaseFont(GlyphTableId::English, 93);
    EXPECT_EQ(LayOutText(u"ß", GameVersion::English, small, nullptr, box).Notes.size(), 1u);
}

} // namespace
} // namespace quorvane
