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

[[noreturn]] void ThrowUnsupported(TranslationFormat format)
{
    throw ToolFailure(std::string("this build of quorvane-edt has no ")
        + (format == TranslationFormat::Po ? "PO" : "XLIFF") + " support");
}

} // namespace

std::string ExportTranslation(TranslationFormat format, const Document &target,
    const Document &source, int typeIndex, const std::string &original)
{
    switch (format) {
    case TranslationFormat::Po:
#ifdef QUORVANE_HAS_PO
        (void)original;
        return DocumentPo(target, source, typeIndex);
#else
        break;
#endif
    case TranslationFormat::Xliff:
#ifdef QUORVANE_HAS_XLIFF
        return DocumentXliff(target, source, typeIndex, original);
#else
        break;
#endif
    }
    (void)target, (void)source, (void)typeIndex, (void)original;
    ThrowUnsupported(format);
}

ImportSource ParseTranslation(TranslationFormat format, const std::string &text, bool keepBase)
{
    switch (format) {
    case TranslationFormat::Po:
#ifdef QUORVANE_HAS_PO
        return ParsePoSource(text, keepBase);
#else
        break;
#endif
    case TranslationFormat::Xliff:
#ifdef QUORVANE_HAS_XLIFF
        return ParseXliffSource(text, keepBase);
#else
        break;
#endif
    }
    (void)text, (void)keepBase;
    ThrowUnsupported(format);
}

} // namespace quorvane
