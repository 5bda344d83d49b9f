#pragma once

#include "formats/import_source.h"

#include <string>

namespace quorvane {

class Document;

// The translators' formats, each there when the build found its library.
enum class TranslationFormat { Po, Xliff };

// The export of target with the source texts of source; throws ToolFailure when this build has no
// support for the format.
std::string ExportTranslation(TranslationFormat format, const Document &target,
    const Document &source, int typeIndex, const std::string &original);

// The units of a translators' file and the type it records; throws ToolFailure when this build has
// no support for it.
ImportSource ParseTranslation(TranslationFormat format, const std::string &text, bool keepBase);

} // namespace quorvane
