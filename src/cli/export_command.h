#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The `export` command: EDT files to JSON, CSV or a text listing.

namespace quorvane {

struct Catalogue;

enum class ExportFormat { Json, Csv, Text };

struct ExportOptions
{
    std::vector<std::string> inputs;
    // A catalogue index or type name; empty to choose by each file's name.
    std::string type;
    ExportFormat format = ExportFormat::Json;
    // A file for one input, a folder for one output per input; empty for standard output.
    std::string output;
};

// `export`: writes each EDT file's texts in the chosen format. Returns 0 when every input was
// exported, 1 when any failed; each failure is one line on err.
int RunExport(
    const Catalogue &catalogue, const ExportOptions &options, std::ostream &out, std::ostream &err);

} // namespace quorvane
