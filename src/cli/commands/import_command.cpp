#include "commands/import_command.h"

#include "catalogue/ini_values.h"
#include "commands/tool_catalogue.h"
#include "commands/tool_files.h"
#include "commands/tool_write_questions.h"
#include "common/tool_failure.h"
#include "document/edt_writer.h"
#include "files/utf8_path.h"
#include "formats/document_csv.h"
#include "formats/document_json.h"
#include "formats/translation_exchange.h"
#include "formats/translation_units.h"
#include "text/code_page.h"

#include <ostream>

namespace quorvane {

namespace {

SourceFormat FormatOf(const ImportOptions &options)
{
    if (options.format)
        return *options.format;
    const std::string extension = LowerCase(Utf8String(Utf8Path(options.source).extension()));
    if (extension == ".csv")
        return SourceFormat::Csv;
    if (extension == ".po")
        return SourceFormat::Po;
    if (extension == ".xliff" || extension == ".xlf")
        return SourceFormat::Xliff;
    return SourceFormat::Json;
}

// The entry of the catalogue a recorded type names: its number when the name agrees, else the
// one entry of that name; 0 when none.
int RecordedEntry(const Catalogue &catalogue, const SourceType &recorded)
{
    const std::string name = Utf8ToBytes(recorded.name).bytes;
    if (recorded.index >= 1 && recorded.index <= catalogue.FileTypeCount()
        && catalogue.Type(static_cast<int>(recorded.index)).name == name)
        return static_cast<int>(recorded.index);
    try {
        return TypeFromOption(catalogue, recorded.name);
    } catch (const ToolFailure &) {
        return 0;
    }
}

// The type to import as: --type, which must agree with the one the source records unless
// forced, or else the recorded one.
int ImportType(const Catalogue &catalogue, const ImportOptions &options,
    const std::optional<SourceType> &recorded)
{
    const int entry = recorded ? RecordedEntry(catalogue, *recorded) : 0;
    if (options.type.empty()) {
        if (entry != 0)
            return entry;
        throw ToolFailure(options.source
            + (recorded ? ": the type it records (" + std::to_string(recorded->index) + ", "
                        + recorded->name + ") is not in the catalogue; give one with --type"
                        : ": give the file type with --type (see quorvane-edt types)"));
    }
    const int given = TypeFromOption(catalogue, options.type);
    if (recorded && given != entry && !options.forceType)
        throw ToolFailure(options.source + ": it is an export of type "
            + std::to_string(recorded->index) + " (" + recorded->name + "), not of type "
            + std::to_string(given) + "; give --force-type to import it as that");
    return given;
}

ImportSource ParseSource(SourceFormat format, const std::string &text, bool keepBase)
{
    switch (format) {
    case SourceFormat::Csv:
        return ParseCsvSource(text);
    case SourceFormat::Po:
        return ParseTranslation(TranslationFormat::Po, text, keepBase);
    case SourceFormat::Xliff:
        return ParseTranslation(TranslationFormat::Xliff, text, keepBase);
    case SourceFormat::Json:
        break;
    }
    return ParseJsonSource(text);
}

int ReportProblems(const std::string &source, const SourceProblems &problems, std::ostream &err)
{
    for (const std::string &line : problems.Lines())
        err << Escaped(source) << ": " << line << '\n';
    err << Escaped(source) << ": nothing was written\n";
    return kStatusFound;
}

} // namespace

int RunImport(const Catalogue &catalogue, const ImportOptions &options,
    std::optional<CharsetId> charset, std::ostream &out, std::ostream &err)
{
    const SourceFormat format = FormatOf(options);
    const std::string text = ReadInput(options.source);
    try {
        ImportSource source = ParseSource(format, text, !options.base.empty());
        const int index = ImportType(catalogue, options, source.type);
        // The set given, else the one the source records, else the type's.
        FileType type = catalogue.Type(index);
        type.charset = charset.value_or(source.charset.value_or(type.charset));
        // The translators' formats name their fields by caption, which needs the type.
        PlaceUnits(source, type);
        const Document base
            = options.base.empty() ? SetUpDocument(type) : ReadEdtInput(options.base, type);
        std::vector<std::string> changes;
        const Document document = DocumentFromSource(base, source, options.rules, &changes);
        for (const std::string &change : changes)
            err << Escaped(options.source + ": " + change) << '\n';
        if (options.dryRun)
            return kStatusClean;
        ToolWriteQuestions questions(options.rules.lineBreaks);
        WriteOutput(options.output, EncodeDocument(document, questions), { options.source }, out);
    } catch (const SourceProblems &problems) {
        return ReportProblems(options.source, problems, err);
    }
    return kStatusClean;
}

} // namespace quorvane
