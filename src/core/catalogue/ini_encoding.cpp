// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/ini_encoding.h"

#include "text/code_page.h"

#include <algorithm>
#include <optional>

namespace quorvane {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The UTF-16 text after its byte-order mark, in code-page bytes. A surrogate without its partner
// and a last odd byte each become "?".
std::string Utf16ToBytes(std::string_view units, bool littleEndian)
{
    const auto unitAt = [units, littleEndian](std::size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(units[i]);
        const auto second = static_cast<unsigned char>(units[i + 1]);
        return littleEndian ? first | second << 8 : first << 8 | second;
    };
    std::string bytes;
    bytes.reserve(units.size() / 2 + 1);
    std::size_t i = 0;
    for (; i + 1 < units.size(); i += 2) {
        char32_t codePoint = unitAt(i);
        if (IsHighSurrogate(codePoint) && i + 3 < units.size() && IsLowSurrogate(unitAt(i + 2))) {
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00);
            i += 2;
        }
        // A lone surrogate has no byte of the code page, like every character beyond it.
        const std::optional<unsigned char> byte = ByteOfCodePoint(codePoint);
        bytes.push_back(static_cast<char>(byte.value_or('?')));
    }
    if (i < units.size())
        bytes.push_back('?');
    return bytes;
}

} // namespace

std::string IniTextInCodePage(std::string_view bytes)
{
    if (bytes.starts_with(kUtf16LittleEndianMark))
        return Utf16ToBytes(bytes.substr(kUtf16LittleEndianMark.size()), true);
    if (bytes.starts_with(kUtf16BigEndianMark))
        return Utf16ToBytes(bytes.substr(kUtf16BigEndianMark.size()), false);
    if (bytes.starts_with(kUtf8Mark))
        bytes.remove_prefix(kUtf8Mark.size());
    // Plain ASCII, as a catalogue mostly is, reads the same in UTF-8 and in the code page.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
        [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
    if (!ascii && IsUtf8(bytes))
        return Utf8ToBytes(bytes).Bytes;
    return std::string(bytes);
}

} // namespace quorvane
