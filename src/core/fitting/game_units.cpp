// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitting/game_units.h"

#include "document/tags.h"

#include <algorithm>
#include <cstddef>

namespace quorvane {

namespace {

// std::find rather than the view's find, whose loop over the units the compiler does not unroll:
// every text of a document is searched.
std::size_t NextTagStart(std::u16string_view text, std::size_t from)
{
    const auto found
        = std::find(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), u'<');
    return found == text.end() ? std::u16string_view::npos
                               : static_cast<std::size_t>(found - text.begin());
}

} // namespace

std::u16string GameUnitsOfText(std::u16string_view text, CharsetId charset)
{
    std::u16string units;
    units.reserve(text.size());
    // Tags start with '<': the text between them goes over as it is, in one piece.
    std::size_t copied = 0;
    for (std::size_t i = NextTagStart(text, 0); i != std::u16string_view::npos;
         i = NextTagStart(text, i)) {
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
