// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/translation_exchange.h"

#include "common/tool_failure.h"

#ifdef QUORVANE_HAS_PO
#include "formats/document_po.h"
#endif
#ifdef QUORVANE_HAS_XLIFF
#include "formats/document_xliff.h"
#endif

namespace quorvane {

namespace {

// Routes the export and the parsing of a translators' file to the PO or XLIFF code, as the format
// asks. Each case is compiled only when its library macro is defined; otherwise it breaks out of
// the switch and ends in a ToolFailure that names the format. That message calls anything other
// than Po XLIFF, so a further format needs its own name here.
[[noreturn]] void ThrowUnsupported(TranslationFormat format)
{
    throw ToolFailure(std::string("this build of quorvane-edt has no ")
        + (format == TranslationFormat::Po ? "PO" : "XLIFF") + " support");
}

} // namespace

void ExportTranslation(TranslationFormat format, const Document &target, const Document &source,
    const TranslationFile &file, const ContentSink &sink)
{
    switch (format) {
    case TranslationFormat::Po:
#ifdef QUORVANE_HAS_PO
        return DocumentPo(target, source, file, sink);
#else
        break;
#endif
    case TranslationFormat::Xliff:
#ifdef QUORVANE_HAS_XLIFF
        return DocumentXliff(target, source, file, sink);
#else
        break;
#endif
    }
    (void)target, (void)source, (void)file, (void)sink;
    // Reached only when no case returned, so nothing has gone to the sink by then.
    ThrowUnsupported(format);
}

ImportSource ParseTranslation(
    TranslationFormat format, const ContentProducer &read, bool keepBase, const UnitSink &take)
{
    switch (format) {
    case TranslationFormat::Po:
#ifdef QUORVANE_HAS_PO
        return ParsePoSource(read, keepBase, take);
#else
        break;
#endif
    case TranslationFormat::Xliff:
#ifdef QUORVANE_HAS_XLIFF
        return ParseXliffSource(read, keepBase, take);
#else
        break;
#endif
    }
    (void)read, (void)keepBase, (void)take;
    // Being noreturn, this call lets the function end without an ImportSource to return.
    ThrowUnsupported(format);
}

} // namespace quorvane
