// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/document.h"

#include "catalogue/catalogue.h"
#include "document/document_error.h"
#include "support/edt_builder.h"

#include <gtest/gtest.h>

#include <stdexcept>

// Tests of the document model: set-up from a file type, field sizes, record names and labels.

using namespace quorvane;

namespace {

// Builds documents in memory from small file types and checks the counts, field sizes, texts,
// record names and labels that follow from them. The table-driven tests stream their input into
// the failure message, so a failing row can be told from the others. Fields and records are
// addressed from 1, while labels number records from 0. The tests share no state: each makes its
// own type and document.
TEST(SetUpDocument, CountsComeFromTheFileType)
{
    struct Case
    {
        int Records;
        int ExpectedRecords;
    };
    // The record count is held within 0 to 1000, so 1500 becomes 1000 and -3 becomes 0.
    const Case cases[] = { { 5, 5 }, { 1000, 1000 }, { 1500, 1000 }, { 0, 0 }, { -3, 0 } };
    for (const Case &c : cases) {
        const Document document = SetUpDocument(TestFileType({ { "A", 1 } }, c.Records));
        EXPECT_EQ(document.RecordCount, c.ExpectedRecords) << c.Records;
        EXPECT_EQ(document.FieldCount, 1);
        // With a single field there is one text per record, so the list is as long as the record
        // count, and each text starts empty.
        EXPECT_EQ(document.AllTexts(), std::vector<std::u16string>(c.ExpectedRecords)) << c.Records;
    }
}

TEST(SetUpDocument, FieldsAreTheCompleteContentsPairs)
{
    FileType type;
    type.records = 1;
    // Captions and sizes alternate, so field n takes items 2n-1 and 2n: field 6 reads items 11 and
    // 12, "f" and 6.
    SplitList("a,1,b,2,c,3,d,4,e,5,f,6", type, ListKind::Contents);
    EXPECT_EQ(SetUpDocument(type).FieldCount, 6);
    EXPECT_EQ(FieldCaption(type, 6), "f");
    EXPECT_EQ(FieldSize(type, 6), 6);

    FileType odd;
    // The thirteenth item is a caption without a size, so it makes no seventh field.
    SplitList("a,1,b,2,c,3,d,4,e,5,f,6,g", odd, ListKind::Contents);
    EXPECT_EQ(SetUpDocument(odd).FieldCount, 6);

    FileType many;
    // Eleven complete pairs, of which only ten become fields.
    SplitList("a,1,b,1,c,1,d,1,e,1,f,1,g,1,h,1,i,1,j,1,k,1", many, ListKind::Contents);
    EXPECT_EQ(SetUpDocument(many).FieldCount, 10);
}

TEST(SetUpDocument, FieldSizeIsTheRoundedNumericValue)
{
    struct Case
    {
        const char *Item;
        int Size;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text after the number is
    // ignored, an item without a number counts as 0, and 32768 is past the largest size and gives
    // -1.
    const Case cases[] = { { "80", 80 }, { " 80 chars", 80 }, { "2.5", 2 }, { "3.5", 4 },
        { "x", 0 }, { "", 0 }, { "32767", 32767 }, { "32768", -1 }, { "-1", -1 } };
    for (const Case &c : cases) {
        FileType type;
        ListItemForWrite(type.contents, 2) = c.Item;
        EXPECT_EQ(FieldSize(type, 1), c.Size) << c.Item;
    }
}

TEST(SetUpDocument, TextsHaveTheDocumentsBounds)
{
    Document document = SetUpDocument(TestFileType({ { "A", 1 }, { "B", 1 } }, 3));
    document.Texts(2, 3) = u"last";
    EXPECT_EQ(document.Texts(2, 3), u"last");
    EXPECT_EQ(document.Texts(1, 3), u"");
    // Each index has its own limits, here 1 to 2 for the field and 1 to 3 for the record, so 0 and
    // one past the end both throw.
    EXPECT_THROW(document.Texts(3, 1), std::out_of_range);
    EXPECT_THROW(document.Texts(1, 4), std::out_of_range);
    EXPECT_THROW(document.Texts(0, 1), std::out_of_range);
    EXPECT_THROW(document.Texts(1, 0), std::out_of_range);
}

TEST(SetUpDocument, FromTheCatalogueByPosition)
{
    Catalogue catalogue;
    catalogue.AddType(TestFileType({ { "A", 1 } }, 2));
    catalogue.AddType(TestFileType({ { "A", 1 }, { "B", 1 } }, 7));
    EXPECT_EQ(SetUpDocument(catalogue, 2).RecordCount, 7);
    // Two types are in the catalogue, so only positions 1 and 2 exist.
    for (const int index : { 0, 3, -1 }) {
        try {
            SetUpDocument(catalogue, index);
            FAIL() << index;
        } catch (const DocumentError &error) {
            EXPECT_EQ(error.Failure(), DocumentFailure::SetUp);
            EXPECT_EQ(error.Title(), "Quite fatal error");
        }
    }
}

TEST(RecordName, ItemsAndFieldReferences)
{
    struct Case
    {
        const char *Item;
        const char *Name;
    };
    // An item beginning with "&{" takes its name from the numbered field of the same record, and
    // the closing brace may be absent. A reference without a number, or to a field outside 1 to 2,
    // gives an empty name; other items stand as written.
    const Case cases[] = {
        { "Plain", "Plain" },
        { "&{1}", "first" },
        { "&{2}", "second" },
        { "&{2", "second" },
        { "&{", "" },
        { "&{a}", "" },
        { "&{0}", "" },
        { "&{3}", "" },
        { "&{-1}", "" },
        { "&x", "&x" },
        { "{1}", "{1}" },
        { "&", "&" },
        { "", "" },
    };
    for (const Case &c : cases) {
        FileType type = TestFileType({ { "A", 9 }, { "B", 9 } }, 1);
        ListItemForWrite(type.recordnames, 1) = c.Item;
        Document document = SetUpDocument(type);
        document.Texts(1, 1) = u"first";
        document.Texts(2, 1) = u"second";
        EXPECT_EQ(RecordName(document, 1), c.Name) << c.Item;
    }
}

TEST(RecordName, ReferenceOnAFreshDocumentIsEmpty)
{
    const Document document = SetUpDocument(TestFileType({ { "A", 9 } }, 3, false, 0, "&{1}"));
    EXPECT_EQ(RecordName(document, 3), "");
    // An empty name still leaves the number, dot and space.
    EXPECT_EQ(RecordLabel(document, 3), "2. ");
}

TEST(RecordLabel, NumbersFromZeroWithTheDigitsOfTheRecordCount)
{
    struct Case
    {
        int Records;
        int Record;
        const char *Label;
    };
    // The width comes from the record count, not the highest number shown: 10 records run from 00
    // to 09.
    const Case cases[] = {
        { 5, 1, "0. Name" },
        { 5, 5, "4. Name" },
        { 9, 9, "8. Name" },
        { 10, 1, "00. Name" },
        { 10, 10, "09. Name" },
        { 250, 1, "000. Name" },
        { 250, 250, "249. Name" },
        { 1000, 1000, "0999. Name" },
        { 1500, 1, "0000. Name" },
    };
    for (const Case &c : cases) {
        const Document document
            = SetUpDocument(TestFileType({ { "A", 1 } }, c.Records, false, 0, "Name"));
        EXPECT_EQ(RecordLabel(document, c.Record), c.Label) << c.Records << " " << c.Record;
    }
}

TEST(PadNumber, FillsWithZerosInFront)
{
    EXPECT_EQ(PadNumber(7, 3), "007");
    EXPECT_EQ(PadNumber(123, 3), "123");
    EXPECT_EQ(PadNumber(0, 1), "0");
    // The width is a minimum, so a longer number is never cut.
    EXPECT_EQ(PadNumber(42, 0), "42");
}

} // namespace
