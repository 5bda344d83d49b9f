// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefonts/format_codes.h"
#include "gamefonts/wrap_routines.h"

#include <algorithm>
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
//
// The original height routine differs from its display routine only in a word that fills its line
// to the pixel, which it keeps on the line (`<=`) where the display routine does not (`<`): the
// state counts its lines beside the display routine's, so that one pass over a text gives both.
class ParagraphState
{
public:
    ParagraphState(std::u16string_view text, const TextBox &box, const MappedFont &font,
        const MappedFont &bold, LayoutBuilder *draw)
        : m_text(text)
        , m_box(box)
        , m_font(font)
        , m_bold(bold)
        , m_draw(draw)
        , m_localWidth(static_cast<std::uint16_t>(box.Width))
    {
    }

    const MappedFont &Font() const { return m_isBold ? m_bold : m_font; }
    int Lines() const { return m_lines; }
    // The lines the original height routine counts.
    int HeightLines() const { return m_heightLines; }

    // Draws the pending line in colour (the bold code draws in the default colour).
    void DrawPending(TextColour colour)
    {
        if (!m_draw)
            return;
        const int x = m_centred ? m_x + m_draw->CentredX(m_localWidth, m_pieceWidth) : m_x;
        if (m_pieceEnd <= m_text.size())
            m_draw->Draw(Piece(), x, m_isBold, colour, m_pieceWidth);
        else
            m_draw->Draw(std::u16string(Piece()) + u' ', x, m_isBold, colour, m_pieceWidth);
    }
    void DrawPending() { DrawPending(m_colour); }

    // Goes down a line, in both routines: the pending text is gone, the next is drawn from the
    // left edge.
    void NewLine()
    {
        BreakLine();
        ++m_heightLines;
        m_heightLineWidth = 0;
    }
    // Goes down a line in the display routine only, for a word that does not fit on it there.
    void BreakLine()
    {
        if (m_draw)
            m_draw->EndLine(Font().Height() + m_box.Gap);
        ++m_lines;
        m_x = 0;
        ClearPiece();
        LineWidth = 0;
    }
    // A word of wordWidth pixels, withSpace with its space, as the original height routine places
    // it.
    void CountForHeight(int wordWidth, int withSpace)
    {
        if (m_heightLineWidth + wordWidth > m_box.Width) {
            ++m_heightLines;
            m_heightLineWidth = 0;
        }
        m_heightLineWidth += withSpace;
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
        if (m_draw && Piece().find_first_not_of(u' ') != std::u16string_view::npos)
            m_draw->Note(LayoutNoteKind::TextBeforeCentreLost,
                "the text before a centre code on its line is not shown");
        m_centred = true;
        ClearPiece();
        LineWidth = 0;
        m_heightLineWidth = 0;
    }

    void Finish()
    {
        DrawPending();
        if (m_draw)
            m_draw->EndLine(Font().Height() + m_box.Gap);
    }

    // Puts the units from..to of the text, width pixels in the current font, on the pending line:
    // they start the pending piece, or go on from where it ends. The piece only ever grows by the
    // units that follow it, so it is a slice of the text and nothing is copied until it is drawn.
    // to may pass the text's end by one: the space the original routines put after the last word.
    void Append(std::size_t from, std::size_t to, int width)
    {
        if (m_pieceStart == m_pieceEnd)
            m_pieceStart = from;
        m_pieceEnd = to;
        LineWidth += width;
        m_pieceWidth += width;
    }
    // The units of the pending piece, the text since the line began or the last code, to be
    // drawn in one go.
    std::size_t PieceLength() const { return m_pieceEnd - m_pieceStart; }

    // The game's sum for the whole line so far, which the bold and colour codes do not reset.
    int LineWidth = 0;

private:
    // The pending piece within the text, without the space past its end.
    std::u16string_view Piece() const
    {
        return m_text.substr(m_pieceStart, std::min(m_pieceEnd, m_text.size()) - m_pieceStart);
    }
    void ClearPiece()
    {
        m_pieceStart = 0;
        m_pieceEnd = 0;
        m_pieceWidth = 0;
    }

