// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace quorvane {

// Removes the characters of codes 0 to 32 from both ends.
std::string TrimBlanks(std::string_view text);

// The same part of the text, without a copy: for a text that is only looked at.
std::string_view TrimBlanksView(std::string_view text);

// Splits a key line at its first "=": the key before it, the value after it with every further "="
// removed. A line without "=" is all key.
std::pair<std::string, std::string> SplitKeyValue(std::string_view line);

// The decimal number at the start of a text (leading blanks, a sign and a decimal point accepted);
// 0 when there is none, infinite when it is too large for a double.
double NumericValue(std::string_view text);

// True when the whole text reads as a number: optional blanks, sign, digits with at most one point,
// an optional exponent, optional blanks.
bool IsNumericText(std::string_view text);

// The lower-case form of a Windows-1252 character; other characters are returned unchanged.
char LowerCaseChar(char character);

// The text with every Windows-1252 letter in lower case.
std::string LowerCase(std::string_view text);

} // namespace quorvane
