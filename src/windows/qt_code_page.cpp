#include "windows/qt_code_page.h"

// Stand-in until the core's Windows-1252 table is available: bytes as Latin-1.
QString ToQString(std::string_view bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string FromQString(const QString &text)
{
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    for (const QChar character : text)
        bytes.push_back(character.unicode() < 256 ? static_cast<char>(character.unicode()) : '?');
    return bytes;
}
