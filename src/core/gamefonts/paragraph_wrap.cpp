// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefonts/format_codes.h"
#include "gamefonts/wrap_routines.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace quorvane {

namespace {

// The original display routine's buffers: 64 characters a word and 128 a line, with room for the
// word's space and the closing 0, never checked.
constexpr std::size_t kLongestWord = 62;
constexpr std::size_t kLongestLine = 127;

char16_t At(std::u16string_view text, std::size_t i) { return i < text.size() ? text[i] : 0; }

bool IsCjk(char16_t character) { return character >= 0x4E00; }

// What both routines keep while they go through a text: the pending line, the font, the colour,
// the centring, and where the next piece is drawn. The height routine keeps the same but draws
// nothing.
class ParagraphState
{
public:
    ParagraphState(
        const TextBox &box, const MappedFont &font, const MappedFont &bold, LayoutBuilder *draw)
        : m_box(box)
        , m_font(font)
        , m_bold(bold)
        , m_draw(draw)
        , m_localWidth(static_cast<std::uint16_t>(box.Width))
    {
    }

    const MappedFont &Font() const { return m_isBold ? m_bold : m_font; }
    bool Displays() const { return m_draw != nullptr; }
    void MarkHeightMayDiffer()
    {
        if (m_draw)
            m_draw->MarkHeightMayDiffer();
    }
    int Lines() const { return m_lines; }

    // Draws the pending line in colour (the bold code draws in the default colour).
    void DrawPending(TextColour colour)
    {
        if (!m_draw)
            return;
        const int x = m_centred ? m_x + m_draw->CentredX(m_localWidth, m_pieceWidth) : m_x;
        m_draw->Draw(Line, x, m_isBold, colour, m_pieceWidth);
    }
    void DrawPending() { DrawPending(m_colour); }

    // Goes down a line: the pending text is gone, the next is drawn from the left edge.
    void NewLine()
    {
        if (m_draw)
            m_draw->EndLine(Font().Height() + m_box.Gap);
        ++m_lines;
        m_x = 0;
        ClearPiece();
        LineWidth = 0;
    }
    void ResetLocalWidth() { m_localWidth = static_cast<std::uint16_t>(m_box.Width); }

    // After a bold or colour code, the next piece goes on after the pending one, in a width that
    // shrinks by the whole line so far (the game's own sum).
    void MoveOnAfterPending()
    {
        m_x += m_pieceWidth;
        m_localWidth = static_cast<std::uint16_t>(m_localWidth - LineWidth);
        ClearPiece();
    }

    void ToggleBold() { m_isBold = !m_isBold; }
    void SetColour(TextColour colour) { m_colour = colour; }

    // The centre code: on, it throws away the pending line; off, it draws it and ends the line.
    void ToggleCentre()
    {
        if (m_centred) {
            DrawPending();
            NewLine();
            m_centred = false;
            return;
        }
        if (m_draw && Line.find_first_not_of(u' ') != std::u16string::npos)
            m_draw->Note(LayoutNoteKind::TextBeforeCentreLost,
                "the text before a centre code on its line is not shown");
        m_centred = true;
        ClearPiece();
        LineWidth = 0;
    }

    void Finish()
    {
        DrawPending();
        if (m_draw)
            m_draw->EndLine(Font().Height() + m_box.Gap);
    }

    // Puts text of width pixels in the current font on the pending line.
    void Append(std::u16string_view text, int width)
    {
        Line += text;
        LineWidth += width;
        m_pieceWidth += width;
    }

    // The pending piece: the text since the line began or the last code, to be drawn in one go.
    std::u16string Line;
    // The game's sum for the whole line so far, which the bold and colour codes do not reset.
    int LineWidth = 0;

private:
    void ClearPiece()
    {
        Line.clear();
        m_pieceWidth = 0;
    }

