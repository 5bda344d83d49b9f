// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace quorvane {

// "; did you mean 'NAME'?" for the valid name nearest to a mistyped word (by edits of single
// characters), empty when none is near enough to be what was meant.
std::string Suggestion(const std::string &word, const std::vector<std::string> &names);

} // namespace quorvane
