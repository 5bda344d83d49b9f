// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitting/field_fit.h"

#include "fitting/game_font_cache.h"
#include "gamefonts/font_file_error.h"
#include "gamefonts/game_font.h"

namespace quorvane {

namespace {

// The font called name, or null with the reason in problem where one is wanted.
const MappedFont *FontFor(GameFontCache &fonts, const std::string &name, std::string *problem)
{
    try {
        if (const MappedFont *font = fonts.Mapped(name))
            return font;
        if (problem)
            *problem = "the game folder has no font " + name;
    } catch (const FontFileError &error) {
        if (problem)
            *problem = error.what();
    }
    return nullptr;
}

int PageHeight(const GameFieldLayout &layout, const GameFont &font)
{
    if (layout.Page.Lines > 0)
        return layout.Page.Lines * (font.Height() + layout.Box.Gap);
    return layout.Page.Height;
}

} // namespace

FieldFit FitField(GameFontCache &fonts, const GameFieldLayout &layout, std::u16string_view units,
    LayoutNotes notes)
{
    FieldFit fit;
    std::u16string quoted;
    if (layout.Quoted) {
        quoted = u"\"" + std::u16string(units.substr(0, units.find(u'\0'))) + u"\"";
        units = quoted;
    }
    const MappedFont *font = FontFor(fonts, layout.Font, &fit.Problem);
    if (!font)
        return fit;
    fit.Font = &font->Font();
    // Without the bold font the game would not start; the base font stands in for it.
    const bool needsBold
        = layout.Box.Routine == WrapRoutine::Paragraph || layout.Box.SizedByParagraphHeight;
    const MappedFont *bold = needsBold ? FontFor(fonts, kBoldFontName, nullptr) : nullptr;
    fit.Bold = bold ? &bold->Font() : nullptr;
    fit.Layout = LayOutText(units, *font, bold ? *bold : *font, layout.Box, notes);
    if (const int pageHeight = PageHeight(layout, *fit.Font); pageHeight > 0)
        SplitIntoPages(fit.Layout, pageHeight);
    fit.Verdict = JudgeFit(fit.Layout, layout.Box, layout.Limit, layout.Page);
    return fit;
}

} // namespace quorvane
