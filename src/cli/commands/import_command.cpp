// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/import_command.h"

#include "catalogue/ini_values.h"
#include "commands/tool_catalogue.h"
#include "commands/tool_files.h"
#include "commands/tool_write_questions.h"
#include "common/tool_failure.h"
#include "common/tool_message.h"
#include "document/edt_writer.h"
#include "files/file_access.h"
#include "formats/document_csv.h"
#include "formats/document_json.h"
#include "formats/translation_exchange.h"
#include "formats/translation_units.h"
#include "text/code_page.h"

#include <ostream>

namespace quorvane {

namespace {

// The entry of the catalogue a recorded type names: its number when the name agrees, else the
// one entry of that name; 0 when none.
int RecordedEntry(const Catalogue &catalogue, const SourceType &recorded)
{
    const std::string name = Utf8ToBytes(recorded.Name).Bytes;
    if (recorded.Index >= 1 && recorded.Index <= catalogue.FileTypeCount()
        && catalogue.Type(static_cast<int>(recorded.Index)).name == name)
        return static_cast<int>(recorded.Index);
    try {
        return TypeFromOption(catalogue, recorded.Name);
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
    if (options.Type.empty()) {
        if (entry != 0)
            return entry;
        throw FileFailure(options.Source,
            recorded ? "the type it records (" + std::to_string(recorded->Index) + ", "
                    + recorded->Name + ") is not in the catalogue; give one with --type"
                     : "give the file type with --type (see quorvane-edt types)");
    }
    const int given = TypeFromOption(catalogue, options.Type);
    if (recorded && given != entry && !options.ForceType)
        throw FileFailure(options.Source,
            "it is an export of type " + std::to_string(recorded->Index) + " (" + recorded->Name
                + "), not of type " + std::to_string(given)
                + "; give --force-type to import it as that");
    return given;
}

ImportSource ParseSource(FileFormat format, bool keepBase, const std::string &path)
{
    // The translators' formats are read in pieces, never held whole.
    const ContentProducer read = [&](const ContentSink &sink) { ReadInputInPieces(path, sink); };
    switch (format) {
    case FileFormat::Csv:
        return ParseCsvSource(ReadInput(path));
    case FileFormat::Po:
    case FileFormat::PoTemplate:
        return ParseTranslation(TranslationFormat::Po, read, keepBase);
    case FileFormat::Xliff:
        return ParseTranslation(TranslationFormat::Xliff, read, keepBase);
    case FileFormat::Text:
        // A file that cannot be read is named as such first.
        ReadInput(path);
        throw SourceProblems(
            { "a text listing is for reading and diffs; import a JSON, CSV, PO or XLIFF export" });
    case FileFormat::Json:
        break;
    }
    return ParseJsonSource(ReadInput(path));
}

// The document of the source over its base. The source is gone once the document is made, before
// it is encoded.
Document ImportedDocument(const Catalogue &catalogue, const ImportOptions &options,
    FileFormat format, std::optional<CharsetId> charset, std::vector<std::string> &changes)
{
    ImportSource source = ParseSource(format, !options.Base.empty(), options.Source);
    const int index = ImportType(catalogue, options, source.Type);
    // The set given, else the one the source records, else the type's.
    FileType type = catalogue.Type(index);
    type.Charset = charset.value_or(source.Charset.value_or(type.Charset));
    // The translators' formats name their fields by caption, which needs the type.
    PlaceUnits(source, type);
    Document base = options.Base.empty() ? SetUpDocument(type) : ReadEdtInput(options.Base, type);
    return DocumentFromSource(std::move(base), std::move(source), options.Rules, &changes);
}

int ReportProblems(const std::string &source, const SourceProblems &problems, std::ostream &err)
{
    for (const std::string &line : problems.Lines())
        WriteMessage(err, source + ": " + line);
    WriteMessage(err, source + ": nothing was written");
    return kStatusFound;
}

} // namespace

int RunImport(const Catalogue &catalogue, const ImportOptions &options,
    std::optional<CharsetId> charset, std::ostream &out, std::ostream &err)
{
    const FileFormat format = ChosenFormat(options.Format, options.Source);
    try {
        std::vector<std::string> changes;
        const Document document = ImportedDocument(catalogue, options, format, charset, changes);
        for (const std::string &change : changes)
            WriteMessage(err, options.Source + ": " + change);
        if (options.DryRun)
            return kStatusClean;
        ToolWriteQuestions questions(options.Rules.LineBreaks);
        // Encoded a piece at a time into the output, so that the bytes are never held whole.
        constexpr std::size_t kPieceSize = std::size_t { 1 } << 18;
        WriteOutput(
            options.Output,
            [&](const ContentSink &sink) {
                EncodeDocumentInPieces(document, questions, kPieceSize, sink);
            },
            { options.Source }, out);
    } catch (const SourceProblems &problems) {
        return ReportProblems(options.Source, problems, err);
    }
    return kStatusClean;
}

} // namespace quorvane
