// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/file_access.h"
#include "formats/import_source.h"

#include <string>

namespace quorvane {

class Document;

// The translators' formats, each there when the build found its library.
enum class TranslationFormat { Po, Xliff };

// What a translators' file says besides its units.
struct TranslationFile
{
    int TypeIndex = 0;
    // The game file's name.
    std::string Original;
    // The language of the translations (a tag such as "de"); empty when not given.
    std::string Language;
    // A template (.pot): every translation empty, no language.
    bool AsTemplate = false;
};

// Writes the export of target with the source texts of source to the sink, in chunks; throws
// ToolFailure when this build has no support for the format.
void ExportTranslation(TranslationFormat format, const Document &target, const Document &source,
    const TranslationFile &file, const ContentSink &sink);

// The type a translators' file records and its other problems, each of its units handed to take as
// it is read, its content handed over by read in pieces. Throws ToolFailure when this build has no
// support for the format.
ImportSource ParseTranslation(
    TranslationFormat format, const ContentProducer &read, bool keepBase, const UnitSink &take);

} // namespace quorvane
