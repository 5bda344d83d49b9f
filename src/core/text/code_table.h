// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

namespace quorvane {

// What each of the 256 cell or character codes becomes, for the loops that take one code at a
// time.
using CodeTable = std::array<unsigned char, 256>;

// The table of a rule for one code, built at compile time.
template <typename Rule> constexpr CodeTable MakeCodeTable(Rule rule)
{
    CodeTable table {};
    for (std::size_t code = 0; code < table.size(); ++code)
        table[code] = rule(static_cast<unsigned char>(code));
    return table;
}

} // namespace quorvane
