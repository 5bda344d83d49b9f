// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/import_source.h"

#include <string>
#include <string_view>

namespace quorvane {

class Document;

// The export of a document as CSV (RFC 4180, UTF-8, CRLF): a header row "number,label," then the
// field captions, then one row per record with its number, its record-list label and its texts;
// when the file was longer than its layout, a last row "tail" with the extra bytes in hexadecimal.
std::string DocumentCsv(const Document &document);

// The texts of a CSV export: the header row is checked and skipped, the label column ignored.
// Throws ToolFailure for text that is not CSV or a row whose first cell is no record number.
ImportSource ParseCsvSource(std::string_view text);

} // namespace quorvane
