// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/document_po.h"

#include "catalogue/ini_values.h"
#include "common/escaped.h"
#include "common/tool_failure.h"
#include "document/document.h"
#include "files/file_access.h"
#include "files/utf8_path.h"
#include "formats/chunked_text.h"
#include "formats/hex.h"
#include "formats/source_text.h"
#include "formats/translation_exchange.h"
#include "formats/translation_units.h"
#include "text/code_page.h"

#include <gettext-po.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string_view>

namespace quorvane {

namespace fs = std::filesystem;

namespace {

constexpr const char *kTypeField = "X-Quorvane-Type";
constexpr const char *kTailField = "X-Quorvane-Tail";
constexpr const char *kCharsetField = "X-Quorvane-Charset";

// libgettextpo reads files only; each section of the PO text of an import passes through one of
// these, for its owner's eyes only and named so that runs at the same time never share one.
class ScratchFile
{
public:
    ScratchFile()
    {
        std::error_code error;
        const fs::path folder = fs::temp_directory_path(error);
        std::random_device random;
        m_path = Utf8String(folder
            / ("quorvane-edt-" + std::to_string(random()) + std::to_string(random()) + ".po"));
        ReplaceFile(m_path, {}, PrivateFile());
    }
    ~ScratchFile()
    {
        std::error_code error;
        fs::remove(m_path, error);
    }
    ScratchFile(const ScratchFile &) = delete;
    ScratchFile &operator=(const ScratchFile &) = delete;

    const std::string &Path() const { return m_path; }

    // Makes text the file's whole content; nothing of it needs to last beyond the run.
    void Hold(std::string_view text) const
    {
        std::ofstream out(Utf8Path(m_path), std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out)
            throw ToolFailure(m_path + ": cannot write the scratch copy of the PO text");
    }

private:
    std::string m_path;
};

// What libgettextpo reported while reading. Its handlers only note what they are told and
// return, whatever the severity: the reader calls its fatal handler only once the whole text is
// read, and goes on safely from there; the caller checks the report afterwards.
struct ReadReport
{
    std::vector<std::pair<size_t, std::string>> Errors;
    bool Lost = false;
};
thread_local ReadReport *t_report = nullptr;

// No exception may leave a handler into libgettextpo's C frames; an error that cannot be noted
// fails the read all the same.
void OnError(
    int severity, po_message_t, const char *, size_t line, size_t, int, const char *text) noexcept
{
    if (severity == PO_SEVERITY_WARNING || t_report == nullptr)
        return;
    try {
        t_report->Errors.emplace_back(line == size_t(-1) ? 0 : line, text ? text : "");
    } catch (...) {
        t_report->Lost = true;
    }
}

void OnError2(int severity, po_message_t, const char *, size_t line, size_t, int, const char *text,
    po_message_t, const char *, size_t, size_t, int, const char *) noexcept
{
    OnError(severity, nullptr, nullptr, line, 0, 0, text);
}

const po_xerror_handler kHandler { OnError, OnError2 };

struct PoFileDeleter
{
    void operator()(po_file_t file) const { po_file_free(file); }
};
using PoFile = std::unique_ptr<std::remove_pointer_t<po_file_t>, PoFileDeleter>;

// The file read by libgettextpo, with what it reported; null when it could not be opened.
PoFile ReadPo(const std::string &path, ReadReport &report)
{
    t_report = &report;
    PoFile file(po_file_read(path.c_str(), &kHandler));
    t_report = nullptr;
    return file;
}

// The time of the export as the PO header writes it, in UTC.
std::string RevisionDate()
{
    const std::time_t now = std::time(nullptr);
    char text[32];
    // The tool runs one thread: gmtime's shared result is safe here.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M+0000", std::gmtime(&now));
    return text;
}

// The standard fields gettext's tools check, then the ones of this tool.
std::string Header(const Document &target, const TranslationFile &file)
{
    std::string header = "Project-Id-Version: " + Escaped(file.Original) + "\n"
        + "PO-Revision-Date: " + RevisionDate() + "\n"
        + "Last-Translator: \n"
          "Language-Team: \n"
          "Language: "
        + (file.AsTemplate ? "" : file.Language) + "\n"
        + "MIME-Version: 1.0\n"
          "Content-Type: text/plain; charset=UTF-8\n"
          "Content-Transfer-Encoding: 8bit\n";
    header += std::string(kTypeField) + ": " + std::to_string(file.TypeIndex) + " "
        + Escaped(BytesToUtf8(target.CurrentType.name)) + "\n";
    header += std::string(kCharsetField) + ": "
        + std::string(CharsetName(target.CurrentType.Charset)) + "\n";
    if (!target.Tail.empty())
        header += std::string(kTailField) + ": " + ToHex(target.Tail) + "\n";
    return header;
}

// A PO string: quoted, with the escapes of C that the PO format reads.
void AppendQuoted(std::string &out, std::string_view text)
{
    out += '"';
    for (const char character : text) {
        switch (character) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(character) < 0x20 || character == 0x7F) {
                char octal[8];
                std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned char>(character));
                out += octal;
            } else {
                out += character;
            }
        }
    }
    out += "\"\n";
}

