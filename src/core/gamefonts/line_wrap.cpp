// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefonts/format_codes.h"
#include "gamefonts/wrap_routines.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace quorvane {

namespace {

// The original loop widens the box by a pixel every 301 characters it looks at, a stop-gap of its
// own against looping for ever (WordWrap.c, "Kris: This is TEMPORARY").
constexpr int kStepsPerExtraPixel = 300;

class Characters
{
public:
    explicit Characters(std::u16string_view text)
        : m_text(text)
    {
    }
    // The character at i, 0 past the end as in the game's 0-terminated strings.
    char16_t operator[](std::size_t i) const { return i < m_text.size() ? m_text[i] : 0; }
    std::u16string_view From(std::size_t i) const
    {
        return i < m_text.size() ? m_text.substr(i) : std::u16string_view();
    }
    std::u16string_view Slice(std::size_t from, std::size_t length) const
    {
        return From(from).substr(0, length);
    }
    std::size_t Size() const { return m_text.size(); }

private:
    std::u16string_view m_text;
};

// The width of the text from each position to its end, and where its first new-line code is,
// each found once: the original loop measures the rest of the text after every break.
class RestOfText
{
public:
    RestOfText(const Characters &text, const MappedFont &font)
        : m_fromStart(text.Size() + 1, 0)
        , m_newLine(text.From(0).find(kNewLineCode))
    {
        for (std::size_t i = 0; i < text.Size(); ++i)
            m_fromStart[i + 1] = m_fromStart[i] + font.Advance(text[i]);
    }
    // The advance of the character at i, which is in the text.
    int AdvanceAt(std::size_t i) const { return m_fromStart[i + 1] - m_fromStart[i]; }
    int WidthFrom(std::size_t i) const
    {
        return m_fromStart.back() - m_fromStart[std::min(i, m_fromStart.size() - 1)];
    }
    // The first new-line code at or after i, npos for none.
    std::size_t NewLineFrom(std::size_t i) const
    {
        return m_newLine != std::u16string_view::npos && m_newLine >= i ? m_newLine
                                                                        : std::u16string_view::npos;
    }

private:
    std::vector<int> m_fromStart;
    std::size_t m_newLine;
};

struct PlainLines
{
    std::vector<std::u16string_view> Lines;
    int Width = 0;
};

void NoteCutAtNewLine(const Characters &text, std::size_t at, LayoutBuilder &out)
{
    const std::size_t after = text.Size() - at - 1;
    if (after > 0)
        out.Note(LayoutNoteKind::CutAtNewLine,
            "the plain wrap ends the text at its new-line code: the " + std::to_string(after)
                + " characters after it are not shown");
}

// After a break, the original game takes the whole rest as the last line when it is narrower than
// the box, up to a new-line code, after which it adds one empty line.
bool TakeRestAsLastLine(const Characters &text, std::size_t from, int width, const RestOfText &rest,
    PlainLines &result, LayoutBuilder &out)
{
    if (rest.WidthFrom(from) >= width)
        return false;
    const std::size_t newLine = rest.NewLineFrom(from);
    result.Lines.push_back(
        text.Slice(from, newLine == std::u16string_view::npos ? newLine : newLine - from));
    if (newLine != std::u16string_view::npos) {
        NoteCutAtNewLine(text, newLine, out);
        result.Lines.push_back(u" ");
    }
    return true;
}

PlainLines OriginalLines(const Characters &text, int boxWidth, LayoutBuilder &out)
{
    const MappedFont &font = out.FontOf(false);
    const RestOfText rest(text, font);
    PlainLines result { {}, boxWidth };
    int width = boxWidth;
    std::size_t c = 0;
    std::size_t d = 0;
    int sum = 0;
    int steps = 0;
    bool tooLong = false;
    const std::size_t stepLimit = 64 * (text.Size() + 1) + 4096;
    for (std::size_t step = 0;; ++step) {
        if (step > stepLimit) {
            out.Note(
                LayoutNoteKind::WrapNeverEnds, "the game's plain wrap does not end on this text");
            result.Lines.push_back(text.From(c - d));
            return result;
        }
        if (++steps > kStepsPerExtraPixel) {
            steps = 0;
            ++width;
        }
        const char16_t unit = text[c];
        if (unit == 0 || unit == kNewLineCode) {
            if (unit == kNewLineCode)
                NoteCutAtNewLine(text, c, out);
            result.Lines.push_back(text.Slice(c - d, d));
            return result;
        }
        sum += rest.AdvanceAt(c);
        if (sum <= width) {
            ++c;
            ++d;
            continue;
        }
        // Back up to the last space of the line; once a word has widened the box, the line breaks
        // right here instead, and the character here is lost.
        if (!tooLong) {
            while (text[c] != u' ' && d > 0) {
                sum -= rest.AdvanceAt(c);
                --c;
                --d;
            }
        } else if (d > 0 && text[c] != u' ') {
            out.Note(LayoutNoteKind::CharacterDropped,
                "the game drops the character " + CharacterName(text[c]) + " at position "
                    + std::to_string(c + 1) + " where it breaks a widened line");
        }
        if (d > 0) {
            result.Lines.push_back(text.Slice(c - d, d));
            sum = 0;
            ++c;
            d = 0;
            if (TakeRestAsLastLine(text, c, width, rest, result, out))
                return result;
            continue;
        }
        // No space on the line: the box becomes as wide as the rest of the text, plus one. The
        // character is looked at again with its width still counted, as in the game.
        width = 1 + rest.WidthFrom(c);
        result.Width = width;
        tooLong = true;
        out.Note(LayoutNoteKind::WordWiderThanBox,
            "a word wider than the box (" + std::to_string(boxWidth) + " px) widens it to "
                + std::to_string(width) + " px");
    }
}

PlainLines NewerLines(const Characters &text, int boxWidth, LayoutBuilder &out)
{
    const MappedFont &font = out.FontOf(false);
    const auto maxWidth = static_cast<std::size_t>(boxWidth);
    PlainLines result { {}, boxWidth };
    std::size_t i = 0;
    while (text[i] == u' ')
        ++i;
    std::size_t lineWidth = 0;
    std::size_t lineStart = i;
    std::size_t lineEnd = i;
    std::size_t wordStart = i;
    std::size_t wordWidth = 0;
    for (;; ++i) {
        if (text[i] == u' ') {
            lineEnd = i;
            for (; text[i] == u' '; ++i)
                lineWidth += font.Advance(u' ');
            wordStart = i;
            wordWidth = 0;
        }
        if (text[i] == 0) {
            if (lineStart != i)
                result.Lines.push_back(text.Slice(lineStart, i - lineStart));
            return result;
        }
        const auto advance = static_cast<std::size_t>(font.Advance(text[i]));
        wordWidth += advance;
        lineWidth += advance;
        if (lineWidth > maxWidth) {
            if (lineStart == lineEnd) {
                out.Note(LayoutNoteKind::WordWiderThanBox,
                    "a word wider than the box (" + std::to_string(boxWidth) + " px) is split");
                lineEnd = i;
                wordStart = i;
                wordWidth = 0;
            }
            result.Lines.push_back(text.Slice(lineStart, lineEnd - lineStart));
            lineStart = wordStart;
            lineEnd = wordStart;
            lineWidth = wordWidth;
        }
        if (text[i] == u'-') {
            lineEnd = i + 1;
            wordStart = i + 1;
            wordWidth = 0;
        }
        if (text[i] >= 0x4E00) {
            wordStart = i;
            lineEnd = i;
            wordWidth = advance;
        }
    }
}

// The original plain wrap passes the text through vswprintf as its format: "%%" becomes '%', and
// any other '%' starts a conversion with no argument, whose output nobody can tell; it is kept.
std::u16string AsFormatted(std::u16string_view text, LayoutBuilder &out)
{
    std::u16string formatted;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && i + 1 < text.size() && text[i + 1] == u'%')
            ++i;
        else if (text[i] == u'%')
            out.Note(LayoutNoteKind::PercentSign,
                "the game reads a '%' as the start of a format: write %% for a percent sign");
        formatted += text[i];
    }
    return formatted;
}

// DisplayWrappedString: each line aligned in the (maybe widened) width, one font height and the gap
// below the one before.
int DrawPlainLines(const PlainLines &lines, const TextBox &box, LayoutBuilder &out)
{
    const MappedFont &font = out.FontOf(false);
    for (const std::u16string_view line : lines.Lines) {
        const int width = font.Width(line);
        out.Draw(
            line, out.AlignedX(box.Align, lines.Width, width), false, TextColour::Default, width);
        out.EndLine(font.Height() + box.Gap);
    }
    return lines.Width;
}

} // namespace

int OriginalLineWrap(std::u16string_view text, const TextBox &box, LayoutBuilder &out)
{
    // Only a text with a '%' reads differently as a format.
    std::u16string formatted;
    if (text.find(u'%') != std::u16string_view::npos) {
        formatted = AsFormatted(text, out);
        text = formatted;
    }
    return DrawPlainLines(OriginalLines(Characters(text), box.Width, out), box, out);
}

int NewerLineWrap(std::u16string_view text, const TextBox &box, LayoutBuilder &out)
{
    return DrawPlainLines(NewerLines(Characters(text), box.Width, out), box, out);
}

} // namespace quorvane
