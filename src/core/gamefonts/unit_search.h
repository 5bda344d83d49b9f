// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/unit_blocks.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace quorvane {

// The position of the first unit from `from` (at most the text's size) on that marks picks, the
// text's size for none. marks takes a UnitBlock and gives its mask: eight units are looked at a
// time, for the scans that go over every text of a document where few units are picked.
template <typename Marks>
std::size_t FindMarkedUnit(std::u16string_view text, std::size_t from, Marks marks)
{
    std::size_t i = from;
    for (; text.size() - i >= kBlockUnits; i += kBlockUnits)
        if (const std::size_t k = FirstMarked(marks(LoadUnits(text.data() + i))); k != kBlockUnits)
            return i + k;
    if (i == text.size())
        return i;
    // The last few units in a block of their own; a unit of the padding that marks picks comes
    // after every unit of the text.
    char16_t rest[kBlockUnits] = {};
    std::copy(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(), rest);
    return std::min(i + FirstMarked(marks(LoadUnits(rest))), text.size());
}

} // namespace quorvane
