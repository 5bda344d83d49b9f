// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefonts/game_version.h"
#include "gamefonts/mapped_font.h"
#include "gamefonts/text_layout.h"

#include <string>
#include <string_view>

namespace quorvane {

// Collects what a wrapping routine draws into a TextLayout: runs onto the current line, lines down
// the box, and notes, each note once.
class LayoutBuilder
{
public:
    LayoutBuilder(const MappedFont &font, const MappedFont &bold, WrapRules rules,
        LayoutNotes notes = LayoutNotes::Taken);

    const MappedFont &FontOf(bool bold) const { return bold ? m_bold : m_font; }
    // Where a text of textWidth pixels starts when centred in width pixels, as the routines do it.
    int CentredX(int width, int textWidth) const;
    // Where a text of textWidth pixels starts in width pixels with the alignment.
    int AlignedX(TextAlign align, int width, int textWidth) const;

    // Draws text at x on the current line; nothing for an empty text.
    void Draw(std::u16string_view text, int x, bool bold, TextColour colour);
    // The same for a caller that has measured the text already: width is its sum of advances.
    void Draw(std::u16string_view text, int x, bool bold, TextColour colour, int width);
    // Ends the current line, even an empty one, and moves down by lineHeight pixels.
    void EndLine(int lineHeight);
    // Adds a note, or nothing where notes are skipped; a caller whose note takes work to word asks
    // TakesNotes first.
    void Note(LayoutNoteKind kind, std::string text);
    bool TakesNotes() const { return m_notes == LayoutNotes::Taken; }

    int LineCount() const { return static_cast<int>(m_layout.Lines.size()); }
    // Pixels from the top of the box to below the last line ended.
    int Bottom() const { return m_y; }
    TextLayout &Layout() { return m_layout; }

private:
    int TrailingSpaceWidth() const;

    const MappedFont &m_font;
    const MappedFont &m_bold;
    WrapRules m_rules;
    LayoutNotes m_notes;
    TextLine m_line;
    // The sum of the advances of the current line's runs.
    int m_lineWidth = 0;
    int m_y = 0;
    TextLayout m_layout;
};

// "U+00E9", how notes name a character.
std::string CharacterName(char16_t character);

} // namespace quorvane
