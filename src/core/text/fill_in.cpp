// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/fill_in.h"

namespace quorvane {

std::string FillIn(std::string_view pattern, const std::vector<std::string> &arguments)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // 0 means no placeholder here; the length test comes first so that a final "%" never reads
        // past the end.
        const std::size_t number = i + 1 < pattern.size() && pattern[i] == '%'
                && pattern[i + 1] >= '1' && pattern[i + 1] <= '9'
            ? static_cast<std::size_t>(pattern[i + 1] - '0')
            : 0;
        if (number == 0 || number > arguments.size()) {
            text += pattern[i];
            continue;
        }
        text += arguments[number - 1];
        // Skips the digit as well; the loop's own step passes the "%".
        ++i;
    }
    return text;
}

} // namespace quorvane
