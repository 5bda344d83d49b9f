// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitting/game_units.h"

#include "document/tags.h"
#include "gamefonts/unit_search.h"

#include <cstddef>

namespace quorvane {

std::u16string GameUnitsOfText(std::u16string_view text, CharsetId charset)
{
    std::u16string units;
    units.reserve(text.size());
    // Tags start with '<': the text between them goes over as it is, in one piece. Every text of a
    // document is searched, eight units at a time.
    const UnitBlock tagStart = Splat(u'<');
    const auto tagStarts = [&](UnitBlock block) { return Equal(block, tagStart); };
    std::size_t copied = 0;
    for (std::size_t i = FindMarkedUnit(text, 0, tagStarts); i < text.size();
         i = FindMarkedUnit(text, i, tagStarts)) {
        // A tag stands for the stored cell, which the game reads one lower, as every shifted cell.
        if (const char16_t code = TagCodeAt(text, i)) {
            units.append(text.substr(copied, i - copied));
            units += static_cast<char16_t>((code == kCenterCode ? CenterCell(charset) : code) - 1);
            copied = i + 4;
            i = copied;
        } else
            ++i;
    }
    units.append(text.substr(copied));
    return units;
}

} // namespace quorvane
