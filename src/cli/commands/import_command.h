// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/file_format.h"
#include "formats/import_source.h"
#include "text/charset.h"

#include <iosfwd>
#include <optional>
#include <string>

// The `import` command: a JSON, CSV, PO or XLIFF export back to an EDT file.

namespace quorvane {

class Catalogue;

struct ImportOptions
{
    // An export file, or "-" for standard input.
    std::string Source;
    // Empty for the type the source records (a JSON, PO or XLIFF export).
    std::string Type;
    // The EDT file to write, or "-" for standard output.
    std::string Output;
    // None to go by the source's name, JSON otherwise; a text listing is refused.
    std::optional<FileFormat> Format;
    ImportRules Rules;
    // An EDT file whose texts stay where the source gives none; empty for none.
    std::string Base;
    bool DryRun = false;
    // A --type other than the one the source records is taken.
    bool ForceType = false;
};

// `import`: writes the EDT file of an export exactly as the editor would save it, atomically.
// Every problem of the source goes to err as "source: problem", in record order, and nothing is
// written (status 1); the changes of lossy rules go to err too. Throws ToolFailure (status 2) when
// a file cannot be read or written or the type is not clear. The texts are in charset when one is
// given, else in the set the source records, else in the type's.
int RunImport(const Catalogue &catalogue, const ImportOptions &options,
    std::optional<CharsetId> charset, std::ostream &out, std::ostream &err);

} // namespace quorvane
