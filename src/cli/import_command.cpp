/*
 * Turns an export back into an EDT file by resolving the type, reading and parsing the source, and
 * building the whole document before the writer is called, so that a source refused on the way
 * never touches the output.
 */
#include "cli/import_command.h"

#include "catalogue/ini_values.h"
#include "cli/document_csv.h"
#include "cli/document_json.h"
#include "cli/tool_catalogue.h"
#include "cli/tool_failure.h"
#include "cli/tool_files.h"
#include "cli/tool_write_questions.h"
#include "document/edt_writer.h"
#include "files/utf8_path.h"

namespace quorvane {

namespace {

SourceFormat FormatOf(const ImportOptions &options)
{
    // A given format wins over the name, which is how CSV is read from "-": that name has no
    // extension and would count as JSON.
    if (options.format)
        return *options.format;
    const std::string extension = Utf8String(Utf8Path(options.source).extension());
    return LowerCase(extension) == ".csv" ? SourceFormat::Csv : SourceFormat::Json;
}

} // namespace

void RunImport(const Catalogue &catalogue, const ImportOptions &options)
{
    const int index = TypeFromOption(catalogue, options.type);
    const std::string text = ReadInput(options.source);
    const ImportSource source
        = FormatOf(options) == SourceFormat::Csv ? ParseCsvSource(text) : ParseJsonSource(text);
    const Document document = DocumentFromSource(
        catalogue.FileTypes[static_cast<size_t>(index)], source, options.lineBreaks);
    ToolWriteQuestions questions(options.lineBreaks);
    if (WriteEdtFile(options.output, document, questions) == WriteOutcome::Cancelled)
        throw ToolFailure(options.output + ": the file is read-only; nothing was written");
}

} // namespace quorvane
