// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/letters.h"

namespace quorvane {

namespace {

bool Within(char16_t character, char16_t first, char16_t last)
{
    return character >= first && character <= last;
}

// In Latin Extended-A and part of Cyrillic, each capital is followed by its small letter; the odd
// or even place of the capitals changes at a few points.
bool IsPairedCapital(char16_t c)
{
    const bool even = c % 2 == 0;
    return (Within(c, 0x0100, 0x0137) && even) || (Within(c, 0x0139, 0x0148) && !even)
        || (Within(c, 0x014A, 0x0177) && even) || (Within(c, 0x0179, 0x017E) && !even)
        || (Within(c, 0x0460, 0x0481) && even) || (Within(c, 0x048A, 0x04BF) && even);
}

} // namespace

char16_t LowerCase(char16_t c)
{
    if (Within(c, u'A', u'Z') || (Within(c, 0x00C0, 0x00DE) && c != 0x00D7)
        || (Within(c, 0x0391, 0x03AB) && c != 0x03A2) || Within(c, 0x0410, 0x042F)
        || Within(c, 0xFF21, 0xFF3A))
        return static_cast<char16_t>(c + 32);
    if (Within(c, 0x0400, 0x040F))
        return static_cast<char16_t>(c + 80);
    if (c == 0x0178) // Y diaeresis
        return 0x00FF;
    if (IsPairedCapital(c))
        return static_cast<char16_t>(c + 1);
    return c;
}

bool IsWordCharacter(char16_t c)
{
    return Within(c, u'0', u'9') || Within(c, u'A', u'Z') || Within(c, u'a', u'z') || c == u'_'
        || c == 0x00AA || c == 0x00B5 || c == 0x00BA
        || (Within(c, 0x00C0, 0x024F) && c != 0x00D7 && c != 0x00F7) || Within(c, 0x0370, 0x03FF)
        || Within(c, 0x0400, 0x052F) || Within(c, 0x3040, 0x30FF) || Within(c, 0x3400, 0x4DBF)
        || Within(c, 0x4E00, 0x9FFF) || Within(c, 0xAC00, 0xD7A3) || Within(c, 0xFF10, 0xFF19)
        || Within(c, 0xFF21, 0xFF3A) || Within(c, 0xFF41, 0xFF5A);
}

} // namespace quorvane
