// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/document_json.h"

#include "common/tool_failure.h"
#include "document/document.h"
#include "formats/chunked_text.h"
#include "formats/hex.h"
#include "formats/json_source_reader.h"
#include "text/code_page.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace quorvane {

namespace {

using Json = nlohmann::ordered_json;

// The nested pairs become one object per field, and ordered_json keeps their order, so "caption"
// is written before "size".
Json FieldsJson(const Document &document)
{
    Json fields = Json::array();
    for (int field = 1; field <= document.FieldCount; ++field)
        fields.push_back({ { "caption", BytesToUtf8(FieldCaption(document.CurrentType, field)) },
            { "size", FieldSize(document.CurrentType, field) } });
    return fields;
}

Json RecordJson(const Document &document, int record)
{
    Json texts = Json::array();
    for (int field = 1; field <= document.FieldCount; ++field)
        texts.push_back(Utf8Text(document, document.Texts(field, record)));
    return { { "number", record }, { "label", RecordLabel(document, record) }, { "texts", texts } };
}

// Being noreturn, it can end a function that has a value to return, as in RecordNumber.
[[noreturn]] void ThrowShape(const std::string &what)
{
    throw SourceProblems({ "the JSON source is not an export of quorvane-edt: " + what });
}

// Returns a reference into the object, not a copy, so the object must outlive it. A missing member
// ends the import through ThrowShape.
template <typename AnyJson>
AnyJson &Member(AnyJson &object, const char *name, const std::string &where)
{
    const auto found = object.find(name);
    if (found == object.end())
        ThrowShape(where + " has no \"" + name + "\"");
    return *found;
}

// A number beyond 64 bits is read as a float; its digits, when they are whole, put it outside.
long long RecordNumber(const Json &number, const std::string *largeDigits, const std::string &where)
{
    // Must come before the next test, since is_number_integer is true for unsigned numbers too.
    // The value is capped before the cast, which could otherwise turn it negative:
    // 9223372036854775808 becomes LLONG_MAX.
    if (number.is_number_unsigned())
        return static_cast<long long>(std::min<uint64_t>(number.get<uint64_t>(), LLONG_MAX));
    if (number.is_number_integer())
        return number.get<long long>();
    // The sign alone decides: -99999999999999999999 gives LLONG_MIN, the same digits without the
    // minus LLONG_MAX.
    if (largeDigits)
        return largeDigits->starts_with('-') ? LLONG_MIN : LLONG_MAX;
    ThrowShape(where + ": \"number\" is not a whole number");
}

// The record's texts are moved out of the tree.
SourceRecord ParseRecord(Json &record, size_t position, const JsonSource &source)
{
    const std::string where = "record entry " + std::to_string(position + 1);
    if (!record.is_object())
        ThrowShape(where + " is not an object");
    SourceRecord parsed;
    const Json &number = Member(record, "number", where);
    // Large numbers are looked up by their path in the tree, where entries count from 0, while
    // messages count from 1: the first record is /records/0/number but "record entry 1".
    const auto large
        = source.LargeWholeNumbers.find("/records/" + std::to_string(position) + "/number");
    const bool isLarge = large != source.LargeWholeNumbers.end();
    parsed.Number = RecordNumber(number, isLarge ? &large->second : nullptr, where);
    // As the file gives it: a large number's digits, not the float it was read as.
    parsed.NumberText = isLarge ? large->second : number.dump();
    Json &texts = Member(record, "texts", where);
    if (!texts.is_array())
        ThrowShape(where + ": \"texts\" is not a list");
    for (Json &text : texts) {
        if (!text.is_string())
            ThrowShape(where + ": a text is not a string");
        // Moving saves a second copy of each text, but leaves the tree's strings without
        // dependable content, so a record can be parsed only once.
        parsed.Texts.emplace_back(std::move(text.get_ref<std::string &>()));
    }
    return parsed;
}

// A source without "tail" is fine and gives no value; a "tail" that is there but is no string, or
// not valid hexadecimal, is an error.
std::optional<std::string> ParseTail(const Json &all)
{
    const auto tail = all.find("tail");
    if (tail == all.end())
        return std::nullopt;
    std::optional<std::string> bytes;
    // The string check comes first because get_ref throws the library's own exception for another
    // type. A null or a number thus leaves bytes empty and is reported below.
    if (tail->is_string())
        bytes = FromHex(tail->get_ref<const std::string &>());
    if (!bytes)
        ThrowShape("\"tail\" is not a text of hexadecimal digit pairs");
    return *bytes;
}

// The type the export names, when it names one in the shape it writes.
std::optional<SourceType> RecordedType(const Json &all)
{
    // A missing or misshapen type is no error here, unlike a misshapen record: the source is then
    // read as naming no type.
    const auto type = all.find("type");
    if (type == all.end() || !type->is_object())
        return std::nullopt;
    const auto index = type->find("index");
    const auto name = type->find("name");
    if (index == type->end() || !index->is_number_integer() || name == type->end()
        || !name->is_string())
        return std::nullopt;
    return SourceType { index->get<long long>(), name->get<std::string>() };
}

} // namespace

