#pragma once

#include <string>
#include <string_view>

namespace quorvane {

// A message text with every control character written as an escape (\n, \t, \r, \0, \xNN), so
// that a message is one whole line whatever the texts it quotes hold.
std::string Escaped(std::string_view text);

} // namespace quorvane
