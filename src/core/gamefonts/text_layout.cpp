// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefonts/text_layout.h"

#include "gamefonts/format_codes.h"
#include "gamefonts/layout_builder.h"
#include "gamefonts/mapped_font.h"
#include "gamefonts/unit_search.h"
#include "gamefonts/wrap_routines.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace quorvane {

namespace {

// The characters the game draws: each unit remapped for the version, up to the first 0. Where the
// version changes none of them, the units themselves, uncopied; otherwise the remapped copy.
std::u16string_view GameText(
    GameVersion version, std::u16string_view units, std::u16string &remapped)
{
    // One pass, eight units at a time, to the first 0 or the first unit the version changes:
    // every text of a document comes through, and most are ASCII, which none changes. (A unit less
    // one is above 0x7E, unsigned, for 0 and for every unit from 0x80.)
    const UnitBlock one = Splat(1);
    const UnitBlock lastAscii = Splat(0x7E);
    const auto endOrNonAscii = [&](UnitBlock block) { return Above(block - one, lastAscii); };
    std::size_t at = FindMarkedUnit(units, 0, endOrNonAscii);
    while (at < units.size() && units[at] != 0 && GameCharacter(version, units[at]) == units[at])
        at = FindMarkedUnit(units, at + 1, endOrNonAscii);
    if (at == units.size() || units[at] == 0)
        return units.substr(0, at);
    units = units.substr(0, units.find(u'\0', at));
    remapped.assign(units);
    for (char16_t &unit : remapped)
        unit = GameCharacter(version, unit);
    return remapped;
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
    if (!out.TakesNotes())
        return;
    const std::string standIn = rules == WrapRules::Original ? "'A'" : "'?'";
    // Each character once, however often the text holds it.
    std::u16string noted;
    for (const TextLine &line : out.Layout().Lines)
        for (const TextRun &run : line.Runs) {
            const MappedFont &font = out.FontOf(run.Bold);
            for (const char16_t character : run.Text)
                if (!font.HasGlyph(character) && noted.find(character) == std::u16string::npos) {
                    noted += character;
                    out.Note(LayoutNoteKind::MissingGlyph, MissingGlyphText(character, standIn));
                }
        }
}

void LayOutSingleLine(std::u16string_view text, const TextBox &box, LayoutBuilder &out)
{
    const MappedFont &font = out.FontOf(false);
    const int width = font.Width(text);
    out.Draw(text, out.AlignedX(box.Align, box.Width, width), false, TextColour::Default, width);
    out.EndLine(font.Height() + box.Gap);
}

// ReduceStringLength: a line wider than its box keeps the characters that fit with "..." after
// them.
void LayOutCutLine(
    std::u16string_view text, const TextBox &box, WrapRules rules, LayoutBuilder &out)
{
    const MappedFont &font = out.FontOf(false);
    const int width = font.Width(text);
    if (box.Width <= 0 || width <= box.Width) {
        LayOutSingleLine(text, box, out);
        return;
    }
    const int dot = font.Advance(u'.');
    std::size_t kept = 0;
    int keptWidth = 0;
    while (kept < text.size() && keptWidth + font.Advance(text[kept]) + 3 * dot <= box.Width)
        keptWidth += font.Advance(text[kept++]);
    std::u16string cut(text.substr(0, kept));
    // The original game adds the three dots whatever they take; the newer one as many as fit.
    for (int i = 0; i < 3 && (rules == WrapRules::Original || keptWidth + dot <= box.Width); ++i) {
        cut += u'.';
        keptWidth += dot;
    }
    out.Layout().UncutWidth = width;
    LayOutSingleLine(cut, box, out);
}

// The lines the paragraph wrap's height routine counts.
int HeightRoutineLines(std::u16string_view text, const TextBox &box, WrapRules rules,
    const MappedFont &font, const MappedFont &bold)
{
    return rules == WrapRules::Original
        ? OriginalParagraphWrap(text, box, font, bold, nullptr).Measured
        : NewerParagraphWrap(text, box, font, bold, nullptr);
}

// The lines the game makes room for, and a note where its two ways of counting them differ.
// counted: the height routine's count where the display routine gave it already.
void ReserveLines(std::u16string_view text, const TextBox &box, WrapRules rules,
    const MappedFont &font, const MappedFont &bold, std::optional<int> counted, LayoutBuilder &out)
{
    TextLayout &layout = out.Layout();
    const int drawn = out.LineCount();
    layout.ReservedLines = drawn;
    layout.MeasuredLines = drawn;
    if (box.Routine == WrapRoutine::Paragraph || box.SizedByParagraphHeight) {
        const int measured = counted ? *counted : HeightRoutineLines(text, box, rules, font, bold);
        layout.MeasuredLines = measured;
        if (box.SizedByParagraphHeight)
            layout.ReservedLines = measured;
        if (measured != drawn && out.TakesNotes())
            out.Note(LayoutNoteKind::HeightDisagrees,
                "the game draws " + std::to_string(drawn) + " lines but its height routine counts "
                    + std::to_string(measured));
    }
    layout.ReservedHeight = layout.ReservedLines * (font.Height() + box.Gap);
    layout.MeasuredHeight = layout.MeasuredLines * (font.Height() + box.Gap);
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
    return LayOutText(
        units, MappedFont(font, version), MappedFont(boldFont ? *boldFont : font, version), box);
}

TextLayout LayOutText(std::u16string_view units, const MappedFont &base, const MappedFont &bold,
    const TextBox &box, LayoutNotes notes)
{
    const GameVersion version = base.Version();
    std::u16string remapped;
    const std::u16string_view text = GameText(version, units, remapped);
    const WrapRules rules = WrapRulesOf(version);
    LayoutBuilder out(base, bold, rules, notes);
    TextLayout &layout = out.Layout();
    const int lineHeight = base.Height() + box.Gap;
    layout.BoxWidth = box.Width;
    // What the height routine counts, where the display routine counts it too.
    std::optional<int> counted;
    switch (box.Routine) {
    case WrapRoutine::SingleLine:
        LayOutSingleLine(text, box, out);
        layout.Height = lineHeight;
        break;
    case WrapRoutine::CutLine:
        LayOutCutLine(text, box, rules, out);
        layout.Height = lineHeight;
        break;
    case WrapRoutine::Plain:
        layout.BoxWidth = rules == WrapRules::Original ? OriginalLineWrap(text, box, out)
                                                       : NewerLineWrap(text, box, out);
        layout.Height = out.LineCount() * lineHeight;
        break;
    case WrapRoutine::Paragraph:
        if (rules == WrapRules::Original) {
            const ParagraphLines lines = OriginalParagraphWrap(text, box, base, bold, &out);
            layout.Height = lines.Drawn * lineHeight;
            counted = lines.Measured;
        } else {
            NewerParagraphWrap(text, box, base, bold, &out);
            // The newer display routine adds up the height of each line's own font.
            layout.Height = out.Bottom();
        }
        break;
    }
    ReserveLines(text, box, rules, base, bold, counted, out);
    NoteMissingGlyphs(out, rules);
    return std::move(layout);
}

} // namespace quorvane
