// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefonts/text_layout.h"

#include "gamefonts/format_codes.h"
#include "gamefonts/layout_builder.h"
#include "gamefonts/mapped_font.h"
#include "gamefonts/wrap_routines.h"

#include <string>
#include <utility>

namespace quorvane {

namespace {

// The characters the game draws: each unit remapped for the version, up to the first 0.
std::u16string GameText(GameVersion version, std::u16string_view units)
{
    std::u16string text;
    text.reserve(units.size());
    for (const char16_t unit : units) {
        if (unit == 0)
            break;
        text += GameCharacter(version, unit);
    }
    return text;
}

// A formatting code gets a glyph only where its routine does not read it as a code.
std::string MissingGlyphText(char16_t character, const std::string &standIn)
{
    if (IsFormatCode(character))
        return "the formatting code " + CharacterName(character) + " is drawn as " + standIn
            + " here, not read as a code";
    return "the font has no glyph for " + CharacterName(character) + ": the game draws " + standIn;
}

void NoteMissingGlyphs(LayoutBuilder &out, WrapRules rules)
{
    const std::string standIn = rules == WrapRules::Original ? "'A'" : "'?'";
    TextLayout &layout = out.Layout();
    for (const TextLine &line : layout.Lines)
        for (const TextRun &run : line.Runs)
            for (const char16_t character : run.Text)
                if (!out.FontOf(run.Bold).HasGlyph(character))
                    out.Note(LayoutNoteKind::MissingGlyph, MissingGlyphText(character, standIn));
}

void LayOutSingleLine(std::u16string_view text, const TextBox &box, LayoutBuilder &out)
{
    const MappedFont &font = out.FontOf(false);
    out.Draw(text, box.Centred ? out.CentredX(box.Width, font.Width(text)) : 0, false,
        TextColour::Default);
    out.EndLine(font.Height() + box.Gap);
}

int ParagraphLines(std::u16string_view text, const TextBox &box, WrapRules rules,
    const MappedFont &font, const MappedFont &bold, LayoutBuilder *draw)
{
    return rules == WrapRules::Original ? OriginalParagraphWrap(text, box, font, bold, draw)
                                        : NewerParagraphWrap(text, box, font, bold, draw);
}

// The lines the game makes room for, and a note where its two ways of counting them differ.
void ReserveLines(std::u16string_view text, const TextBox &box, WrapRules rules,
    const MappedFont &font, const MappedFont &bold, LayoutBuilder &out)
{
    TextLayout &layout = out.Layout();
    const int drawn = out.LineCount();
    layout.ReservedLines = drawn;
    if (box.Routine == WrapRoutine::Paragraph || box.SizedByParagraphHeight) {
        const int measured = ParagraphLines(text, box, rules, font, bold, nullptr);
        if (box.SizedByParagraphHeight)
            layout.ReservedLines = measured;
        if (measured != drawn)
            out.Note(LayoutNoteKind::HeightDisagrees,
                "the game draws " + std::to_string(drawn) + " lines but its height routine counts "
                    + std::to_string(measured));
    }
    layout.ReservedHeight = layout.ReservedLines * (font.Height() + box.Gap);
}

} // namespace

void SplitIntoPages(TextLayout &layout, int pageHeight)
{
    int page = 0;
    int pageTop = layout.Lines.empty() ? 0 : layout.Lines.front().Y;
    bool pageEmpty = true;
    for (TextLine &line : layout.Lines) {
        if (!pageEmpty && line.Y + line.Height - pageTop > pageHeight) {
            ++page;
            pageTop = line.Y;
        }
        pageEmpty = false;
        line.Page = page;
    }
    layout.Pages = page + 1;
}

TextLayout LayOutText(std::u16string_view units, GameVersion version, const GameFont &font,
    const GameFont *boldFont, const TextBox &box)
{
    const std::u16string text = GameText(version, units);
    const WrapRules rules = WrapRulesOf(version);
    const MappedFont base(font, version);
    const MappedFont bold(boldFont ? *boldFont : font, version);
    LayoutBuilder out(base, bold, rules);
    TextLayout &layout = out.Layout();
    const int lineHeight = base.Height() + box.Gap;
    layout.BoxWidth = box.Width;
    switch (box.Routine) {
    case WrapRoutine::SingleLine:
        LayOutSingleLine(text, box, out);
        layout.Height = lineHeight;
        break;
    case WrapRoutine::Plain:
        layout.BoxWidth = rules == WrapRules::Original ? OriginalLineWrap(text, box, out)
                                                       : NewerLineWrap(text, box, out);
        layout.Height = out.LineCount() * lineHeight;
        break;
    case WrapRoutine::Paragraph:
        layout.Height = ParagraphLines(text, box, rules, base, bold, &out) * lineHeight;
        // The newer display routine adds up the height of each line's own font.
        if (rules == WrapRules::Newer)
            layout.Height = out.Bottom();
        break;
    }
    ReserveLines(text, box, rules, base, bold, out);
    NoteMissingGlyphs(out, rules);
    return std::move(layout);
}

} // namespace quorvane