namespace {

// All but the records and the tail.
Json HeadJson(const Document &document, int typeIndex)
{
    // Both writers take their head from here, which keeps the returned tree and the streamed text
    // alike.
    return {
        { "type", { { "index", typeIndex }, { "name", BytesToUtf8(document.CurrentType.name) } } },
        { "charset", CharsetName(document.CurrentType.Charset) },
        { "fields", FieldsJson(document) },
    };
}

} // namespace

nlohmann::ordered_json DocumentJson(const Document &document, int typeIndex)
{
    Json all = HeadJson(document, typeIndex);
    // This reference is used only until "tail" is added: a new key can make ordered_json move its
    // members and leave the reference dangling.
    Json &records = all["records"] = Json::array();
    for (int record = 1; record <= document.RecordCount; ++record)
        records.push_back(RecordJson(document, record));
    if (!document.Tail.empty())
        all["tail"] = ToHex(document.Tail);
    return all;
}

void WriteDocumentJson(const Document &document, int typeIndex, const ContentSink &sink)
{
    ChunkedText out(sink);
    // Refers to the buffer inside out. Ready and Finish empty that buffer but do not replace it,
    // so the reference holds to the end.
    std::string &text = out.Text();
    // The head's own closing brace makes way for the records.
    text = HeadJson(document, typeIndex).dump(2);
    // Cuts the final line end and brace, two characters, so that a comma and further members can
    // follow.
    text.resize(text.size() - 2);
    text += ",\n  \"records\": [";
    for (int record = 1; record <= document.RecordCount; ++record) {
        // The separator goes before each record, so no comma is left after the last one.
        text += record == 1 ? "\n    " : ",\n    ";
        // Two levels in, as the whole document's dump would indent the record.
        for (const char character : RecordJson(document, record).dump(2)) {
            // The separator has already indented the record's first line; each later line gets its
            // four blanks here. Line ends within a text are escaped by dump, so a real one is
            // always layout and no text is altered.
            text += character;
            if (character == '\n')
                text += "    ";
        }
        // Asked only after a whole record, so the buffer can grow past a chunk by the length of
        // that record.
        out.Ready();
    }
    // Without records the brackets close on the same line as [], as dump writes an empty list.
    text += document.RecordCount > 0 ? "\n  ]" : "]";
    if (!document.Tail.empty())
        text += ",\n  \"tail\": " + Json(ToHex(document.Tail)).dump();
    text += "\n}\n";
    // Needed for whatever Ready has not handed on; a short document reaches the sink only here.
    out.Finish();
}

ImportSource ParseJsonSource(std::string text)
{
    // The text is taken by value so that its memory can be released as soon as the tree is built;
    // the swap frees the buffer, which clear would not have to do.
    JsonSource read = ReadJsonSource(text);
    // The tree holds the texts from here on.
    std::string().swap(text);
    Json &all = read.Value;
    if (!all.is_object())
        ThrowShape("it is not an object");
    Json &records = Member(all, "records", "it");
    if (!records.is_array())
        ThrowShape("\"records\" is not a list");
    ImportSource source;
    // Records are kept in the order of the source; repeated or out-of-range numbers are not looked
    // for here.
    for (size_t i = 0; i < records.size(); ++i)
        source.Records.push_back(ParseRecord(records[i], i, read));
    source.Tail = ParseTail(all);
    source.Type = RecordedType(all);
    // A charset that is no string is passed on as its JSON text, so a bare 1252 arrives as "1252".
    // Without the member nothing is recorded.
    if (const auto charset = all.find("charset"); charset != all.end())
        RecordCharset(source, charset->is_string() ? charset->get<std::string>() : charset->dump(),
            "\"charset\"");
    return source;
}

} // namespace quorvane
