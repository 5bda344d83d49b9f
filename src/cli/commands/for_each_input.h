// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace quorvane {

// Runs work on every input in order. A failure of one input is reported on err as one line, the
// input's path and the message, and the others go on. Returns true when work returned true for
// every input.
bool ForEachInput(const std::vector<std::string> &inputs,
    const std::function<bool(const std::string &input)> &work, std::ostream &err);

} // namespace quorvane
