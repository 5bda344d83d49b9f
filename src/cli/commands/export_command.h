// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/file_format.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The `export` command: EDT files to JSON, CSV, a text listing, PO (or a template) or XLIFF.

namespace quorvane {

class Catalogue;

struct ExportOptions
{
    // EDT files; "-" for standard input.
    std::vector<std::string> Inputs;
    // A catalogue index or type name; empty to choose by each file's name.
    std::string Type;
    // None to go by the output's name, JSON for standard output and folders.
    std::optional<FileFormat> Format;
    // A file for one input; a folder (an existing one, or a name ending in "/") for one output per
    // input; empty or "-" for standard output.
    std::string Output;
    // For PO and XLIFF: the original-language file (or a folder of them, by name) whose texts are
    // the source texts; empty for the input itself.
    std::string Source;
    // For PO and XLIFF: the language of the translations, as a tag such as "de".
    std::string Language;
};

// `export`: writes each EDT file's texts in the chosen format. Several inputs on standard output
// are one JSON list of exports with a "file" member each, or listings each under a file header.
// Returns 0 when every input was exported, 2 when any failed; each failure is one line on err.
int RunExport(
    const Catalogue &catalogue, const ExportOptions &options, std::ostream &out, std::ostream &err);

} // namespace quorvane
