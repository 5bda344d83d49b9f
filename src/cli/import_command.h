#pragma once

#include "cli/import_source.h"

#include <optional>
#include <string>

// The `import` command: a JSON or CSV export back to an EDT file.

namespace quorvane {

struct Catalogue;

enum class SourceFormat { Json, Csv };

struct ImportOptions
{
    // An export file, or "-" for standard input.
    std::string source;
    std::string type;
    std::string output;
    // None to go by the source's name: CSV for a name ending in .csv, JSON otherwise.
    std::optional<SourceFormat> format;
    LineBreakPolicy lineBreaks = LineBreakPolicy::Refuse;
};

// `import`: writes the EDT file of an export exactly as the editor would save it, atomically.
// Throws ToolFailure or DocumentError before anything is written; a read-only target is refused.
void RunImport(const Catalogue &catalogue, const ImportOptions &options);

} // namespace quorvane
