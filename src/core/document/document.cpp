// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/document.h"

#include "catalogue/catalogue.h"
#include "catalogue/ini_values.h"
#include "document/document_error.h"
#include "document/unit_blocks.h"
#include "text/code_page.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quorvane {

namespace {

// Builds a document from a file type and derives its sizes, captions, names, numbers and storage
// layout from the type's item lists. SetUpDocument fixes FieldCount and RecordCount and fills the
// flat text vector to match; TextIndex relies on that match whenever Texts turns a (field, record)
// pair into a position. Fields and records count from 1 in this interface, while the vector counts
// from 0. The naming functions go from RecordLabel through RecordName to NamingField, which
// decides whether a record takes its name from one of its own texts.
int DigitCount(int n) { return static_cast<int>(std::to_string(n).size()); }

std::size_t TextIndex(const Document &document, int field, int record)
{
    // The bounds are checked before the casts below, where a field or record of 0 would wrap to a
    // huge unsigned index.
    if (field < 1 || field > document.FieldCount || record < 1 || record > document.RecordCount)
        throw std::out_of_range("no text (" + std::to_string(field) + ", " + std::to_string(record)
            + ") in the document");
    // With 100 records, field 2 of record 3 is at 1 * 100 + 2 = 102.
    return static_cast<std::size_t>(field - 1) * static_cast<std::size_t>(document.RecordCount)
        + static_cast<std::size_t>(record - 1);
}

// The field an item "&{n}" refers to, n rounded like every other numeric value; 0 when none.
int ReferencedField(const std::string &item, int fieldCount)
{
    // Skips the two characters "&{"; what follows, closing brace included, goes to NumericValue.
    const double n = std::nearbyint(NumericValue(std::string_view(item).substr(2)));
    // The range is tested while n is still a double, because converting a value that does not fit
    // an int is undefined.
    return n >= 1 && n <= fieldCount ? static_cast<int>(n) : 0;
}

// A recordnames item "&{n}", which names its record by the text of field n.
bool IsFieldReference(const std::string &item)
{
    return item.size() >= 2 && item.compare(0, 2, "&{") == 0;
}

// Throws DocumentError (BadFieldSize) for the first field whose size is negative or above 32767.
void CheckFieldSizes(const FileType &type)
{
    for (int field = 1; field <= FieldCountOf(type); ++field) {
        // FieldSize gives -1 for both kinds of unusable size, so one test covers them; the error
        // quotes the item itself, not the -1.
        if (FieldSize(type, field) < 0)
            throw DocumentError::BadFieldSize(
                type.name, field, FieldCaption(type, field), ListItem(type.contents, 2 * field));
    }
}

} // namespace

std::u16string &Document::Texts(int field, int record)
{
    return m_texts[TextIndex(*this, field, record)];
}

const std::u16string &Document::Texts(int field, int record) const
{
    return m_texts[TextIndex(*this, field, record)];
}

Document SetUpDocument(const FileType &type)
{
    Document document;
    document.CurrentType = type;
    // A negative count reads as no records rather than failing.
    document.RecordCount = std::clamp<int>(type.records, 0, Document::kMaxRecords);
    document.FieldCount = FieldCountOf(type);
    // Throws before the texts are allocated, so a type with an unusable size never yields a
    // document.
    CheckFieldSizes(type);
    // One empty string for each pair: 3 fields and 200 records make 600. A count of 0 leaves the
    // vector empty, and Texts then throws for any pair.
    document.m_texts.assign(static_cast<std::size_t>(document.FieldCount)
            * static_cast<std::size_t>(document.RecordCount),
        std::u16string());
    return document;
}

Document SetUpDocument(const Catalogue &catalogue, int selectedTypeIndex)
{
    if (selectedTypeIndex < 1 || selectedTypeIndex > catalogue.FileTypeCount())
        throw DocumentError(DocumentFailure::SetUp,
            "no file type number " + std::to_string(selectedTypeIndex) + " in the catalogue");
    return SetUpDocument(catalogue.Type(selectedTypeIndex));
}

