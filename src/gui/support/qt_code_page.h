// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace quorvane {

// The one crossing between the core's 8-bit document texts and QString: the Windows-1252 code page,
// one character for every byte.

// The characters of a run of 8-bit codes.
QString CodePageToQString(std::string_view bytes);

// The 8-bit codes of a text; each character the code page cannot hold becomes "?".
std::string QStringToCodePage(const QString &text);

// The characters of text the code page cannot hold, each once, in text order; "" when there are
// none. For what must be refused rather than stored as "?", such as a search.
QString UnstorableCharacters(const QString &text);

// Paths and the system's messages are UTF-8 in the core on every system (Qt's local 8-bit
// encoding is the ANSI code page on Windows, which cannot spell every name).
QString Utf8ToQString(std::string_view utf8);
std::string QStringToUtf8(const QString &text);

} // namespace quorvane
