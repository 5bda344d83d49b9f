#pragma once

#include <optional>
#include <string_view>

namespace quorvane {

// The value of a text of decimal digits alone, LLONG_MAX when it is larger; none for any other
// text (a sign, blanks, a point, or nothing at all).
std::optional<long long> WholeNumber(std::string_view text);

} // namespace quorvane
