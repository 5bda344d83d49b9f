// SPDX-License-Identifier: GPL-3.0-or-later
#include "plausible_text.h"

#include "dice.h"

namespace quorvane {

namespace {

// Picks a single UTF-16 unit, so the list may hold only characters of the first plane; one beyond
// it would come out as half a surrogate pair.
QString OneOf(Dice &dice, const char16_t *characters)
{
    const QString all = QString::fromUtf16(characters);
    return all.mid(dice.Below(static_cast<int>(all.size())), 1);
}

QString CodePoint(char32_t codePoint) { return QString::fromUcs4(&codePoint, 1); }

} // namespace

QString PlausibleCharacter(Dice &dice)
{
    switch (dice.Weighted({ 50, 15, 10, 12, 5, 3, 5 })) {
    case 0:
        return QString(QChar(static_cast<char16_t>(dice.Between(0x20, 0x7E))));
    case 1:
        return QString(QChar(static_cast<char16_t>(dice.Between(0xA0, 0xFF))));
    case 2:
        // The code page's characters in 0x80..0x9F.
        return OneOf(dice, u"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
    case 3:
        switch (dice.Below(4)) {
        case 0:
            return OneOf(dice, u"ЖжЯяЁёДдЛлЩщ");
        case 1:
            return OneOf(dice, u"日本語中文한국어αβγΩ");
        case 2:
            return CodePoint(static_cast<char32_t>(dice.Between(0x1F600, 0x1F64F)));
        default:
            return OneOf(dice, u"\u0301\u0308\u200B\u200D\u202E\uFEFF\uFFFD");
        }
    case 4:
        return OneOf(dice, u"\t\n\r\u2028\u2029\u0001\u007F\u0081\u009D");
    case 5:
        // A list for OneOf cannot hold this one, since QString::fromUtf16 stops at the first null.
        return QString(QChar(u'\0'));
    default:
        // A whole tag such as <B2> counts as one pick, though it is four characters long.
        return dice.Chance(0.7) ? QStringLiteral("<B") + OneOf(dice, u"234") + QStringLiteral(">")
                                : OneOf(dice, u"<>");
    }
}

QString PlausibleText(Dice &dice, int maxLength)
{
    QString text;
    // Counts picks, not UTF-16 units: three picks can give 12 units when each is a tag, and an
    // emoji takes two.
    const int length = dice.Between(0, maxLength);
    for (int i = 0; i < length; ++i)
        text += PlausibleCharacter(dice);
    return text;
}

} // namespace quorvane