// The header entry: one string per line of the header, as gettext's tools write it.
void AppendHeader(std::string &out, const std::string &header)
{
    out += "msgid \"\"\nmsgstr \"\"\n";
    for (size_t start = 0; start < header.size();) {
        const size_t end = header.find('\n', start) + 1;
        AppendQuoted(out, std::string_view(header).substr(start, end - start));
        start = end;
    }
}

// One message; the record's label and the field's size as comments for people, the size also as
// the max-length flag for tools. libgettextpo has no call for a flag of one's own, so the messages
// are written here, in the form its reader and msgfmt accept (lines unwrapped, as msgcat --no-wrap
// writes them).
void AppendMessage(std::string &out, const TranslationUnit &unit, bool asTemplate)
{
    const std::string size = std::to_string(unit.MaxLength);
    out += "\n#. " + unit.RecordLabel + "\n#. at most " + size
        + " characters\n#, max-length:" + size + "\nmsgctxt ";
    AppendQuoted(out, unit.Context);
    out += "msgid ";
    AppendQuoted(out, unit.Source);
    out += "msgstr ";
    AppendQuoted(
        out, unit.Untranslated || asTemplate ? std::string_view() : std::string_view(unit.Target));
}

std::optional<std::string> HeaderField(const char *header, const char *name)
{
    if (header == nullptr)
        return std::nullopt;
    char *value = po_header_field(header, name);
    if (value == nullptr)
        return std::nullopt;
    std::string text = value;
    std::free(value);
    return text;
}

// The charset the header names, in lower case; empty when it names none. libgettextpo hands the
// texts over in the file's own charset.
std::string Charset(const char *header)
{
    const std::string type = LowerCase(HeaderField(header, "Content-Type").value_or(""));
    const size_t at = type.find("charset=");
    if (at == std::string::npos)
        return {};
    const size_t start = at + 8;
    return type.substr(start, type.find_first_of("; \t", start) - start);
}

void ReadHeader(const char *header, ImportSource &source)
{
    if (const std::optional<std::string> type = HeaderField(header, kTypeField))
        source.Type = RecordedType(*type);
    const std::string charset = Charset(header);
    if (!charset.empty() && charset != "utf-8" && charset != "utf8" && charset != "charset"
        && charset != "ascii" && charset != "us-ascii")
        source.Problems.push_back({ 0,
            "the header gives the charset " + charset
                + "; only UTF-8 is read (msgconv --to-code=UTF-8 converts the file)" });
    if (const std::optional<std::string> charset = HeaderField(header, kCharsetField))
        RecordCharset(source, *charset, std::string("the header field ") + kCharsetField);
    if (const std::optional<std::string> tail = HeaderField(header, kTailField)) {
        source.Tail = FromHex(*tail);
        if (!source.Tail)
            source.Problems.push_back({ LLONG_MAX,
                std::string("the header field ") + kTailField
                    + " is not hexadecimal digit pairs" });
    }
}

