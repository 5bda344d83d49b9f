// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/file_type.h"

#include "catalogue/ini_values.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

// Turns item 0 of contents into a field count: 2.5 gives 2, and clamping before the cast bounds
// huge values.
int FieldCountOf(const FileType &type)
{
    const double pairs = std::floor(NumericValue(ListItem(type.contents, 0)));
    return static_cast<int>(std::clamp(pairs, 0.0, static_cast<double>(FileType::kMaxFields)));
}

} // namespace quorvane
