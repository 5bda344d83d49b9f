// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitting/game_units.h"

#include "document/tags.h"

namespace quorvane {

std::u16string GameUnitsOfText(std::string_view text)
{
    std::u16string units;
    units.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A tag stands for the stored code, which the game reads one lower, as every shifted cell.
        if (const unsigned char code = TagCodeAt(text, i)) {
            units += static_cast<char16_t>(code - 1);
            i += 3;
        } else
            units += static_cast<char16_t>(static_cast<unsigned char>(text[i]));
    }
    return units;
}

} // namespace quorvane
