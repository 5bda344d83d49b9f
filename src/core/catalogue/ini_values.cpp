// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/ini_values.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace quorvane {

namespace {

bool IsBlankCode(char character) { return static_cast<unsigned char>(character) <= 32; }

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// Blanks in front of a number: the space, tab and line feed that a number reader passes over.
bool IsLeadingBlank(char character)
{
    return character == ' ' || character == '\t' || character == '\n';
}

size_t SkipLeadingBlanks(std::string_view text, size_t position)
{
    while (position < text.size() && IsLeadingBlank(text[position]))
        ++position;
    return position;
}

size_t SkipSign(std::string_view text, size_t position)
{
    if (position < text.size() && (text[position] == '+' || text[position] == '-'))
        ++position;
    return position;
}

size_t SkipDigits(std::string_view text, size_t position)
{
    while (position < text.size() && IsDigit(text[position]))
        ++position;
    return position;
}

// The end of "digits, optionally a point and more digits" from position; digits counts them all.
size_t SkipMantissa(std::string_view text, size_t position, size_t &digits)
{
    size_t end = SkipDigits(text, position);
    digits = end - position;
    if (end < text.size() && text[end] == '.') {
        const size_t fractionEnd = SkipDigits(text, end + 1);
        digits += fractionEnd - (end + 1);
        end = fractionEnd;
    }
    return end;
}

// True when a digit other than 0 stands before the decimal point of a plain number.
bool HasNonZeroWholePart(std::string_view number)
{
    const std::string_view whole = number.substr(0, number.find('.'));
    return whole.find_first_not_of('0') != std::string_view::npos;
}

} // namespace

std::string_view TrimBlanksView(std::string_view text)
{
    size_t first = 0;
    while (first < text.size() && IsBlankCode(text[first]))
        ++first;
    size_t last = text.size();
    while (last > first && IsBlankCode(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

std::string TrimBlanks(std::string_view text) { return std::string(TrimBlanksView(text)); }

std::pair<std::string, std::string> SplitKeyValue(std::string_view line)
{
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return { std::string(line), std::string() };
    std::string value(line.substr(equals + 1));
    std::erase(value, '=');
    return { std::string(line.substr(0, equals)), std::move(value) };
}

double NumericValue(std::string_view text)
{
    const size_t signPosition = SkipLeadingBlanks(text, 0);
    const size_t start = SkipSign(text, signPosition);
    size_t digits = 0;
    const size_t end = SkipMantissa(text, start, digits);
    if (digits == 0)
        return 0;
    // from_chars reads the plain digits exactly and independently of the locale.
    double value = 0;
    const auto [stop, error]
        = std::from_chars(text.data() + start, text.data() + end, value, std::chars_format::fixed);
    // Out of range is either too large (a non-zero whole part) or too close to 0 for a double.
    if (error == std::errc::result_out_of_range)
        value = HasNonZeroWholePart(text.substr(start, end - start)) ? HUGE_VAL : 0;
    const bool negative = start > signPosition && text[signPosition] == '-';
    return negative ? -value : value;
}

bool IsNumericText(std::string_view text)
{
    size_t position = SkipSign(text, SkipLeadingBlanks(text, 0));
    size_t digits = 0;
    position = SkipMantissa(text, position, digits);
    if (digits == 0)
        return false;
    if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
        const size_t exponentStart = SkipSign(text, position + 1);
        position = SkipDigits(text, exponentStart);
        if (position == exponentStart)
            return false;
    }
    return SkipLeadingBlanks(text, position) == text.size();
}

namespace {

constexpr unsigned char LowerCaseCode(unsigned char code)
{
    const bool asciiUpper = code >= 'A' && code <= 'Z';
    // À..Þ without the multiplication sign ×.
    const bool latinUpper = code >= 0xC0 && code <= 0xDE && code != 0xD7;
    if (asciiUpper || latinUpper)
        return static_cast<unsigned char>(code + 0x20);
    switch (code) {
    case 0x8A: // Š
    case 0x8C: // Œ
    case 0x8E: // Ž
        return static_cast<unsigned char>(code + 0x10);
    case 0x9F: // Ÿ
        return 0xFF;
    default:
        return code;
    }
}

// Every byte's lower case, looked up: a catalogue's keys and entries are lowered at every start.
constexpr std::array<char, 256> kLowerCase = [] {
    std::array<char, 256> table {};
    for (size_t code = 0; code < table.size(); ++code)
        table[code] = static_cast<char>(LowerCaseCode(static_cast<unsigned char>(code)));
    return table;
}();

} // namespace

char LowerCaseChar(char character) { return kLowerCase[static_cast<unsigned char>(character)]; }

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    for (char &character : lower)
        character = LowerCaseChar(character);
    return lower;
}

} // namespace quorvane
