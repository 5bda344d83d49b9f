// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>

namespace quorvane {

// A JSON source read whole: its value, and the digits of each whole number too large for 64 bits,
// which the value holds only as a float, by its JSON pointer ("/records/0/number").
// The implicit move is noexcept; clang-tidy follows nlohmann's invariant check, which cannot throw.
// NOLINTNEXTLINE(bugprone-exception-escape)
struct JsonSource
{
    nlohmann::ordered_json Value;
    std::map<std::string, std::string> LargeWholeNumbers;
};

// Reads text as nlohmann's reader does, but refuses a key given twice in one object, where that
// reader lets the last one win silently. Throws SourceProblems for text that is not UTF-8, or not
// JSON, with the line and column where the reading stopped.
JsonSource ReadJsonSource(std::string_view text);

} // namespace quorvane
