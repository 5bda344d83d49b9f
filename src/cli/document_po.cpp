/*
 * Turns a document and its original into PO text, and PO text back into an ImportSource, through
 * libgettextpo. As that library works on files, both directions go through a ScratchFile that is
 * removed when the function ends. The library reports errors to handlers that reach the current
 * ReadReport through g_report, so g_report must be set before a read or a write. Each unit is one
 * message, known by its context; extra bytes of the document travel in a header field.
 */
#include "cli/document_po.h"

#include "cli/hex.h"
#include "cli/tool_failure.h"
#include "cli/translation_units.h"
#include "document/code_page.h"
#include "document/document.h"
#include "files/file_access.h"

#include <gettext-po.h>

#include <atomic>
#include <climits>
#include <csetjmp>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace quorvane {

namespace fs = std::filesystem;

namespace {

constexpr const char *kTypeField = "X-Quorvane-Type";
constexpr const char *kTailField = "X-Quorvane-Tail";

// libgettextpo reads and writes files only; its PO text passes through one of these.
class ScratchFile
{
public:
    ScratchFile()
    {
        static std::atomic<unsigned> counter { 0 };
        std::error_code error;
        m_path = (fs::temp_directory_path(error)
            / ("quorvane-edt-" + std::to_string(std::rand()) + "-" + std::to_string(counter++)
                + ".po"))
                     .string();
    }
    ~ScratchFile()
    {
        // The overload with an error code keeps the destructor from throwing, and a file that was
        // never created is no problem.
        std::error_code error;
        fs::remove(m_path, error);
    }
    // Two objects with one path would let the first to go remove the file while the other still
    // needs it.
    ScratchFile(const ScratchFile &) = delete;
    ScratchFile &operator=(const ScratchFile &) = delete;

    const std::string &Path() const { return m_path; }

private:
    std::string m_path;
};

// What libgettextpo reported while reading; a fatal error must not return to it, so it jumps
// back to the read.
struct ReadReport
{
    std::vector<std::pair<size_t, std::string>> errors;
    std::jmp_buf fatal {};
};
// The handlers get no argument for data of the caller, so the report is reached through this
// pointer. It points to a local variable of the function at work and is set anew for each read or
// write.
ReadReport *g_report = nullptr;

void OnError(int severity, po_message_t, const char *, size_t line, size_t, int, const char *text)
{
    // Warnings are dropped: they do not stop an import or an export. The library may pass no text,
    // which a std::string cannot be made from.
    if (severity != PO_SEVERITY_WARNING)
        g_report->errors.emplace_back(line, text ? text : "");
    // The error is stored before the jump, as nothing after it runs. In a read, control lands at
    // the setjmp in ReadPo, which then returns null.
    if (severity == PO_SEVERITY_FATAL_ERROR)
        std::longjmp(g_report->fatal, 1);
}

void OnError2(int severity, po_message_t, const char *, size_t line, size_t, int, const char *text,
    po_message_t, const char *, size_t, size_t, int, const char *)
{
    // The library calls this for an error about two messages; only the line and text of the first
    // are kept.
    OnError(severity, nullptr, nullptr, line, 0, 0, text);
}

const po_xerror_handler kHandler { OnError, OnError2 };

// po_file_read, with the report of its errors; null after a fatal one. Only plain values live in
// this frame, which a jump may leave.
po_file_t ReadPo(const char *path, ReadReport &report)
{
    g_report = &report;
    // setjmp gives 0 when called directly and 1 when OnError jumps back here, so this return is
    // taken only after a fatal error.
    if (setjmp(report.fatal) != 0)
        return nullptr;
    return po_file_read(path, &kHandler);
}

struct PoFileDeleter
{
    void operator()(po_file_t file) const { po_file_free(file); }
};
using PoFile = std::unique_ptr<std::remove_pointer_t<po_file_t>, PoFileDeleter>;

std::string Header(const Document &target, int typeIndex)
{
    std::string header = "Content-Type: text/plain; charset=UTF-8\n"
                         "Content-Transfer-Encoding: 8bit\n"
                         "MIME-Version: 1.0\n";
    header += std::string(kTypeField) + ": " + std::to_string(typeIndex) + " "
        + BytesToUtf8(target.CurrentType.name) + "\n";
    // Left out when there are no extra bytes, so a header without the field means that there is no
    // tail to import.
    if (!target.Tail.empty())
        header += std::string(kTailField) + ": " + ToHex(target.Tail) + "\n";
    return header;
}

void AddMessage(po_message_iterator_t iterator, const TranslationUnit &unit)
{
    po_message_t message = po_message_create();
    po_message_set_msgctxt(message, unit.context.c_str());
    po_message_set_msgid(message, unit.source.c_str());
    // An untranslated unit gets an empty msgstr, which PO editors show as still to do; the
    // original's text stands in the msgid anyway.
    po_message_set_msgstr(message, unit.untranslated ? "" : unit.target.c_str());
    const std::string comment = "at most " + std::to_string(unit.maxLength) + " characters";
    po_message_set_extracted_comments(message, comment.c_str());
    // Inserting also moves the iterator past the new message, so the messages stand in the order
    // of the units, which WithLengthFlags counts on. The file owns the message from here on.
    po_message_insert(iterator, message);
}

// libgettextpo has no call for a flag of its own: the max-length flag goes in before each
// message's context line, which is where the writer puts a message's flags.
std::string WithLengthFlags(const std::string &po, const std::vector<TranslationUnit> &units)
{
    std::string out;
    // Room for one flag line per unit: "#, max-length:255" with its line break takes 18
    // characters.
    out.reserve(po.size() + units.size() * 24);
    size_t unit = 0;
    size_t start = 0;
    while (start < po.size()) {
        size_t end = po.find('\n', start);
        // Points past the line break, so each line is copied with it; a last line without one ends
        // at the end of the text.
        end = end == std::string::npos ? po.size() : end + 1;
        const std::string_view line(po.data() + start, end - start);
        // The first msgctxt line belongs to units[0], the next to units[1], and so on. The header
        // has no context and so takes no unit, and a text that holds this word cannot match,
        // because continued lines begin with a quote.
        if (line.starts_with("msgctxt ") && unit < units.size())
            out += "#, max-length:" + std::to_string(units[unit++].maxLength) + "\n";
        out += line;
        start = end;
    }
    return out;
}

std::optional<std::string> HeaderField(const char *header, const char *name)
{
    if (header == nullptr)
        return std::nullopt;
    char *value = po_header_field(header, name);
    if (value == nullptr)
        return std::nullopt;
    // The library allocates the value with malloc, so it is copied and then released with free.
    std::string text = value;
    std::free(value);
    return text;
}

void ReadHeader(const char *header, ImportSource &source)
{
    if (const std::optional<std::string> tail = HeaderField(header, kTailField)) {
        source.tail = FromHex(*tail);
        // The problem belongs to no record. It carries the highest number, while the library's own
        // errors in ParsePoSource carry 0.
        if (!source.tail)
            source.problems.push_back({ LLONG_MAX,
                std::string("the header field ") + kTailField
                    + " is not hexadecimal digit pairs" });
    }
}

} // namespace

