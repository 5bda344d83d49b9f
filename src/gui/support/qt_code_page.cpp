// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qt_code_page.h"

#include "text/code_page.h"

#include <QList>

namespace quorvane {

QString CodePageToQString(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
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

QString UnstorableCharacters(const QString &text)
{
    QList<char32_t> unstorable;
    for (const char32_t codePoint : text.toUcs4())
        if (!ByteOfCodePoint(codePoint) && !unstorable.contains(codePoint))
            unstorable.append(codePoint);
    return QString::fromUcs4(unstorable.constData(), unstorable.size());
}

QString Utf8ToQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string QStringToUtf8(const QString &text) { return text.toUtf8().toStdString(); }

} // namespace quorvane
