#pragma once

#include "formats/import_source.h"

#include <string>

namespace quorvane {

class Document;

// The texts of target as an XLIFF 1.2 file: one trans-unit per field of every record, resname the
// context "record label / field caption", the source text from source (the original), the target
// from target, marked needs-translation when it is the same; the field's size as maxwidth in
// characters, the formatting codes as inline placeholders holding their tags. The header notes
// record the type and the bytes beyond the layout.
std::string DocumentXliff(
    const Document &target, const Document &source, int typeIndex, const std::string &original);

// The units of an XLIFF 1.2 file and the type its header note records, read by pugixml. An empty
// or missing target keeps the base text when keepBase, and is the source text otherwise.
ImportSource ParseXliffSource(const std::string &text, bool keepBase);

} // namespace quorvane
