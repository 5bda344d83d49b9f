// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/game_layout.h"
#include "gamefonts/fit_verdict.h"
#include "gamefonts/text_layout.h"

#include <string>
#include <string_view>

namespace quorvane {

class GameFont;
class GameFontCache;

// A field's text laid out as the game draws it, and whether it fits.
struct FieldFit
{
    TextLayout Layout;
    FitVerdict Verdict;
    // The fonts it was drawn with; null, with the reason in problem, when the game folder lacks
    // the font or it cannot be read.
    const GameFont *Font = nullptr;
    const GameFont *Bold = nullptr;
    std::string Problem;
};

// The paragraph wrap's bold font, whatever the base font.
inline constexpr const char *kBoldFontName = "FONT10ARIALBOLD";

// Lays out the decoded units of a field's text with its layout and the cache's fonts, splits it
// into pages where the game pages it and judges whether it fits. Never throws for a font that
// is missing or cannot be read: that is the problem it reports.
FieldFit FitField(GameFontCache &fonts, const GameFieldLayout &layout, std::u16string_view units,
    LayoutNotes notes = LayoutNotes::Taken);

} // namespace quorvane
