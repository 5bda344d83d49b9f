// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitting/game_units.h"

#include "document/tags.h"

namespace quorvane {

std::u16string GameUnitsOfText(std::u16string_view text, CharsetId charset)
{
    std::u16string units;
    units.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A tag stands for the stored cell, which the game reads one lower, as every shifted cell.
        if (const char16_t code = TagCodeAt(text, i)) {
            units += static_cast<char16_t>((code == kCenterCode ? CenterCell(charset) : code) - 1);
            i += 3;
        } else
            units += text[i];
    }
    return units;
}

} // namespace quorvane
