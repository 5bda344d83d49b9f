// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// Bytes as lower-case hexadecimal, two digits each, nothing between them.
std::string ToHex(std::string_view bytes);

// The bytes of a hexadecimal text in either case; none when its length is odd or it holds any
// other character.
std::optional<std::string> FromHex(std::string_view hex);

} // namespace quorvane
