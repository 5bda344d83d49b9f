#include "commands/export_command.h"

#include "commands/for_each_input.h"
#include "commands/tool_catalogue.h"
#include "commands/tool_files.h"
#include "common/tool_failure.h"
#include "files/utf8_path.h"
#include "formats/document_csv.h"
#include "formats/document_json.h"
#include "formats/document_listing.h"
#include "formats/translation_exchange.h"

#include <filesystem>
#include <ostream>
#include <set>

namespace quorvane {

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

std::string Extension(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Csv:
        return ".csv";
    case ExportFormat::Text:
        return ".txt";
    case ExportFormat::Po:
        return ".po";
    case ExportFormat::Xliff:
        return ".xliff";
    case ExportFormat::Json:
        break;
    }
    return ".json";
}

bool ToStandardOutput(const std::string &output) { return output.empty() || output == "-"; }

// The original-language document of an input: the --source file, or the file of the same name in
// the --source folder, or the input itself.
Document SourceDocument(const ExportOptions &options, const std::string &input,
    const Document &document, const FileType &type)
{
    if (options.source.empty())
        return document;
    return ReadEdtInput(OriginalOf(options.source, input), type);
}

class Exporter
{
public:
    Exporter(const Catalogue &catalogue, const ExportOptions &options, std::ostream &out)
        : m_catalogue(catalogue)
        , m_options(options)
        , m_out(out)
        , m_stdout(ToStandardOutput(options.output))
        , m_folder(!m_stdout && (options.inputs.size() > 1 || IsFolderOutput(options.output)))
    {
        const bool several = m_stdout && options.inputs.size() > 1;
        if (several && options.format != ExportFormat::Json && options.format != ExportFormat::Text)
            throw ToolFailure("several inputs on standard output are JSON or text only; give a "
                              "folder with -o for one file per input");
        m_several = several;
        if (m_folder)
            MakeFolder();
    }

    void Export(const std::string &input)
    {
        const int index = ChooseFileType(m_catalogue, m_options.type, input);
        const FileType &type = m_catalogue.Type(index);
        const Document document = ReadEdtInput(input, type);
        if (m_several && m_options.format == ExportFormat::Json) {
            Json entry = { { "file", input } };
            entry.update(DocumentJson(document, index));
            m_list.push_back(std::move(entry));
            return;
        }
        std::string bytes = Exported(input, document, index, type);
        if (m_several)
            bytes = "== " + input + "\n" + bytes;
        WriteOutput(Destination(input), bytes, m_options.inputs, m_out);
    }

    // Ends the JSON list of several inputs on standard output.
    void Finish()
    {
        if (m_several && m_options.format == ExportFormat::Json)
            m_out << m_list.dump(2) << '\n';
    }

private:
    void MakeFolder() const
    {
        std::error_code error;
        if (fs::is_directory(Utf8Path(m_options.output), error))
            return;
        fs::create_directories(Utf8Path(m_options.output), error);
        if (error)
            throw ToolFailure(m_options.output + ": cannot make the folder: " + error.message());
    }

    std::string Exported(
        const std::string &input, const Document &document, int index, const FileType &type) const
    {
        switch (m_options.format) {
        case ExportFormat::Csv:
            return DocumentCsv(document);
        case ExportFormat::Text:
            return DocumentListing(document, index);
        case ExportFormat::Po:
        case ExportFormat::Xliff:
            return ExportTranslation(m_options.format == ExportFormat::Po
                    ? TranslationFormat::Po
                    : TranslationFormat::Xliff,
                document, SourceDocument(m_options, input, document, type), index,
                Utf8String(Utf8Path(input).filename()));
        case ExportFormat::Json:
            break;
        }
        return DocumentJson(document, index).dump(2) + "\n";
    }

    std::string Destination(const std::string &input)
    {
        if (m_stdout)
            return "-";
        if (!m_folder)
            return m_options.output;
        const std::string name = Utf8String(Utf8Path(input == "-" ? "stdin" : input).filename())
            + Extension(m_options.format);
        if (!m_names.insert(name).second)
            throw ToolFailure(
                "an earlier input has the same name; its export " + name + " is kept");
        return Utf8String(Utf8Path(m_options.output) / Utf8Path(name));
    }

    const Catalogue &m_catalogue;
    const ExportOptions &m_options;
    std::ostream &m_out;
    bool m_stdout;
    bool m_folder;
    bool m_several = false;
    std::set<std::string> m_names;
    Json m_list = Json::array();
};

} // namespace

int RunExport(
    const Catalogue &catalogue, const ExportOptions &options, std::ostream &out, std::ostream &err)
{
    Exporter exporter(catalogue, options, out);
    const bool all = ForEachInput(
        options.inputs,
        [&](const std::string &input) {
            exporter.Export(input);
            return true;
        },
        err);
    exporter.Finish();
    return all ? kStatusClean : kStatusTrouble;
}

} // namespace quorvane