std::string DocumentPo(const Document &target, const Document &source, int typeIndex)
{
    const std::vector<TranslationUnit> units = TranslationUnits(target, source);
    const PoFile file(po_file_create());
    po_message_iterator_t iterator = po_message_iterator(file.get(), nullptr);
    po_message_t header = po_message_create();
    // The message with an empty msgid and no context is the header in a PO file, and it has to
    // come first.
    po_message_set_msgid(header, "");
    po_message_set_msgstr(header, Header(target, typeIndex).c_str());
    po_message_insert(iterator, header);
    for (const TranslationUnit &unit : units)
        AddMessage(iterator, unit);
    po_message_iterator_free(iterator);
    const ScratchFile scratch;
    ReadReport report;
    // Set here by hand, as only reads go through ReadPo; po_file_write reports to the same
    // handlers.
    g_report = &report;
    po_file_write(file.get(), scratch.Path().c_str(), &kHandler);
    if (!report.errors.empty())
        throw ToolFailure("cannot write the PO text: " + report.errors.front().second);
    // The text is read back before scratch goes out of scope and removes the file.
    return WithLengthFlags(ReadFileBytes(scratch.Path()), units);
}

ImportSource ParsePoSource(const std::string &text, const FileType &type, bool keepBase)
{
    const ScratchFile scratch;
    ReplaceFile(scratch.Path(), text, std::nullopt);
    ReadReport report;
    const PoFile file(ReadPo(scratch.Path().c_str(), report));
    ImportSource source;
    // An error that is not fatal leaves a usable file, so it is kept as a problem and the reading
    // goes on to find more.
    for (const auto &[line, error] : report.errors)
        source.problems.push_back({ 0, "line " + std::to_string(line) + ": " + error });
    // Without a file there is nothing to go through, so the import ends here with the first error
    // as the reason, if one was reported.
    if (!file)
        throw SourceProblems({ "not a PO file"
            + (report.errors.empty() ? "" : ": " + report.errors.front().second) });
    ReadHeader(po_file_domain_header(file.get(), nullptr), source);
    po_message_iterator_t iterator = po_message_iterator(file.get(), nullptr);
    UnitRecords records(type);
    while (po_message_t message = po_next_message(iterator)) {
        const char *context = po_message_msgctxt(message);
        // The header is passed over here, as it has no context, and so are obsolete messages,
        // which stay in a PO file only for the record.
        if (po_message_is_obsolete(message) || context == nullptr)
            continue;
        // A fuzzy translation is one to check, not to use, as gettext has it.
        const std::string translation
            = po_message_is_fuzzy(message) ? "" : po_message_msgstr(message);
        // Three outcomes: a translation is used as it is; without one, keepBase leaves the text
        // unset, and otherwise the original's text from msgid is taken. A fuzzy message counts as
        // having none.
        std::optional<std::string> text;
        if (!translation.empty())
            text = translation;
        else if (!keepBase)
            text = po_message_msgid(message);
        // Called even when no text is set, so a message without a translation still reaches
        // records with its context.
        records.Add(context, std::move(text), source);
    }
    po_message_iterator_free(iterator);
    source.records = records.Records();
    return source;
}

} // namespace quorvane
