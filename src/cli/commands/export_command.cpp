// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <optional>
#include <ostream>
#include <set>

namespace quorvane {

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

// Turns EDT files into the chosen export format, one input at a time, on standard output, in one
// file or in a folder. The Exporter settles format and destination once, when it is built; Export
// then reads an input and either streams its export to the output or, for several JSON exports on
// standard output, adds it to a list. Finish prints that list, so it has to come after the last
// Export.
bool ToStandardOutput(const std::string &output) { return output.empty() || output == "-"; }

// The original-language document of an input: the --source file, or the file of the same name in
// the --source folder; none when the input is its own original.
std::optional<Document> SourceDocument(
    const ExportOptions &options, const std::string &input, const FileType &type)
{
    if (options.Source.empty())
        return std::nullopt;
    // Read with the input's own type, so that a field and record number mean the same place in
    // both documents.
    return ReadEdtInput(OriginalOf(options.Source, input), type);
}

class Exporter
{
public:
    Exporter(const Catalogue &catalogue, const ExportOptions &options, std::ostream &out)
        : m_catalogue(catalogue)
        , m_options(options)
        , m_out(out)
        , m_format(ChosenFormat(options.Format, options.Output))
        , m_stdout(ToStandardOutput(options.Output))
        , m_folder(!m_stdout && (options.Inputs.size() > 1 || IsFolderOutput(options.Output)))
    {
        const bool several = m_stdout && options.Inputs.size() > 1;
        // The constructor runs outside ForEachInput, so this refusal ends the command before an
        // input is read, instead of failing each input in turn.
        if (several && m_format != FileFormat::Json && m_format != FileFormat::Text)
            throw ToolFailure("several inputs on standard output are JSON or text only; give a "
                              "folder with -o for one file per input");
        m_several = several;
        if (m_folder)
            MakeFolder();
    }

    void Export(const std::string &input)
    {
        const int index = ChooseFileType(m_catalogue, m_options.Type, input);
        const FileType &type = m_catalogue.Type(index);
        const Document document = ReadEdtInput(input, type);
        // Held back until Finish, since objects printed one after another would not be one JSON
        // document. The ordered type keeps "file" as the first member.
        if (m_several && m_format == FileFormat::Json) {
            Json entry = { { "file", input } };
            entry.update(DocumentJson(document, index));
            m_list.push_back(std::move(entry));
            return;
        }
        const bool translation = m_format == FileFormat::Po || m_format == FileFormat::PoTemplate
            || m_format == FileFormat::Xliff;
        const std::optional<Document> original
            = translation ? SourceDocument(m_options, input, type) : std::nullopt;
        // JSON has returned above and the constructor refused the other formats, so only text
        // listings get a heading, such as "== a.edt".
        const std::string heading = m_several ? "== " + input + "\n" : "";
        WriteOutput(
            Destination(input),
            [&](const ContentSink &sink) {
                sink(heading);
                Exported(input, document, original ? *original : document, index, sink);
            },
            m_options.Inputs, m_out);
    }

    // Ends the JSON list of several inputs on standard output.
    void Finish()
    {
        if (m_several && m_format == FileFormat::Json)
            m_out << m_list.dump(2) << '\n';
    }

private:
    void MakeFolder() const
    {
        std::error_code error;
        if (fs::is_directory(Utf8Path(m_options.Output), error))
            return;
        // Sets or clears error anew, so what is_directory left in it does not count. Missing
        // parent folders are made too.
        fs::create_directories(Utf8Path(m_options.Output), error);
        if (error)
            throw FileFailure(m_options.Output, "cannot make the folder: " + error.message());
    }

    // The export of document in the format, to the sink; source holds the original texts.
    void Exported(const std::string &input, const Document &document, const Document &source,
        int index, const ContentSink &sink) const
    {
        switch (m_format) {
        case FileFormat::Csv:
            return sink(DocumentCsv(document));
        case FileFormat::Text:
            return sink(DocumentListing(document, index));
        case FileFormat::Po:
        case FileFormat::PoTemplate:
        case FileFormat::Xliff:
            // Both PO kinds share one format here; the last member in the braces tells a template
            // apart.
            return ExportTranslation(
                m_format == FileFormat::Xliff ? TranslationFormat::Xliff : TranslationFormat::Po,
                document, source,
                { index, Utf8String(Utf8Path(input).filename()), m_options.Language,
                    m_format == FileFormat::PoTemplate },
                sink);
        case FileFormat::Json:
            break;
        }
        // Reached for a single JSON export or for one file per input in a folder; several on
        // standard output were gathered in Export.
        WriteDocumentJson(document, index, sink);
    }

    std::string Destination(const std::string &input)
    {
        if (m_stdout)
            return "-";
        // Without a folder there is at most one input here, so no two exports share this path.
        if (!m_folder)
            return m_options.Output;
        const std::string name = Utf8String(Utf8Path(input == "-" ? "stdin" : input).filename())
            + FormatExtension(m_format);
        // The folder part of an input is dropped, so a/x.edt and b/x.edt give one name; the second
        // is refused before it could overwrite the first.
        if (!m_names.insert(name).second)
            throw ToolFailure(
                "an earlier input has the same name; its export " + name + " is kept");
        return Utf8String(Utf8Path(m_options.Output) / Utf8Path(name));
    }

    const Catalogue &m_catalogue;
    const ExportOptions &m_options;
    std::ostream &m_out;
    FileFormat m_format;
    // Declared before m_folder, whose initialiser reads it: members are initialised in declaration
    // order.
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
        options.Inputs,
        [&](const std::string &input) {
            exporter.Export(input);
            return true;
        },
        err);
    // Runs after failures too, so the list still holds the inputs that worked.
    exporter.Finish();
    return all ? kStatusClean : kStatusTrouble;
}

} // namespace quorvane