    std::u16string_view m_text;
    const TextBox &m_box;
    const MappedFont &m_font;
    const MappedFont &m_bold;
    LayoutBuilder *m_draw;
    int m_lines = 1;
    int m_heightLines = 1;
    // The original height routine's LineWidth.
    int m_heightLineWidth = 0;
    int m_x = 0;
    std::size_t m_pieceStart = 0;
    std::size_t m_pieceEnd = 0;
    // The sum of the advances of the piece, its own width.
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

void NoteOriginalWord(std::u16string_view word, LayoutBuilder &draw)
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
    if (std::any_of(word.begin(), word.end(), IsFormatCode))
        draw.Note(LayoutNoteKind::CodeInsideWord,
            "a code inside a word is drawn as a character: put a space before it");
}

// length: the units of the pending piece.
void NoteOriginalLine(std::size_t length, LayoutBuilder *draw)
{
    if (draw && length > kLongestLine)
        draw->Note(LayoutNoteKind::BufferOverrun,
            "a line of " + std::to_string(length) + " characters overruns the game's "
                + std::to_string(kLongestLine));
}

// A word of the original routines, the units start..end of the text, wordWidth pixels wide in the
// current font: onto the line when it fits without its space (`<` in the display routine, `<=` in
// the height routine), else on a new line, however wide it is.
void PlaceOriginalWord(
    std::size_t start, std::size_t end, int wordWidth, const TextBox &box, ParagraphState &state)
{
    const int withSpace = wordWidth + state.Font().Advance(u' ');
    state.CountForHeight(wordWidth, withSpace);
    if (state.LineWidth + wordWidth >= box.Width) {
        state.DrawPending();
        state.BreakLine();
        state.ResetLocalWidth();
    }
    // The space after the word is the text's own, or past its end after the last word.
    state.Append(start, end + 1, withSpace);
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

// A word of the original routines: from its start to the space or the end that ends it (the text
// holds no 0), measured on the way in the font it is drawn in (only a code, once its word has
// ended, changes the font).
struct OriginalWord
{
    std::size_t End = 0;
    int Width = 0;
};

OriginalWord ReadOriginalWord(std::u16string_view text, std::size_t start, const MappedFont &font)
{
    const char16_t *unit = text.data() + start;
    const char16_t *const end = text.data() + text.size();
    int width = 0;
    for (; unit != end && *unit != u' '; ++unit)
        width += font.Advance(*unit);
    return { static_cast<std::size_t>(unit - text.data()), width };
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

// The word is the units start..end of the text.
void PlaceNewerWord(
    std::size_t start, std::size_t end, int wordWidth, ParagraphState &state, const TextBox &box)
{
    if (state.LineWidth + wordWidth > box.Width) {
        state.DrawPending();
        state.NewLine();
        state.ResetLocalWidth();
    }
    state.Append(start, end, wordWidth);
}

} // namespace

ParagraphLines OriginalParagraphWrap(std::u16string_view text, const TextBox &box,
    const MappedFont &font, const MappedFont &bold, LayoutBuilder *draw)
{
    ParagraphState state(text, box, font, bold, draw);
    // Where the notes go, null where they are not taken: the checks for them run for every word.
    LayoutBuilder *const notes = draw && draw->TakesNotes() ? draw : nullptr;
    for (std::size_t wordStart = 0; wordStart <= text.size();) {
        const OriginalWord read = ReadOriginalWord(text, wordStart, state.Font());
        const std::u16string_view word(text.data() + wordStart, read.End - wordStart);
        if (notes && !word.empty())
            NoteOriginalWord(word, *notes);
        if (!word.empty() && IsFormatCode(word.front())) {
            ApplyCode(word.front(), state);
        } else {
            NoteWiderThanBox(read.Width, box, notes);
            PlaceOriginalWord(wordStart, read.End, read.Width, box, state);
            NoteOriginalLine(state.PieceLength(), notes);
        }
        wordStart = read.End + 1;
    }
    state.Finish();
    return { state.Lines(), state.HeightLines() };
}

int NewerParagraphWrap(std::u16string_view text, const TextBox &box, const MappedFont &font,
    const MappedFont &bold, LayoutBuilder *draw)
{
    ParagraphState state(text, box, font, bold, draw);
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
        PlaceNewerWord(i, i + word.size(), wordWidth, state, box);
        i = end;
        if (IsCjk(At(text, i)) || IsFormatCode(At(text, i))) {
            --i;
        } else if (At(text, i) != 0) {
            // The space that ends the word.
            state.Append(i, i + 1, state.Font().Advance(u' '));
        }
    } while (At(text, i) != 0 && At(text, ++i) != 0);
    state.Finish();
    return state.Lines();
}

} // namespace quorvane
