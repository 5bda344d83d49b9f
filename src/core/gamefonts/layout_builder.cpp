// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefonts/layout_builder.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace quorvane {

// The fonts are kept as references, so both must outlive the builder.
LayoutBuilder::LayoutBuilder(
    const MappedFont &font, const MappedFont &bold, WrapRules rules, LayoutNotes notes)
    : m_font(font)
    , m_bold(bold)
    , m_rules(rules)
    , m_notes(notes)
{
}

// In a width of 100, a text of 95 starts at 3 under the original rules and at 2 under the newer
// ones. An even remainder gives the same start under both.
int LayoutBuilder::CentredX(int width, int textWidth) const
{
    // The original game rounds the half up (Font.c); the newer one down.
    return m_rules == WrapRules::Original ? (width - textWidth + 1) / 2 : (width - textWidth) / 2;
}

int LayoutBuilder::AlignedX(TextAlign align, int width, int textWidth) const
{
    switch (align) {
    case TextAlign::Centre:
        return CentredX(width, textWidth);
    case TextAlign::Right:
        return width - textWidth;
    case TextAlign::Left:
        break;
    }
    return 0;
}

void LayoutBuilder::Draw(std::u16string_view text, int x, bool bold, TextColour colour)
{
    Draw(text, x, bold, colour, FontOf(bold).Width(text));
}

// The width is added as given, without measuring, so a wrong one carries through to the Width of
// the finished line.
void LayoutBuilder::Draw(std::u16string_view text, int x, bool bold, TextColour colour, int width)
{
    if (text.empty())
        return;
    m_line.Runs.push_back({ std::u16string(text), x, bold, colour });
    m_lineWidth += width;
}

// Walks back from the last run, since the spaces at the end may be spread over several runs, each
// measured in its own font. "ab " followed by a run of two spaces counts three. A line of nothing
// but spaces is counted whole and so ends with width 0.
int LayoutBuilder::TrailingSpaceWidth() const
{
    int width = 0;
    for (auto run = m_line.Runs.rbegin(); run != m_line.Runs.rend(); ++run) {
        const auto last = run->Text.find_last_not_of(u' ');
        // With no other character found, the whole run is spaces. For "ab  " the last letter is at
        // 1, so 4 - 1 - 1 leaves 2.
        const std::size_t spaces
            = last == std::u16string::npos ? run->Text.size() : run->Text.size() - last - 1;
        width += static_cast<int>(spaces) * FontOf(run->Bold).Advance(u' ');
        if (last != std::u16string::npos)
            break;
    }
    return width;
}

void LayoutBuilder::EndLine(int lineHeight)
{
    m_line.Y = m_y;
    m_line.Height = lineHeight;
    // Has to be worked out before m_line is moved away, as TrailingSpaceWidth reads its runs. The
    // runs keep their spaces; only the width leaves them out.
    m_line.Width = m_lineWidth - TrailingSpaceWidth();
    m_layout.Lines.push_back(std::move(m_line));
    // Gives the next line an empty start, since a moved-from line has no dependable content.
    m_line = {};
    m_lineWidth = 0;
    m_y += lineHeight;
}

void LayoutBuilder::Note(LayoutNoteKind kind, std::string text)
{
    if (!TakesNotes())
        return;
    // Kind and text together make a note the same, so one text may appear under two kinds.
    const bool known = std::any_of(m_layout.Notes.begin(), m_layout.Notes.end(),
        [&](const LayoutNote &note) { return note.Kind == kind && note.Text == text; });
    if (!known)
        m_layout.Notes.push_back({ kind, std::move(text) });
}

std::string CharacterName(char16_t character)
{
    // Room enough: a char16_t needs at most four hex digits, so "U+FFFF" and its closing 0 take 7
    // bytes.
    char name[8];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
    return name;
}

} // namespace quorvane
