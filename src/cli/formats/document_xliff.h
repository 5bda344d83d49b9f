// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/file_access.h"
#include "formats/import_source.h"

#include <string>

namespace quorvane {

class Document;
struct TranslationFile;

// The texts of target as an XLIFF 1.2 file: one trans-unit per field of every record, resname the
// context "record number / field caption" and a note with the record's label, the source text
// from source (the original), the target from target, marked needs-translation when it is the
// same and approved otherwise; the field's size as maxwidth in characters, the formatting codes as
// inline placeholders holding their tags. The header notes record the type and the bytes beyond
// the layout. Written straight to the sink in chunks, without a tree.
void DocumentXliff(const Document &target, const Document &source, const TranslationFile &file,
    const ContentSink &sink);

// The type an XLIFF 1.2 file's header note records and its other problems, each unit (inside groups
// at any depth) handed to take as it is read, by expat as read hands over the file's pieces, so
// that the file is never held whole. A target is taken when it is a finished translation
// (approved, state translated, signed-off or final, or no state); an unfinished, empty or missing
// one keeps the base text when keepBase, and is the source text otherwise.
ImportSource ParseXliffSource(const ContentProducer &read, bool keepBase, const UnitSink &take);

} // namespace quorvane