// A PO text read piece by piece: checked as it comes (UTF-8, no byte-order mark, no NUL), and
// cut into sections of whole messages, so that neither the text nor what libgettextpo makes of it
// is ever held whole. Each section is handed to read with the line it begins on and the line each
// of its messages begins on (its msgctxt, else its msgid), obsolete ones too, in the order
// libgettextpo reads them.
class PoSections
{
public:
    using SectionReader = std::function<void(
        std::string_view text, size_t firstLine, const std::vector<size_t> &lines)>;

    explicit PoSections(SectionReader read)
        : m_read(std::move(read))
    {
    }

    void Feed(std::string_view piece)
    {
        // As msgfmt, which reads one as a syntax error.
        if (m_line == 1 && m_section.empty() && piece.starts_with("\xEF\xBB\xBF"))
            throw SourceProblems({ "line 1: a byte-order mark, which gettext's tools refuse too" });
        m_checks.Check(piece);
        // libgettextpo reads C strings: a NUL would cut the text it is in.
        if (const size_t nul = piece.find('\0'); nul != std::string_view::npos)
            throw SourceProblems({ "line " + std::to_string(m_line + LineAt(piece, nul) - 1)
                + ": a NUL character, which a PO file cannot hold" });
        while (!piece.empty()) {
            const size_t end = piece.find('\n');
            // Only the start of a line tells what it is.
            if (m_start.size() < kStartLength)
                m_start.append(piece.substr(0, std::min(end, kStartLength - m_start.size())));
            m_section.append(piece.substr(0, end == std::string_view::npos ? end : end + 1));
            if (end == std::string_view::npos)
                return;
            EndLine();
            piece.remove_prefix(end + 1);
        }
    }

    void Finish()
    {
        m_checks.Finish();
        if (!m_start.empty())
            EndLine();
        HandOver();
    }

private:
    static constexpr size_t kStartLength = sizeof "#~ msgctxt " - 1;
    // Small enough that a section and what libgettextpo makes of it stay a small part of the
    // document, whose texts are held meanwhile; larger ones cost libgettextpo more per message.
    static constexpr size_t kSectionSize = 1 << 18;

    // A section ends at a blank line after a msgstr: between two messages.
    void EndLine()
    {
        std::string_view entry = m_start;
        const bool blank = entry.empty() || entry == "\r";
        if (entry.starts_with("#~ "))
            entry.remove_prefix(3);
        if (entry.starts_with("msgctxt ") && m_context == 0)
            m_context = m_line;
        if (entry.starts_with("msgid ")) {
            m_lines.push_back(m_context != 0 ? m_context : m_line);
            m_context = 0;
        }
        if (entry.starts_with("msgstr"))
            m_afterMsgstr = true;
        else if (entry.starts_with("msgctxt") || entry.starts_with("msgid"))
            m_afterMsgstr = false;
        m_start.clear();
        ++m_line;
        if (blank && m_afterMsgstr && m_section.size() >= kSectionSize)
            HandOver();
    }

    void HandOver()
    {
        if (m_section.empty())
            return;
        m_read(m_section, m_sectionLine, m_lines);
        m_section.clear();
        m_lines.clear();
        m_sectionLine = m_line;
        m_afterMsgstr = false;
    }

    SectionReader m_read;
    Utf8Pieces m_checks { "msgconv --to-code=UTF-8" };
    std::string m_section;
    size_t m_sectionLine = 1;
    std::vector<size_t> m_lines;
    std::string m_start;
    size_t m_line = 1;
    size_t m_context = 0;
    bool m_afterMsgstr = false;
};

