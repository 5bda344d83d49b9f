#pragma once

#include <string>
#include <string_view>

namespace quorvane {

// Text in lower case for comparing names as the game does: ASCII letters only, whatever the
// locale, since the game's names are ASCII and other bytes must compare as they are.
inline std::string AsciiLowerCase(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

} // namespace quorvane
