/*
 * Reads a text as a non-negative decimal number, checking the characters first so that the
 * conversion can fail in one way only.
 */
#include "common/whole_number.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace quorvane {

std::optional<long long> WholeNumber(std::string_view text)
{
    const bool digitsOnly = !text.empty()
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digitsOnly)
        return std::nullopt;
    long long value = 0;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    // With digits alone, the only error left is a value out of range.
    return error == std::errc() ? value : LLONG_MAX;
}

} // namespace quorvane
