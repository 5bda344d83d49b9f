// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefonts/game_version.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class GameFont;
class MappedFont;

// How the game draws a text in its box.
enum class WrapRoutine {
    // One line, never wrapped.
    SingleLine,
    // The plain wrap (DisplayWrappedString): item descriptions, biographies, quotes.
    Plain,
    // The paragraph wrap with formatting codes (IanDisplayWrappedString): e-mails, files, help.
    Paragraph,
    // One line that the game cuts and ends with "..." where it is wider than the box
    // (ReduceStringLength): Bobby Ray's item names, the e-mail list's subjects.
    CutLine,
};

// Where a line stands in its box's width.
enum class TextAlign { Left, Centre, Right };

// The box a text is drawn in, as the game's code for its screen gives it.
struct TextBox
{
    WrapRoutine Routine = WrapRoutine::Plain;
    // Pixels; the wrapping width, and the width lines are aligned in.
    int Width = 0;
    // Pixels between lines; 2 for almost every text of the game files.
    int Gap = 2;
    TextAlign Align = TextAlign::Left;
    // The game makes room for the text by measuring it with the paragraph wrap's height routine
    // (the dialogue boxes of quotes), whatever routine draws it.
    bool SizedByParagraphHeight = false;
};

// The colour of a run: the text's own, or the paragraph wrap's colour code (the game's index 184).
enum class TextColour { Default, Highlight };

// A piece of a line drawn in one go, at x pixels from the box's left edge.
struct TextRun
{
    std::u16string Text;
    int X = 0;
    bool Bold = false;
    TextColour Colour = TextColour::Default;
};

struct TextLine
{
    std::vector<TextRun> Runs;
    // Pixels from the top of the box; a page starts at the y of its first line.
    int Y = 0;
    // Pixels down to the next line: the height of the line's font and the gap.
    int Height = 0;
    // Pixels the line's characters take, without its trailing spaces.
    int Width = 0;
    // The page the line is on, from 0, once split into pages.
    int Page = 0;
};

// What the game does with a text that a translator should know, with the place in plain words.
enum class LayoutNoteKind {
    // A character the font has no glyph for; the game draws its stand-in.
    MissingGlyph,
    // The plain wrap of the original game stops at a new-line code.
    CutAtNewLine,
    // A word wider than the box: the plain wrap widens the box, the paragraph wrap lets it stick
    // out.
    WordWiderThanBox,
    // The plain wrap of the original game drops the character where it breaks a widened line.
    CharacterDropped,
    // Text before a centre code on the same line, which the paragraph wrap throws away.
    TextBeforeCentreLost,
    // The rest of a word that starts with a code, which the paragraph wrap throws away.
    WordAfterCodeLost,
    // A code inside a word, which the paragraph wrap of the original game draws as a character.
    CodeInsideWord,
    // A word or line longer than the original game's buffers (63 and 127 characters).
    BufferOverrun,
    // The paragraph wrap's display and height routines count different numbers of lines.
    HeightDisagrees,
    // The original game's plain wrap would not come to an end on this text.
    WrapNeverEnds,
    // A '%' that the original game's plain wrap reads as the start of a format (it passes the text
    // through vswprintf): only "%%" gives a percent sign.
    PercentSign,
};

struct LayoutNote
{
    LayoutNoteKind Kind;
    std::string Text;
};

// A text laid out as the game draws it.
struct TextLayout
{
    std::vector<TextLine> Lines;
    // The width the game laid the text out in: the box's, or more where a word widened it.
    int BoxWidth = 0;
    // Pixels of height the drawing routine reports: lines × (font height + gap).
    int Height = 0;
    // Lines the game makes room for: the drawn lines, or those the height routine counts.
    int ReservedLines = 0;
    // Lines the paragraph wrap's height routine counts, by which the e-mail and files screens
    // fill their pages; the drawn lines for the other routines.
    int MeasuredLines = 0;
    int MeasuredHeight = 0;
    // The pixels the game makes room for.
    int ReservedHeight = 0;
    std::vector<LayoutNote> Notes;
    int Pages = 1;
    // The width of the whole line where the game cut it to fit with "...", 0 where it did not.
    int UncutWidth = 0;
};

// Whether a layout gathers its notes: a caller that only judges the fit, over a whole document,
// skips building their texts.
enum class LayoutNotes { Taken, Skipped };

// Splits the lines into pages of pageHeight pixels, each line whole on one page and at least one
// line a page, as the e-mail and files screens page their texts.
void SplitIntoPages(TextLayout &layout, int pageHeight);

// Lays out the decoded units of a text (up to its first 0) as the given version of the game draws
// them in box with font; boldFont is the paragraph wrap's bold font (FONT10ARIALBOLD), the base
// font when null. The fonts are only used during the call.
TextLayout LayOutText(std::u16string_view units, GameVersion version, const GameFont &font,
    const GameFont *boldFont, const TextBox &box);
// The same with fonts already seen through one version's table, which a caller laying out many
// texts keeps from one to the next.
TextLayout LayOutText(std::u16string_view units, const MappedFont &font, const MappedFont &bold,
    const TextBox &box, LayoutNotes notes = LayoutNotes::Taken);

} // namespace quorvane
