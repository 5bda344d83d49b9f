// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// The pattern with %1 to %9 replaced by the arguments in one pass, so that an argument that holds
// "%2" stays as it is; a number without an argument stays as written.
std::string FillIn(std::string_view pattern, const std::vector<std::string> &arguments);

} // namespace quorvane
