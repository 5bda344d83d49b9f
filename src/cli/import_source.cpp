/*
 * Builds a document from the texts of a parsed export, stopping with a ToolFailure at the first
 * thing that could not be stored as meant. DocumentFromSource starts from the document
 * SetUpDocument gives, checks a record's number before using it as an index, and passes the texts
 * of the type's fields through StoredText, which turns UTF-8 into code-page bytes. The helpers
 * share no state beyond the list of record numbers seen, which CheckRecordNumber marks.
 */
#include "cli/import_source.h"

#include "cli/tool_failure.h"
#include "document/code_page.h"

#include <cstdio>
#include <string_view>

namespace quorvane {

namespace {

std::string FieldName(const Document &document, long long record, int field)
{
    return "record " + std::to_string(record) + ", field " + std::to_string(field) + " ("
        + BytesToUtf8(FieldCaption(document.CurrentType, field)) + ")";
}

std::string CodePointName(char32_t codePoint)
{
    // Room enough: "U+", at most eight hex digits and the ending NUL are 11 characters. At least
    // four digits are shown, so 0xE9 becomes U+00E9.
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

// Why the first unmappable character of a text cannot be stored. The converter reports a malformed
// sequence as U+FFFD, so that is what a text without a real U+FFFD must have held.
std::string UnmappableReason(const std::string &utf8, char32_t codePoint)
{
    constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
    if (codePoint == 0xFFFD && utf8.find(kReplacementCharacter) == std::string::npos)
        return "the text is not valid UTF-8";
    return "the character " + CodePointName(codePoint)
        + " cannot be stored in the game's code page (Windows-1252)";
}

// The code-page bytes of one imported text, refused when they would not be what was meant.
std::string StoredText(const Document &document, long long record, int field,
    const std::string &utf8, LineBreakPolicy policy)
{
    const CodePageText converted = Utf8ToBytes(utf8);
    if (!converted.unmappable.empty())
        throw ToolFailure(FieldName(document, record, field) + ": "
            + UnmappableReason(utf8, converted.unmappable.front().codePoint));
    const std::string_view bytes = converted.bytes;
    if (bytes.find('\0') != std::string_view::npos)
        throw ToolFailure(FieldName(document, record, field)
            + ": the text holds the character 0, which would end it in the file");
    // Space and Keep let the breaks through as they are; nothing is replaced in this function.
    if (policy == LineBreakPolicy::Refuse && bytes.find_first_of("\r\n") != std::string_view::npos)
        throw ToolFailure(FieldName(document, record, field)
            + ": the text holds a line break, which the game cannot show; use --line-breaks "
              "space or --line-breaks keep");
    return converted.bytes;
}

void CheckRecordNumber(const Document &document, long long number, std::vector<bool> &seen)
{
    // Compared as long long, before any narrowing: a number too large for an int is refused here
    // instead of wrapping into some other record.
    if (number < 1 || number > document.RecordCount)
        throw ToolFailure("record " + std::to_string(number)
            + " is outside the document (records 1 to " + std::to_string(document.RecordCount)
            + ")");
    if (seen[static_cast<size_t>(number)])
        throw ToolFailure("record " + std::to_string(number) + " is given twice");
    seen[static_cast<size_t>(number)] = true;
}

} // namespace

Document DocumentFromSource(
    const FileType &type, const ImportSource &source, LineBreakPolicy policy)
{
    Document document = SetUpDocument(type);
    // One entry more than there are records, as numbers begin at 1; entry 0 stays unused.
    std::vector<bool> seen(static_cast<size_t>(document.RecordCount) + 1, false);
    for (const SourceRecord &record : source.records) {
        CheckRecordNumber(document, record.number, seen);
        const int number = static_cast<int>(record.number);
        for (size_t position = 0; position < record.texts.size(); ++position) {
            const int field = static_cast<int>(position) + 1;
            const std::string &text = record.texts[position];
            if (field > document.FieldCount) {
                // With 3 fields, an empty fourth text is passed over and a non-empty one refused.
                if (text.empty())
                    continue;
                throw ToolFailure("record " + std::to_string(number) + " has a text for field "
                    + std::to_string(field) + ", but the type has "
                    + std::to_string(document.FieldCount) + " fields");
            }
            document.Texts(field, number) = StoredText(document, number, field, text, policy);
        }
    }
    // Taken over byte for byte: the tail is raw data, not text, so StoredText must not see it.
    document.Tail = source.tail;
    return document;
}

} // namespace quorvane
