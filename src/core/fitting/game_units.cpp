// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitting/game_units.h"

#include "document/tags.h"

namespace quorvane {

std::u16string GameUnitsOfText(std::u16string_view text, CharsetId charset)
{
    std::u16string units;
    units.reserve(text.size());
    // Tags start with '<': the text between them goes over as it is, in one piece.
    std::size_t copied = 0;
    for (std::size_t i = text.find(u'<'); i != std::u16string_view::npos; i = text.find(u'<', i)) {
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
