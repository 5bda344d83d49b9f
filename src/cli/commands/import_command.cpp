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
#include "text/code_page.h"

#include <exception>
#include <optional>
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

// A JSON or CSV export, read whole.
ImportSource ParseExport(FileFormat format, const std::string &path)
{
    switch (format) {
    case FileFormat::Csv:
        return ParseCsvSource(ReadInput(path));
    case FileFormat::Text:
        // A file that cannot be read is named as such first.
        ReadInput(path);
        throw SourceProblems(
            { "a text listing is for reading and diffs; import a JSON, CSV, PO or XLIFF export" });
    default:
        break;
    }
    return ParseJsonSource(ReadInput(path));
}

// The type to import as, in the set given, else the one the source records, else the type's.
FileType ImportedType(const Catalogue &catalogue, const ImportOptions &options,
    const ImportSource &told, std::optional<CharsetId> charset)
{
    FileType type = catalogue.Type(ImportType(catalogue, options, told.Type));
    type.Charset = charset.value_or(told.Charset.value_or(type.Charset));
    return type;
}

Document BaseDocument(const ImportOptions &options, const FileType &type)
{
    return options.Base.empty() ? SetUpDocument(type) : ReadEdtInput(options.Base, type);
}

// The document of an export over its base. The source is gone once the document is made, before
// it is encoded.
Document ExportDocument(const Catalogue &catalogue, const ImportOptions &options, FileFormat format,
    std::optional<CharsetId> charset, std::vector<std::string> &changes)
{
    ImportSource source = ParseExport(format, options.Source);
    const FileType type = ImportedType(catalogue, options, source, charset);
    return DocumentFromSource(
        BaseDocument(options, type), std::move(source), options.Rules, &changes);
}

// Whether what the whole file tells settles the type as what it told before its first unit did.
bool SettlesAlike(const Catalogue &catalogue, const ImportOptions &options,
    const ImportSource &told, std::optional<CharsetId> charset, const FileType &settled)
{
    try {
        const FileType type = ImportedType(catalogue, options, told, charset);
        return type.section == settled.section && type.Charset == settled.Charset;
    } catch (const ToolFailure &) {
        return false;
    }
}

// The document of a translators' file over its base. Its units name their fields by caption,
// which needs the type: what the file tells before its first unit settles it, and each unit goes
// into the document as it is read, so that no list of them is held beside the document. A type or
// base that cannot be had is reported once the file is read, so that a fault of the file is named
// first, as for the other formats.
Document TranslationDocument(const Catalogue &catalogue, const ImportOptions &options,
    TranslationFormat format, std::optional<CharsetId> charset, std::vector<std::string> &changes)
{
    std::optional<SourceImporter> importer;
    std::exception_ptr failure;
    FileType settled;
    const auto settle = [&](const ImportSource &told) {
        if (importer || failure)
            return;
        try {
            settled = ImportedType(catalogue, options, told, charset);
            importer.emplace(BaseDocument(options, settled), options.Rules, &changes);
        } catch (const ToolFailure &) {
            failure = std::current_exception();
        }
    };
    const ContentProducer read
        = [&](const ContentSink &sink) { ReadInputInPieces(options.Source, sink); };
    ImportSource source = ParseTranslation(
        format, read, !options.Base.empty(), [&](const ImportSource &told, SourceUnit &unit) {
            settle(told);
            if (importer)
                importer->TakeUnit(unit);
        });
    settle(source);
    if (failure)
        std::rethrow_exception(failure);
    if (!SettlesAlike(catalogue, options, source, charset, settled))
        source.Problems.push_back({ 0,
            "the header of a later file records another type or character set than the units "
            "before it were read in" });
    return importer->Finish(source);
}

Document ImportedDocument(const Catalogue &catalogue, const ImportOptions &options,
    FileFormat format, std::optional<CharsetId> charset, std::vector<std::string> &changes)
{
    switch (format) {
    case FileFormat::Po:
    case FileFormat::PoTemplate:
        return TranslationDocument(catalogue, options, TranslationFormat::Po, charset, changes);
    case FileFormat::Xliff:
        return TranslationDocument(catalogue, options, TranslationFormat::Xliff, charset, changes);
    default:
        break;
    }
    return ExportDocument(catalogue, options, format, charset, changes);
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
