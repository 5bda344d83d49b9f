// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/file_access.h"
#include "formats/import_source.h"

#include <string>

namespace quorvane {

class Document;
struct TranslationFile;

// The texts of target as a gettext PO file (UTF-8): one message per field of every record, the
// context "record number / field caption", msgid the text of source (the original), msgstr the
// text of target, empty when it is the same or for a template; the record's label and the field's
// size as extracted comments, the size also as a "max-length:N" flag. The header has the fields
// gettext's tools check and records the type and the bytes beyond the layout. Written to the
// sink in chunks.
void DocumentPo(const Document &target, const Document &source, const TranslationFile &file,
    const ContentSink &sink);

// The type a PO file's header records and its other problems, each unit handed to take as it is
// read, the text handed over by read in pieces, checked as it comes and read by libgettextpo a
// section of whole messages at a time. An empty or fuzzy msgstr keeps the base text when keepBase,
// and is the msgid otherwise.
ImportSource ParsePoSource(const ContentProducer &read, bool keepBase, const UnitSink &take);

} // namespace quorvane
