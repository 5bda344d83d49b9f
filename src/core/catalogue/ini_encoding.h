// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quorvane {

// The bytes of a types.ini as the catalogue's texts, which are in the documents' code page
// (Windows-1252). A file that begins with a UTF-16 byte-order mark is read as UTF-16 in the order
// the mark gives; one that is well-formed UTF-8 after an optional UTF-8 byte-order mark is read as
// UTF-8; any other is Windows-1252 already and is taken as it is, without a UTF-8 mark. Each
// character Windows-1252 cannot hold becomes "?", as does each broken UTF-16 code unit.
std::string IniTextInCodePage(std::string_view bytes);

} // namespace quorvane
