// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefonts/fit_verdict.h"
#include "gamefonts/format_codes.h"
#include "gamefonts/text_layout.h"
#include "width_fonts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

const std::u16string kNewLine(1, kNewLineCode);
const std::u16string kBold(1, kBoldCode);
const std::u16string kCentre(1, kCentreCode);
const std::u16string kColour(1, kColourCode);
const std::u16string kDefaultColour(1, kDefaultColourCode);

TextLayout Paragraph(
    const std::u16string &text, int width, GameVersion version = GameVersion::English)
{
    static const GameFont font = BaseFont();
    static const GameFont bold = BoldFont();
    return LayOutText(text, version, font, &bold, { WrapRoutine::Paragraph, width });
}

// Each line as its runs: text, x, bold, highlighted.
struct Run
{
    std::u16string Text;
    int X;
    bool Bold;
    bool Highlighted;
    bool operator==(const Run &) const = default;
};
using Runs = std::vector<std::vector<Run>>;

Runs RunsOf(const TextLayout &layout)
{
    Runs lines;
    for (const TextLine &line : layout.Lines) {
        lines.emplace_back();
        for (const TextRun &run : line.Runs)
            lines.back().push_back(
                { run.Text, run.X, run.Bold, run.Colour == TextColour::Highlight });
    }
    return lines;
}

std::vector<LayoutNoteKind> NoteKinds(const TextLayout &layout)
{
    std::vector<LayoutNoteKind> kinds;
    for (const LayoutNote &note : layout.Notes)
        kinds.push_back(note.Kind);
    return kinds;
}

TEST(OriginalParagraphWrap, TheDisplayRoutineNeedsRoomToSpareTheHeightRoutineDoesNot)
{
    // "aaa " is 18 pixels and "bbb" 15: 33 is not below a width of 33, so the display routine
    // starts a new line where the height routine, with <=, does not.
    const TextLayout layout = Paragraph(u"aaa bbb ccc", 33);
    EXPECT_EQ(RunsOf(layout),
        (Runs { { { u"aaa ", 0, false, false } }, { { u"bbb ", 0, false, false } },
            { { u"ccc ", 0, false, false } } }));
    EXPECT_EQ(layout.Lines[0].Width, 15);
    EXPECT_EQ(layout.Height, 36);
    EXPECT_EQ(layout.ReservedLines, 3);
    ASSERT_EQ(layout.Notes.size(), 1u);
    EXPECT_EQ(layout.Notes[0].Text, "the game draws 3 lines but its height routine counts 2");
    EXPECT_EQ(RunsOf(Paragraph(u"aaa bbb ccc", 34)).size(), 2u);

    const TextBox box { WrapRoutine::Paragraph, 33 };
    EXPECT_EQ(JudgeFit(layout, box, { 2, 0 }).Reason, "3 lines; the box holds 2");
    EXPECT_TRUE(JudgeFit(layout, box, { 3, 0 }).Fits);
}

TEST(OriginalParagraphWrap, NewLineCodesAreWordsOfTheirOwn)
{
    EXPECT_EQ(RunsOf(Paragraph(u"aa " + kNewLine + u" " + kNewLine + u" bb", 100)),
        (Runs { { { u"aa ", 0, false, false } }, {}, { { u"bb ", 0, false, false } } }));
    // A code takes the rest of its word with it; inside a word it is drawn as a character.
    const TextLayout swallowed = Paragraph(u"aa " + kNewLine + u"bb cc", 100);
    EXPECT_EQ(RunsOf(swallowed),
        (Runs { { { u"aa ", 0, false, false } }, { { u"cc ", 0, false, false } } }));
    EXPECT_EQ(NoteKinds(swallowed), (std::vector { LayoutNoteKind::WordAfterCodeLost }));
    const TextLayout inside = Paragraph(u"aa" + kNewLine + u"bb", 100);
    EXPECT_EQ(inside.Lines.size(), 1u);
    EXPECT_EQ(inside.Lines[0].Width, 25);
    EXPECT_EQ(NoteKinds(inside),
        (std::vector { LayoutNoteKind::CodeInsideWord, LayoutNoteKind::MissingGlyph }));
    EXPECT_EQ(inside.Notes[1].Text,
        "the formatting code U+00B1 is drawn as 'A' here, not read as a code");
}

