#pragma once

#include "document/document.h"

#include <string>
#include <vector>

namespace quorvane {

struct FileType;

// The texts of one record of an import source: its 1-based number and its UTF-8 texts by field
// position.
struct SourceRecord
{
    long long number = 0;
    std::vector<std::string> texts;
};

// What an export in JSON or CSV gives back: texts by record number and field position, and the
// bytes that lay beyond the layout.
struct ImportSource
{
    std::vector<SourceRecord> records;
    std::string tail;
};

// How the line feeds and carriage returns of imported texts are treated.
enum class LineBreakPolicy { Refuse, Space, Keep };

// A document of the file type holding the source's texts; records and fields it does not give are
// empty. Throws ToolFailure, naming the record and the field, for a record number outside the
// document or given twice, a non-empty text for a field the type does not have, a character the
// code page cannot hold, a character 0 (it would end the text), and a line break under Refuse.
Document DocumentFromSource(
    const FileType &type, const ImportSource &source, LineBreakPolicy policy);

} // namespace quorvane
