// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string_view>

namespace quorvane {

// Writes one message of the tool to err as GNU tools do: "quorvane-edt: " and the text, its
// control characters escaped, on a line of its own.
void WriteMessage(std::ostream &err, std::string_view text);

} // namespace quorvane
