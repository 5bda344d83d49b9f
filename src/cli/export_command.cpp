/*
 * Exports each input in turn: a file type is chosen for it, the file is read into a Document, and
 * the document is rendered as one complete string, which a Destination puts on the stream, in a
 * single file or in a folder. RunExport builds the Destination before it visits any input, so a
 * folder that cannot be made ends the command before a file is read. The one Destination serves
 * the whole run, because it remembers the export names already used.
 */
#include "cli/export_command.h"

#include "cli/batch.h"
#include "cli/document_csv.h"
#include "cli/document_json.h"
#include "cli/document_listing.h"
#include "cli/tool_catalogue.h"
#include "cli/tool_failure.h"
#include "cli/tool_files.h"
#include "document/edt_reader.h"
#include "files/utf8_path.h"

#include <filesystem>
#include <ostream>
#include <set>

namespace quorvane {

namespace fs = std::filesystem;

namespace {

std::string Exported(const Document &document, int typeIndex, ExportFormat format)
{
    switch (format) {
    case ExportFormat::Csv:
        return DocumentCsv(document);
    case ExportFormat::Text:
        return DocumentListing(document, typeIndex);
    case ExportFormat::Json:
        break;
    }
    // Json breaks out of the switch to get here. dump gives no final line end, so one is added.
    return DocumentJson(document, typeIndex).dump(2) + "\n";
}

std::string Extension(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Csv:
        return ".csv";
    case ExportFormat::Text:
        return ".txt";
    case ExportFormat::Json:
        break;
    }
    return ".json";
}

// Where the exports go: standard output, one file, or a folder with one file per input named
// after it (ITEMDESC.EDT gives ITEMDESC.EDT.json).
class Destination
{
public:
    Destination(const ExportOptions &options, std::ostream &out)
        : m_output(options.output)
        , m_extension(Extension(options.format))
        , m_out(out)
    {
        std::error_code error;
        // Several inputs make the output a folder even when it does not exist yet; a single input
        // does so only when the folder is already there. With a missing "out", one input writes
        // the file "out" and two create the folder "out". Passing the error code makes a failed
        // check count as no folder instead of throwing.
        m_folder = !m_output.empty()
            && (options.inputs.size() > 1 || fs::is_directory(Utf8Path(m_output), error));
        if (m_folder && !fs::is_directory(Utf8Path(m_output), error)) {
            fs::create_directories(Utf8Path(m_output), error);
            if (error)
                throw ToolFailure("cannot make the folder " + m_output + ": " + error.message());
        }
    }

    void Write(const std::string &input, const std::string &bytes)
    {
        if (m_output.empty()) {
            m_out << bytes;
            return;
        }
        if (!m_folder) {
            WriteOutput(m_output, bytes);
            return;
        }
        const std::string name = Utf8String(Utf8Path(input).filename()) + m_extension;
        // a/X.EDT and b/X.EDT both give X.EDT.json; the second is refused before anything is
        // written.
        if (!m_names.insert(name).second)
            throw ToolFailure(
                "an earlier input has the same name; its export " + name + " is kept");
        WriteOutput(Utf8String(Utf8Path(m_output) / Utf8Path(name)), bytes);
    }

private:
    std::string m_output;
    std::string m_extension;
    std::ostream &m_out;
    bool m_folder = false;
    std::set<std::string> m_names;
};

} // namespace

int RunExport(
    const Catalogue &catalogue, const ExportOptions &options, std::ostream &out, std::ostream &err)
{
    Destination destination(options, out);
    const bool all = ForEachInput(
        options.inputs,
        [&](const std::string &input) {
            const int index = ChooseFileType(catalogue, options.type, input);
            const Document document
                = ReadEdtFile(input, catalogue.FileTypes[static_cast<size_t>(index)]);
            destination.Write(input, Exported(document, index, options.format));
            return true;
        },
        err);
    return all ? 0 : 1;
}

} // namespace quorvane