TEST(OriginalParagraphWrap, BoldAndColourDrawWhatIsPendingAndGoOnAfterIt)
{
    const TextLayout layout = Paragraph(
        u"aa " + kBold + u" bb " + kBold + u" cc " + kColour + u" dd " + kDefaultColour + u" e",
        200);
    EXPECT_EQ(RunsOf(layout),
        (Runs { { { u"aa ", 0, false, false }, { u"bb ", 13, true, false },
            { u"cc ", 29, false, false }, { u"dd ", 42, false, true },
            { u"e ", 55, false, false } } }));
    EXPECT_EQ(layout.Lines[0].Width, 60);
    // A bold code draws what is pending in the text's own colour, even after a colour code.
    EXPECT_EQ(RunsOf(Paragraph(kColour + u" aa " + kBold + u" bb", 200)),
        (Runs { { { u"aa ", 0, false, false }, { u"bb ", 13, true, true } } }));
}

TEST(OriginalParagraphWrap, BoldGoesOnCountingTheWholeLineInTheBoldFont)
{
    // After "aa " (13), bold "bbbb" is 24: 37 < 40 fits; then "cc" at 6 each needs 37 + 4 + 12.
    const TextLayout layout = Paragraph(u"aa " + kBold + u" bbbb cc", 40);
    EXPECT_EQ(RunsOf(layout),
        (Runs { { { u"aa ", 0, false, false }, { u"bbbb ", 13, true, false } },
            { { u"cc ", 0, true, false } } }));
    EXPECT_EQ(layout.Lines[1].Y, 13) << "the bold font's height and the gap";
    EXPECT_EQ(layout.Height, 24) << "the routine returns lines × the base font's line";
}

TEST(OriginalParagraphWrap, CentringThrowsAwayWhatIsOnTheLineAndCentresWithTheSpace)
{
    const TextLayout layout = Paragraph(u"xx " + kCentre + u" aaa " + kCentre + u" bb", 100);
    // "aaa " is 18 wide: (100 - 18 + 1) / 2 = 41.
    EXPECT_EQ(RunsOf(layout),
        (Runs { { { u"aaa ", 41, false, false } }, { { u"bb ", 0, false, false } } }));
    EXPECT_EQ(NoteKinds(layout), (std::vector { LayoutNoteKind::TextBeforeCentreLost }));
}

TEST(OriginalParagraphWrap, AWordWiderThanTheBoxStartsWithAnEmptyLineAndSticksOut)
{
    const TextLayout layout = Paragraph(u"aaaaaaaa", 30);
    EXPECT_EQ(RunsOf(layout), (Runs { {}, { { u"aaaaaaaa ", 0, false, false } } }));
    EXPECT_EQ(NoteKinds(layout), (std::vector { LayoutNoteKind::WordWiderThanBox }));
    EXPECT_EQ(JudgeFit(layout, { WrapRoutine::Paragraph, 30 }, {}).Reason,
        "a line 40 px wide; the box holds 30");
}

TEST(OriginalParagraphWrap, WordsAndLinesPastTheGamesBuffersAreNoted)
{
    const TextLayout word = Paragraph(std::u16string(63, u'a'), 1000);
    ASSERT_EQ(NoteKinds(word), (std::vector { LayoutNoteKind::BufferOverrun }));
    EXPECT_EQ(word.Notes[0].Text, "a word of 63 characters overruns the game's 62");
    EXPECT_TRUE(Paragraph(std::u16string(62, u'a'), 1000).Notes.empty());

    // Every word goes onto the line with a space: 126 characters of text fill 127 of the buffer.
    std::u16string line;
    for (int i = 0; i < 32; ++i)
        line += u"aaa ";
    EXPECT_TRUE(Paragraph(line.substr(0, 126), 1000).Notes.empty());
    const TextLayout overrun = Paragraph(line.substr(0, 127), 1000);
    ASSERT_EQ(NoteKinds(overrun), (std::vector { LayoutNoteKind::BufferOverrun }));
    EXPECT_EQ(overrun.Notes[0].Text, "a line of 128 characters overruns the game's 127");
}