    const TextBox &m_box;
    const MappedFont &m_font;
    const MappedFont &m_bold;
    LayoutBuilder *m_draw;
    int m_lines = 1;
    int m_x = 0;
    // The sum of the advances of Line, the piece's own width.
    int m_pieceWidth = 0;
    std::uint16_t m_localWidth;
    bool m_isBold = false;
    bool m_centred = false;
    TextColour m_colour = TextColour::Default;
};

void ApplyCode(char16_t code, ParagraphState &state)
{
    switch (code) {
    case kCentreCode:
        state.ToggleCentre();
        break;
    case kNewLineCode:
        state.DrawPending();
        state.NewLine();
        state.ResetLocalWidth();
        break;
    case kBoldCode:
        state.DrawPending(TextColour::Default);
        state.MoveOnAfterPending();
        state.ToggleBold();
        break;
    case kColourCode:
    case kDefaultColourCode:
        state.DrawPending();
        state.MoveOnAfterPending();
        state.SetColour(code == kColourCode ? TextColour::Highlight : TextColour::Default);
        break;
    default:
        break;
    }
}

// holdsCode: whether any unit of the word is a code.
void NoteOriginalWord(std::u16string_view word, bool holdsCode, LayoutBuilder &draw)
{
    if (word.size() > kLongestWord)
        draw.Note(LayoutNoteKind::BufferOverrun,
            "a word of " + std::to_string(word.size()) + " characters overruns the game's "
                + std::to_string(kLongestWord));
    if (IsFormatCode(word.front())) {
        if (word.size() > 1)
            draw.Note(LayoutNoteKind::WordAfterCodeLost,
                "a code takes the rest of its word with it: write codes as words of their own");
        return;
    }
    if (holdsCode)
        draw.Note(LayoutNoteKind::CodeInsideWord,
            "a code inside a word is drawn as a character: put a space before it");
}

void NoteOriginalLine(const std::u16string &line, LayoutBuilder *draw)
{
    if (draw && line.size() > kLongestLine)
        draw->Note(LayoutNoteKind::BufferOverrun,
            "a line of " + std::to_string(line.size()) + " characters overruns the game's "
                + std::to_string(kLongestLine));
}

// A word of the original routines, wordWidth pixels wide in the current font: onto the line when it
// fits without its space (`<` in the display routine, `<=` in the height routine), else on a new
// line, however wide it is.
void PlaceOriginalWord(
    std::u16string_view word, int wordWidth, const TextBox &box, ParagraphState &state)
{
    const int withSpace = wordWidth + state.Font().Advance(u' ');
    if (state.LineWidth + wordWidth == box.Width)
        state.MarkHeightMayDiffer();
    const bool fits = state.Displays() ? state.LineWidth + wordWidth < box.Width
                                       : state.LineWidth + wordWidth <= box.Width;
    if (!fits) {
        state.DrawPending();
        state.NewLine();
        state.ResetLocalWidth();
    }
    state.Append(word, wordWidth);
    state.Append(u" ", withSpace - wordWidth);
}

void NoteWordWiderThanBox(const TextBox &box, LayoutBuilder &draw)
{
    draw.Note(LayoutNoteKind::WordWiderThanBox,
        "a word wider than the box (" + std::to_string(box.Width) + " px) sticks out of it");
}

// Inline, as it runs for every word and the note's text is built only for the rare wide one.
inline void NoteWiderThanBox(int wordWidth, const TextBox &box, LayoutBuilder *draw)
{
    if (draw && wordWidth > box.Width)
        NoteWordWiderThanBox(box, *draw);
}

// A word of the original routines: from its start to the space or the end that ends it, measured
// on the way in the font it is drawn in (only a code, once its word has ended, changes the font).
struct OriginalWord
{
    std::size_t End = 0;
    int Width = 0;
    // Whether any of its units is a code.
    bool HoldsCode = false;
};

OriginalWord ReadOriginalWord(std::u16string_view text, std::size_t start, const MappedFont &font)
{
    OriginalWord word { start };
    for (; word.End < text.size() && text[word.End] != u' ' && text[word.End] != 0; ++word.End) {
        word.Width += font.Advance(text[word.End]);
        word.HoldsCode = word.HoldsCode || IsFormatCode(text[word.End]);
    }
    return word;
}

// The newer routines: a word is what comes before a space, a code, a CJK character or the end.
std::size_t NewerWordEnd(std::u16string_view text, std::size_t i)
{
    do
        ++i;
    while (At(text, i) != u' ' && !IsCjk(At(text, i)) && !IsFormatCode(At(text, i))
        && At(text, i) != 0);
    return i;
}

void PlaceNewerWord(
    std::u16string_view word, int wordWidth, ParagraphState &state, const TextBox &box)
{
    if (state.LineWidth + wordWidth > box.Width) {
        state.DrawPending();
        state.NewLine();
        state.ResetLocalWidth();
    }
    state.Append(word, wordWidth);
}

} // namespace

int OriginalParagraphWrap(std::u16string_view text, const TextBox &box, const MappedFont &font,
    const MappedFont &bold, LayoutBuilder *draw)
{
    ParagraphState state(box, font, bold, draw);
    for (std::size_t wordStart = 0; wordStart <= text.size();) {
        const OriginalWord read = ReadOriginalWord(text, wordStart, state.Font());
        const std::u16string_view word = text.substr(wordStart, read.End - wordStart);
        wordStart = read.End + 1;
        if (draw && draw->TakesNotes() && !word.empty())
            NoteOriginalWord(word, read.HoldsCode, *draw);
        if (!word.empty() && IsFormatCode(word.front())) {
            ApplyCode(word.front(), state);
        } else {
            NoteWiderThanBox(read.Width, box, draw);
            PlaceOriginalWord(word, read.Width, box, state);
            NoteOriginalLine(state.Line, draw);
        }
    }
    state.Finish();
    return state.Lines();
}

int NewerParagraphWrap(std::u16string_view text, const TextBox &box, const MappedFont &font,
    const MappedFont &bold, LayoutBuilder *draw)
{
    ParagraphState state(box, font, bold, draw);
    std::size_t i = 0;
    do {
        const char16_t unit = At(text, i);
        if (IsFormatCode(unit)) {
            ApplyCode(unit, state);
            // Only the display routine takes the character after a colour code as its parameter.
            if (unit == kColourCode && draw)
                ++i;
            if (At(text, i + 1) == u' ')
                ++i;
            continue;
        }
        const std::size_t end = NewerWordEnd(text, i);
        const std::u16string_view word = text.substr(i, end - i);
        const int wordWidth = state.Font().Width(word);
        NoteWiderThanBox(wordWidth, box, draw);
        PlaceNewerWord(word, wordWidth, state, box);
        i = end;
        if (IsCjk(At(text, i)) || IsFormatCode(At(text, i))) {
            --i;
        } else if (At(text, i) != 0) {
            state.Append(u" ", state.Font().Advance(u' '));
        }
    } while (At(text, i) != 0 && At(text, ++i) != 0);
    state.Finish();
    return state.Lines();
}

} // namespace quorvane