// One message as a unit, or a problem of the source: a message without a context names no field,
// and a plural form is nothing a game text can be.
void ReadMessage(po_message_t message, const std::string &where, bool keepBase,
    ImportSource &source, const UnitSink &take)
{
    const char *context = po_message_msgctxt(message);
    const bool header = context == nullptr && *po_message_msgid(message) == '\0';
    if (po_message_is_obsolete(message) || header)
        return;
    if (context == nullptr) {
        source.Problems.push_back({ 0,
            where + ": the message \"" + po_message_msgid(message)
                + "\" has no msgctxt, which names its record and field" });
        return;
    }
    if (po_message_msgid_plural(message) != nullptr) {
        source.Problems.push_back(
            { 0, where + ": unit \"" + context + "\" has plural forms, which a game text cannot" });
        return;
    }
    // A fuzzy translation is one to check, not to use, as gettext has it.
    const char *translation = po_message_is_fuzzy(message) ? "" : po_message_msgstr(message);
    std::optional<std::string> text;
    if (*translation != '\0')
        text = translation;
    else if (!keepBase)
        text = po_message_msgid(message);
    SourceUnit unit { context, "unit \"" + std::string(context) + "\" (" + where + ")",
        std::move(text) };
    take(source, unit);
}

void ReadMessages(po_file_t file, const std::vector<size_t> &lines, bool keepBase,
    ImportSource &source, const UnitSink &take)
{
    po_message_iterator_t iterator = po_message_iterator(file, nullptr);
    size_t index = 0;
    while (po_message_t message = po_next_message(iterator)) {
        const std::string where
            = index < lines.size() ? "line " + std::to_string(lines[index]) : "a message";
        ++index;
        ReadMessage(message, where, keepBase, source, take);
    }
    po_message_iterator_free(iterator);
}

// The messages of one section of the PO text, held in the file at path, and the header when it is
// the first section; lines are counted from firstLine.
void ReadSection(const std::string &path, size_t firstLine, const std::vector<size_t> &lines,
    bool first, bool keepBase, ImportSource &source, const UnitSink &take)
{
    ReadReport report;
    const PoFile po = ReadPo(path, report);
    for (const auto &[line, error] : report.Errors)
        source.Problems.push_back(
            { 0, "line " + std::to_string(line == 0 ? 0 : line + firstLine - 1) + ": " + error });
    if (report.Lost)
        throw ToolFailure("not enough memory to read the PO text");
    if (!po)
        throw SourceProblems({ "not a PO file"
            + (report.Errors.empty() ? "" : ": " + report.Errors.front().second) });
    if (first) {
        // Despite its const, the header is a copy for the caller to free.
        const std::unique_ptr<char, decltype(&std::free)> header(
            const_cast<char *>(po_file_domain_header(po.get(), nullptr)), &std::free);
        ReadHeader(header.get(), source);
    }
    ReadMessages(po.get(), lines, keepBase, source, take);
}

} // namespace

void DocumentPo(const Document &target, const Document &source, const TranslationFile &file,
    const ContentSink &sink)
{
    ChunkedText text(sink);
    AppendHeader(text.Text(), Header(target, file));
    ForEachTranslationUnit(target, source, [&](const TranslationUnit &unit) {
        AppendMessage(text.Text(), unit, file.AsTemplate);
        text.Ready();
    });
    text.Finish();
}

ImportSource ParsePoSource(const ContentProducer &read, bool keepBase, const UnitSink &take)
{
    ImportSource source;
    const ScratchFile scratch;
    bool first = true;
    bool units = false;
    const UnitSink counted = [&](const ImportSource &told, SourceUnit &unit) {
        units = true;
        take(told, unit);
    };
    PoSections sections(
        [&](std::string_view text, size_t firstLine, const std::vector<size_t> &lines) {
            scratch.Hold(text);
            ReadSection(scratch.Path(), firstLine, lines, first, keepBase, source, counted);
            first = false;
        });
    read([&](std::string_view piece) { sections.Feed(piece); });
    sections.Finish();
    if (!units && source.Problems.empty())
        throw SourceProblems({ "the file holds no messages" });
    return source;
}

} // namespace quorvane
