// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/file_type.h"
#include "document/encoding.h"
#include "text/charset.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace quorvane {

class Catalogue;

// The one open document: a copy of its file type and the field texts, indexed (field, record) with
// bounds 1..FieldCount by 1..RecordCount. A text is the field's decoded 16-bit units, formatting
// codes as tags; the character set of CurrentType says which character each unit is.
class Document
{
public:
    static constexpr int kMaxRecords = 1000;
    static constexpr int kMaxFieldSize = 32767;

    FileType CurrentType;
    int RecordCount = 0;
    int FieldCount = 0;
    // Bytes of the file beyond its declared layout, written back unchanged after the records.
    std::string Tail;
    // The bytes the document was read from (none for a new document; copies of the document share
    // them), and the set they were read in: a field whose text still reads from them is written
    // back as it was.
    std::shared_ptr<const std::string> Original;
    CharsetId OriginalCharset = CharsetId::Western;

    // Throws std::out_of_range outside the bounds above.
    std::u16string &Texts(int field, int record);
    const std::u16string &Texts(int field, int record) const;
    // Every text, field-major: field 1 of every record first.
    const std::vector<std::u16string> &AllTexts() const { return m_texts; }

private:
    friend Document SetUpDocument(const FileType &type);

    std::vector<std::u16string> m_texts; // FieldCount * RecordCount, field-major
};

// The index in AllTexts of the k-th text (0-based) in record order, record 1's fields first: the
// order in which a file holds the texts and the reader makes them.
inline std::size_t TextInRecordOrder(std::size_t k, std::size_t fields, std::size_t records)
{
    return k % fields * records + k / fields;
}

// Asks for the string of the text a few records after the one at index in AllTexts, in the same
// field, to be brought into the cache: its length and the place of its units. The loops that go
// over every text in record order would wait for each, a record count of strings apart.
void PrefetchStringAhead(const std::vector<std::u16string> &texts, std::size_t index);

// Asks for the text kTextsAhead after the k-th in record order to be brought into the cache, and
// for its string's a few records on, for the loops that go over every text of a document in record
// order.
void PrefetchTextAhead(const std::vector<std::u16string> &texts, std::size_t k, std::size_t fields,
    std::size_t records);

// Sets up an empty document for a file type: RecordCount is its records cut to 0..1000, FieldCount
// its complete contents pairs cut to 10. Throws DocumentError (BadFieldSize) when a field's size is
// negative or above 32767.
Document SetUpDocument(const FileType &type);

// The same for catalogue entry selectedTypeIndex (1-based); throws DocumentError (SetUp) when the
// index names no entry.
Document SetUpDocument(const Catalogue &catalogue, int selectedTypeIndex);

// Size in characters of field j (1-based): the numeric value of contents item 2j, rounded half to
// even; -1 when that value is negative or above 32767.
int FieldSize(const FileType &type, int field);

// Caption of field j (1-based): contents item 2j-1.
const std::string &FieldCaption(const FileType &type, int field);

// Where a field's bytes go in every record, and how they are stored.
struct FieldLayout
{
    std::size_t Size = 0; // characters
    std::size_t Bytes = 0;
    FieldEncoding Encoding;
};

// The layout of fields 1..FieldCount of the document's file type (entry 0 unused), for the loops
// over every record. Sizes the type cannot use count as 0.
std::vector<FieldLayout> FieldLayouts(const Document &document);

// How field j (1-based) is stored: its cell width, unshifted when j is the type's notencoded, and
// the center cell of the type's character set.
FieldEncoding FieldEncodingOf(const FileType &type, int field);

// The name of record i (1-based) in UTF-8: its recordnames item, or the text of field n for an item
// "&{n}" (empty when the record or the field does not exist).
std::string RecordName(const Document &document, int record);

// The field whose text names record i (1-based): n for a recordnames item "&{n}"; 0 when the
// record is named by its item itself, or by a field or record that does not exist.
int NamingField(const Document &document, int record);

// A text of the document in UTF-8, as its character set shows it.
std::string Utf8Text(const Document &document, std::u16string_view text);

// The number the record list shows for record i (1-based), by which messages name it too:
// PadNumber(i - 1, digits of RecordCount).
std::string RecordNumber(const Document &document, int record);

// The record list row of record i in UTF-8: RecordNumber + ". " + RecordName.
std::string RecordLabel(const Document &document, int record);

// n in decimal, zero-filled in front to width w.
std::string PadNumber(int n, int w);

} // namespace quorvane
