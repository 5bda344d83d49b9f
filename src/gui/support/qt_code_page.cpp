// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qt_code_page.h"

#include "document/document.h"
#include "document/unit_blocks.h"
#include "support/editor_text.h"
#include "text/code_page.h"

#include <QList>

#include <algorithm>

namespace quorvane {

QString CodePageToQString(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    // Each byte is made unsigned before the lookup: where char is signed, the byte 0xE9 would
    // otherwise be a negative number instead of 233.
    for (const char byte : bytes)
        text.append(
            QChar(static_cast<char16_t>(CodePointOfByte(static_cast<unsigned char>(byte)))));
    return text;
}

// By code point, not by UTF-16 unit, so a character beyond the first plane becomes one "?".
std::string QStringToCodePage(const QString &text)
{
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    for (const char32_t codePoint : text.toUcs4())
        bytes.push_back(static_cast<char>(ByteOfCodePoint(codePoint).value_or('?')));
    return bytes;
}

QString UnitsToQString(std::u16string_view units, CharsetId charset)
{
    QString text(static_cast<qsizetype>(units.size()), Qt::Uninitialized);
    // The table of the set is fetched once, in the capture, and every unit is one lookup in it.
    // The string was made uninitialised at the size of units, so each place must be written here;
    // surrogates pass through as they are.
    std::transform(units.begin(), units.end(), reinterpret_cast<char16_t *>(text.data()),
        [characters = CharactersOfUnits(charset)](char16_t unit) { return characters[unit]; });
    return text;
}

QString RecordLabelText(const Document &document, int record)
{
    // Field 0 means that no field names the record; its label then comes from the core as UTF-8.
    const int field = NamingField(document, record);
    if (field == 0)
        return Utf8ToQString(RecordLabel(document, record));
    const std::u16string_view whole = document.Texts(field, record);
    const std::u16string_view name = whole.substr(0, kLongestRowName);
    const bool cut = name.size() < whole.size();
    const std::string number = RecordNumber(document, record) + ". ";
    // The size must be exact, as the string starts uninitialised and the copies below write
    // through a bare pointer. With "12. " before a name of 300 units it is 4 + 256 + 1 = 261; a
    // name of exactly 256 units is not cut and gets no place for the ellipsis.
    QString label(
        static_cast<qsizetype>(number.size() + name.size() + (cut ? 1 : 0)), Qt::Uninitialized);
    auto *out = reinterpret_cast<char16_t *>(label.data());
    out = std::copy(number.begin(), number.end(), out);
    out = std::transform(name.begin(), name.end(), out,
        [characters = CharactersOfUnits(document.CurrentType.Charset)](char16_t unit) {
            // Units are looked at one by one, so two surrogates in a row give two U+FFFD.
            const char16_t character = characters[unit];
            return character >= 0xD800 && character <= 0xDFFF ? char16_t { 0xFFFD } : character;
        });
    if (cut)
        *out = u'\u2026';
    return label;
}

void PrefetchLabelAhead(const Document &document, int record)
{
    const int ahead = record + static_cast<int>(kTextsAhead);
    const int field = NamingField(document, ahead);
    if (field == 0)
        return;
    const std::u16string &name = document.Texts(field, ahead);
    // RecordLabelText reads no more of a name than this, so a long text costs no further fetches.
    PrefetchUnits(name.data(), std::min(name.size(), kLongestRowName));
}

std::u16string QStringToUnits(const QString &text, CharsetId charset)
{
    return StorableUnits(text, charset).Units;
}

StorableText StorableUnits(const QString &text, CharsetId charset, char16_t lastUnit)
{
    StorableText stored;
    stored.Units.reserve(static_cast<size_t>(text.size()));
    for (const char32_t character : text.toUcs4()) {
        // The test for a storable character must come first, because the casts keep only 16 bits:
        // U+10041 would become 0x0041 and be stored as "A".
        const bool storable = IsStorableCharacter(character) && character != 0
            && UnitOfCharacter(charset, static_cast<char16_t>(character)) <= lastUnit;
        // Refused is tested for being set, not for its value, so a NUL that was left out first
        // still counts as the first one.
        if (storable)
            stored.Units.push_back(UnitOfCharacter(charset, static_cast<char16_t>(character)));
        else if (!stored.Refused)
            stored.Refused = character;
    }
    return stored;
}

QString UnstorableText(char32_t codePoint, bool oneByteCells)
{
    // Control characters have no shape to show, so only their number is given. The blank belongs
    // to the shown part, which leaves no double space: U+0007 reads "The character (U+0007)".
    const QString shown
        = codePoint >= 0x20 ? QString::fromUcs4(&codePoint, 1) + QLatin1Char(' ') : QString();
    // Four digits are the least, not the most: 0x41 gives "0041", while 0x1F600 keeps its five.
    const QString number
        = QString::number(static_cast<uint>(codePoint), 16).toUpper().rightJustified(4, u'0');
    return oneByteCells
        ? EditorText::tr("The character %1(U+%2) cannot be stored in one-byte cells.")
              .arg(shown, number)
        : EditorText::tr("The character %1(U+%2) cannot be stored in the game's texts.")
              .arg(shown, number);
}

QString UnstorableIn(const QString &text)
{
    // The Unicode set with the default lastUnit puts no narrower limit on the units; the units
    // themselves are dropped here.
    const std::optional<char32_t> refused = StorableUnits(text, CharsetId::Unicode).Refused;
    return refused ? UnstorableText(*refused) : QString();
}

QString Utf8ToQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string QStringToUtf8(const QString &text) { return text.toUtf8().toStdString(); }

} // namespace quorvane