int FieldSize(const FileType &type, int field)
{
    // Rounding comes before the range test: under the default rounding mode 2.5 gives 2, -0.5
    // gives 0 and is accepted, and 32767.5 gives 32768 and is refused.
    const double size = std::nearbyint(NumericValue(ListItem(type.contents, 2 * field)));
    // A size must fit the 16-bit integers of the catalogue; anything else is unusable.
    return size >= 0 && size <= Document::kMaxFieldSize ? static_cast<int>(size) : -1;
}

const std::string &FieldCaption(const FileType &type, int field)
{
    // Captions and sizes alternate in contents: field 3 has its caption in item 5 and its size in
    // item 6.
    return ListItem(type.contents, 2 * field - 1);
}

FieldEncoding FieldEncodingOf(const FileType &type, int field)
{
    return { type.oldformat, field == type.notencoded, CenterCell(type.Charset) };
}

std::vector<FieldLayout> FieldLayouts(const Document &document)
{
    const FileType &type = document.CurrentType;
    // One entry more than there are fields, so that a field number is the index without
    // subtracting 1.
    std::vector<FieldLayout> layout(static_cast<std::size_t>(document.FieldCount + 1));
    for (int field = 1; field <= document.FieldCount; ++field) {
        // The -1 of an unusable size must become 0 before the cast, or it would turn into an
        // enormous length.
        const std::size_t size = static_cast<std::size_t>(std::max(FieldSize(type, field), 0));
        // A size of 12 takes 12 bytes in the old format and 24 otherwise.
        layout[static_cast<std::size_t>(field)]
            = { size, size * (type.oldformat ? 1 : 2), FieldEncodingOf(type, field) };
    }
    return layout;
}

std::string RecordName(const Document &document, int record)
{
    const std::string &item = ListItem(document.CurrentType.recordnames, record);
    // A plain item is converted by BytesToUtf8, without the document's character set; only a name
    // taken from a text goes through Utf8Text.
    if (!IsFieldReference(item))
        return BytesToUtf8(item);
    const int field = NamingField(document, record);
    // Field 0 must be caught here, since Texts would throw for it.
    return field == 0 ? std::string() : Utf8Text(document, document.Texts(field, record));
}

void PrefetchTextAhead(const std::vector<std::u16string> &texts, std::size_t k, std::size_t fields,
    std::size_t records)
{
    // Near the end there is no text that far ahead, and the index worked out below would lie
    // outside the vector.
    if (k + kTextsAhead >= texts.size())
        return;
    const std::size_t index = TextInRecordOrder(k + kTextsAhead, fields, records);
    PrefetchUnits(texts[index].data(), texts[index].size());
    PrefetchStringAhead(texts, index);
}

void PrefetchStringAhead(const std::vector<std::u16string> &texts, std::size_t index)
{
    constexpr std::size_t kRecordsAhead = 2;
    // Neighbouring entries are successive records of one field, so adding to the index moves on by
    // records. The cut to the last entry needs a vector that is not empty, as size() - 1 would
    // wrap.
    PrefetchLine(&texts[std::min(index + kRecordsAhead, texts.size() - 1)]);
}

int NamingField(const Document &document, int record)
{
    const std::string &item = ListItem(document.CurrentType.recordnames, record);
    if (!IsFieldReference(item) || record < 1 || record > document.RecordCount)
        return 0;
    return ReferencedField(item, document.FieldCount);
}

std::string Utf8Text(const Document &document, std::u16string_view text)
{
    return UnitsToUtf8(text, document.CurrentType.Charset);
}

std::string RecordNumber(const Document &document, int record)
{
    // The width comes from the count, not from the highest number shown: 100 records run from 000
    // to 099.
    return PadNumber(record - 1, DigitCount(document.RecordCount));
}

std::string RecordLabel(const Document &document, int record)
{
    return RecordNumber(document, record) + ". " + RecordName(document, record);
}

std::string PadNumber(int n, int w)
{
    std::string digits = std::to_string(n);
    // A number already as wide as w is left whole, never cut; the test also keeps the unsigned
    // subtraction from wrapping.
    if (static_cast<int>(digits.size()) < w)
        digits.insert(0, static_cast<std::size_t>(w) - digits.size(), '0');
    return digits;
}

} // namespace quorvane