TEST(NewerParagraphWrap, FitsWithLessOrEqualAndTakesCodesAnywhere)
{
    const TextLayout layout = Paragraph(u"aaa bbb ccc", 33, GameVersion::Chinese);
    EXPECT_EQ(RunsOf(layout),
        (Runs { { { u"aaa bbb ", 0, false, false } }, { { u"ccc", 0, false, false } } }));
    EXPECT_TRUE(layout.Notes.empty());
    // A code ends the word before it and swallows one space after it.
    EXPECT_EQ(RunsOf(Paragraph(u"aa" + kNewLine + u" bb", 100, GameVersion::Chinese)),
        (Runs { { { u"aa", 0, false, false } }, { { u"bb", 0, false, false } } }));
    // Centring rounds down and leaves out the pending line's width of the code.
    EXPECT_EQ(RunsOf(Paragraph(kCentre + u" aaa " + kCentre, 100, GameVersion::Chinese)),
        (Runs { { { u"aaa ", 41, false, false } }, {} }));
}

TEST(NewerParagraphWrap, TheColourCodesParameterIsSkippedOnlyWhenDrawing)
{
    // The display routine skips the 'b' after the code: "aaa " + "bb" is 28 <= 30 on one line;
    // the height routine measures "bbb", 33 > 30, and counts two.
    const TextLayout layout = Paragraph(u"aaa " + kColour + u"bbb", 30, GameVersion::Chinese);
    EXPECT_EQ(
        RunsOf(layout), (Runs { { { u"aaa ", 0, false, false }, { u"bb", 18, false, true } } }));
    EXPECT_EQ(NoteKinds(layout), (std::vector { LayoutNoteKind::HeightDisagrees }));
}

TEST(PlainWrapInADialogueBox, OverflowsWhenItDrawsMoreLinesThanTheHeightRoutineMadeRoomFor)
{
    static const GameFont font = BaseFont();
    const TextBox box { WrapRoutine::Plain, 30, 2, TextAlign::Left, true };
    // The plain wrap draws an extra empty line after the code; the paragraph wrap takes the
    // code for a letter of "ccc±d".
    const TextLayout layout
        = LayOutText(u"aaa bbb ccc" + kNewLine + u"d", GameVersion::English, font, nullptr, box);
    EXPECT_EQ(layout.Lines.size(), 4u);
    EXPECT_EQ(layout.ReservedLines, 3);
    EXPECT_EQ(layout.ReservedHeight, 36);
    EXPECT_EQ(JudgeFit(layout, box, {}).Reason, "4 lines; the game makes room for 3");

    const TextLayout fits = LayOutText(u"aaa bbb", GameVersion::English, font, nullptr, box);
    EXPECT_TRUE(JudgeFit(fits, box, { 0, 179 }).Fits);
    EXPECT_EQ(JudgeFit(fits, box, { 0, 23 }).Reason, "24 px high; the box holds 23");
}

TEST(Pages, HoldWholeLinesUpToThePageHeight)
{
    // Twelve pixels a line: a page of 40 holds three lines, one of 11 still holds one.
    TextLayout layout = Paragraph(
        u"a " + kNewLine + u" b " + kNewLine + u" c " + kNewLine + u" d " + kNewLine + u" e", 100);
    SplitIntoPages(layout, 40);
    EXPECT_EQ(layout.Pages, 2);
    std::vector<std::pair<int, int>> places;
    for (const TextLine &line : layout.Lines)
        places.emplace_back(line.Page, line.Y);
    EXPECT_EQ(places,
        (std::vector<std::pair<int, int>> {
            { 0, 0 }, { 0, 12 }, { 0, 24 }, { 1, 36 }, { 1, 48 } }));
    SplitIntoPages(layout, 11);
    EXPECT_EQ(layout.Pages, 5);
}

} // namespace
} // namespace quorvane
