// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/hex.h"

namespace quorvane {

namespace {

constexpr std::string_view kDigits = "0123456789abcdef";

// The value 0 to 15 of one digit; -1 lets FromHex tell a wrong character from a real zero.
int DigitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

} // namespace

std::string ToHex(std::string_view bytes)
{
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        // Where char is signed, a byte such as 0xE9 is negative and would index outside kDigits
        // without this cast.
        const auto code = static_cast<unsigned char>(byte);
        hex.push_back(kDigits[code >> 4]);
        hex.push_back(kDigits[code & 0xF]);
    }
    return hex;
}

std::optional<std::string> FromHex(std::string_view hex)
{
    // Checked first, so that hex[i + 1] below stays within the text.
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = DigitValue(hex[i]);
        const int low = DigitValue(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // For "3f" this is 3 * 16 + 15 = 63.
        bytes.push_back(static_cast<char>(high * 16 + low));
    }
    return bytes;
}

} // namespace quorvane
