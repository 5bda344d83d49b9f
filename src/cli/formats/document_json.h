// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/file_access.h"
#include "formats/import_source.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace quorvane {

class Document;

// The export of a document as JSON: its type, its fields with captions and sizes, every record
// with its number, its record-list label and its texts in UTF-8 (tags as the editor shows them),
// and, when the file was longer than its layout, the extra bytes as hexadecimal "tail".
nlohmann::ordered_json DocumentJson(const Document &document, int typeIndex);

// The same written to the sink record by record, as DocumentJson(...).dump(2) with a line end,
// without ever holding the whole.
void WriteDocumentJson(const Document &document, int typeIndex, const ContentSink &sink);

// The texts of a JSON export. Throws ToolFailure for text that is not JSON or not of that shape.
ImportSource ParseJsonSource(std::string text);

} // namespace quorvane
