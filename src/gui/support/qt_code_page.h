// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/charset.h"

#include <QString>

#include <cstddef>
#include <optional>

#include <string>
#include <string_view>

namespace quorvane {

class Document;

// The one crossing between the core's 8-bit document texts and QString: the Windows-1252 code page,
// one character for every byte.

// The characters of a run of 8-bit codes.
QString CodePageToQString(std::string_view bytes);

// The 8-bit codes of a text; each character the code page cannot hold becomes "?".
std::string QStringToCodePage(const QString &text);

// The one crossing between document texts and QString: each 16-bit unit is the character the
// document's set gives it.
QString UnitsToQString(std::u16string_view units, CharsetId charset);

// The row of record i in the record list: RecordLabel, made straight from the units of the naming
// field where there is one (a lone surrogate shows as U+FFFD, as in UTF-8). A name longer than
// kLongestRowName characters is cut there and ends in an ellipsis: no row is wider than a
// screen, and a thousand rows of whole names of the longest fields would hold 65 MB.
QString RecordLabelText(const Document &document, int record);

// For a loop over the rows that makes record's label now: asks for the part of the name that
// RecordLabelText reads of a record a few rows on to be brought into the cache. The names lie a
// whole record's texts apart, where the processor does not see them coming.
void PrefetchLabelAhead(const Document &document, int record);
inline constexpr std::size_t kLongestRowName = 256;

// The units of a text in a set; the characters no set can store are left out.
std::u16string QStringToUnits(const QString &text, CharsetId charset);

// A text in a set, without the characters a field cannot store: those beyond the 16-bit range (and
// lone surrogates), NUL, which would end the text in the file, and those whose unit is above
// lastUnit (255 in one-byte cells).
struct StorableText
{
    std::u16string Units;
    // The first character left out; none when the text is whole.
    std::optional<char32_t> Refused;
};
StorableText StorableUnits(const QString &text, CharsetId charset, char16_t lastUnit = 0xFFFF);

// The message that refuses such a character: "The character X (U+XXXX) cannot be stored in the
// game's texts.", or, with one-byte cells, "... cannot be stored in one-byte cells."
QString UnstorableText(char32_t codePoint, bool oneByteCells = false);

// That message for the first character of a text that no set can store; empty when it has none.
QString UnstorableIn(const QString &text);

// Paths and the system's messages are UTF-8 in the core on every system (Qt's local 8-bit
// encoding is the ANSI code page on Windows, which cannot spell every name).
QString Utf8ToQString(std::string_view utf8);
std::string QStringToUtf8(const QString &text);

} // namespace quorvane
