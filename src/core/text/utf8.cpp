// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/utf8.h"

namespace quorvane {

// U+20AC takes the three-byte branch and becomes E2 82 AC. That branch has no room for code points
// above 0xFFFF, so callers must keep to the range.
void AppendUtf8(char32_t codePoint, std::string &out)
{
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

// The caller must keep i below utf8.size(), as the lead byte is read unchecked.
DecodedCharacter DecodeUtf8At(std::string_view utf8, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80)
        return { lead, 1 };
    std::size_t length = 0;
    char32_t codePoint = 0;
    // The range allowed for the next byte; some leads narrow it for the second byte only.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 could only start overlong forms, so they fall through to the malformed case
    // with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80; // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    } else {
        return { kReplacementCharacter, 1, true };
    }
    // A failure at byte k returns length k, leaving the offending byte for the next call: E2 82 41
    // gives a malformed character of length 2, then "A".
    for (std::size_t k = 1; k < length; ++k) {
        if (i + k >= utf8.size())
            return { kReplacementCharacter, k, true };
        const auto next = static_cast<unsigned char>(utf8[i + k]);
        if (next < low || next > high)
            return { kReplacementCharacter, k, true };
        codePoint = (codePoint << 6) | (next & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return { codePoint, length };
}

} // namespace quorvane
