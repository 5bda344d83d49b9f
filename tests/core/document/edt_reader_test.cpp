// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/edt_reader.h"

#include "build_info.h"
#include "document/document_error.h"
#include "support/edt_builder.h"
#include "support/system_faults.h"
#include "support/temp_dir.h"
#include "support/units.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

// Tests of the EDT reader: decoding of fields, short and long files, read failures.

using namespace quorvane;

namespace {

constexpr FieldEncoding kShiftedOneByte { true, false };
constexpr FieldEncoding kShiftedTwoByte { false, false };
constexpr FieldEncoding kUnshiftedOneByte { true, true };

TEST(DecodeField, ReadsTheBookExamples)
{
    const std::string hello = Bytes({ 'I', 'f', 'm', 'm', 'p', 0, 0, 0 });
    EXPECT_EQ(DecodeField(hello, kShiftedOneByte), u"Hello");
    EXPECT_EQ(
        DecodeField(Bytes({ 0x49, 0, 0x66, 0, 0x6D, 0, 0x6D, 0, 0x70, 0, 0, 0 }), kShiftedTwoByte),
        u"Hello");
    EXPECT_EQ(DecodeField("Hello", kUnshiftedOneByte), u"Hello");
    // Whatever follows the first 0 is ignored.
    EXPECT_EQ(DecodeField(Bytes({ 'I', 0, 'I' }), kShiftedOneByte), u"H");
}

// A cell is all 16 bits, as the game reads it: one of 256 or more loses 1 like the rest, and only a
// cell 0 ends the text.
TEST(DecodeField, TwoByteCellsKeepTheirHighByte)
{
    EXPECT_EQ(DecodeField(Bytes({ 0x49, 1 }), kShiftedTwoByte), u"\u0148");
    EXPECT_EQ(DecodeField(Bytes({ 0x49, 0, 0, 7, 0x49, 0 }), kShiftedTwoByte), u"H\u06FFH");
    // я of the Russian versions (CP1251 0xFF) is stored as 0x0100.
    EXPECT_EQ(DecodeField(Bytes({ 0xC1, 0, 0x00, 0x01, 0, 0 }), kShiftedTwoByte), u"\xC0\xFF");
    EXPECT_EQ(DecodeField(Bytes({ 0x20, 0xFF }), kShiftedTwoByte), u"\uFF1F");
    EXPECT_EQ(DecodeField(Bytes({ 0x1F, 0xFF }), { false, true }), u"\uFF1F");
}

TEST(DecodeField, CellOfEveryClass)
{
    struct Case
    {
        int Cell;
        std::string Shifted;
        std::string Unshifted;
    };
    const Case cases[] = {
        { 1, "\xFF", "\xFF" },
        { 9, "\xFF", "\xFF" },
        { 31, "\xFF", "\xFF" },
        { 32, " ", " " },
        { 33, " ", "!" },
        { 34, "!", "\"" },
        { 177, "\xB0", "\xB1" },
        { 178, "<B2>", "<B2>" },
        { 179, "<B3>", "<B3>" },
        { 180, "<B4>", "<B4>" },
        { 181, "\xB4", "\xB5" },
        { 255, "\xFE", "\xFF" },
    };
    for (const Case &c : cases) {
        const std::string cell(1, static_cast<char>(c.Cell));
        EXPECT_EQ(DecodeField(cell, kShiftedOneByte), U(c.Shifted)) << c.Cell;
        EXPECT_EQ(DecodeField(cell, kUnshiftedOneByte), U(c.Unshifted)) << c.Cell;
    }
}

TEST(DecodeField, FieldWithoutZeroGivesOnePiecePerCell)
{
    EXPECT_EQ(DecodeField(Bytes({ 179, 66, 179, 33 }), kShiftedOneByte), u"<B3>A<B3> ");
}

TEST(DecodeField, OddByteCountIsAcceptedOnlyWithOneByteCells)
{
    EXPECT_EQ(DecodeField("Ifm", kShiftedOneByte), u"Hel");
    try {
        DecodeField(Bytes({ 0x49, 0, 0x66 }), kShiftedTwoByte);
        FAIL() << "no error";
    } catch (const DocumentError &error) {
        EXPECT_EQ(error.Failure(), DocumentFailure::Decode);
        EXPECT_EQ(error.Title(), "Error");
        EXPECT_EQ(error.Text(), "Internal error. Please report to " QUORVANE_CONTACT ".");
    }
}

class ReadEdtBytesTest : public ::testing::Test
{
protected:
    // Two records of a 3-character name and a 2-character code, field 2 unshifted.
    FileType type = TestFileType({ { "Name", 3 }, { "Code", 2 } }, 2, false, 2, "&{1}");
};

TEST_F(ReadEdtBytesTest, ReadsRecordsFieldByField)
{
    const std::string bytes = EdtBuilder(false)
                                  .Field("Abc", 3)
                                  .Field("X1", 2, false)
                                  .Field("D", 3)
                                  .Field("", 2, false)
                                  .bytes();
    const Document document = ReadEdtBytes(bytes, type);
    ASSERT_EQ(document.RecordCount, 2);
    ASSERT_EQ(document.FieldCount, 2);
    EXPECT_EQ(document.Texts(1, 1), u"Abc");
    EXPECT_EQ(document.Texts(2, 1), u"X1");
    EXPECT_EQ(document.Texts(1, 2), u"D");
    EXPECT_EQ(document.Texts(2, 2), u"");
    EXPECT_EQ(RecordLabel(document, 1), "0. Abc");
    EXPECT_EQ(RecordLabel(document, 2), "1. D");
    EXPECT_TRUE(document.Tail.empty());
}

TEST_F(ReadEdtBytesTest, ShortFileGivesNoCharactersForItsMissingBytes)
{
    struct Case
    {
        std::string Bytes;
        std::string Name1, Code1, Name2;
    };
    const Case cases[] = {
        { "", "", "", "" },
        // The file ends inside a cell: its low byte is there and is read.
        { EdtBuilder(false).Text("Ab").bytes() + "d", "Abc", "", "" },
        { EdtBuilder(false).Field("Abc", 3).Text("Z", false).bytes(), "Abc", "Z", "" },
        { EdtBuilder(false).Field("Abc", 3).Field("Z", 2, false).Text("Q").bytes(), "Abc", "Z",
            "Q" },
    };
    for (const Case &c : cases) {
        const Document document = ReadEdtBytes(c.Bytes, type);
        EXPECT_EQ(document.Texts(1, 1), U(c.Name1));
        EXPECT_EQ(document.Texts(2, 1), U(c.Code1));
        EXPECT_EQ(document.Texts(1, 2), U(c.Name2));
        EXPECT_EQ(document.Texts(2, 2), u"");
        EXPECT_TRUE(document.Tail.empty());
    }
}

TEST_F(ReadEdtBytesTest, KeepsTheBytesBeyondTheLayout)
{
    const std::string records
        = EdtBuilder(false).Field("A", 3).Zeros(2).Field("B", 3).Zeros(2).bytes();
    const std::string extra = Bytes({ 'J', 0, 0, 0, 0xFF, 0xFE, 7 });
    const Document document = ReadEdtBytes(records + extra, type);
    EXPECT_EQ(document.Texts(1, 2), u"B");
    EXPECT_EQ(document.Tail, extra);
}

TEST_F(ReadEdtBytesTest, ReadsNoMoreThanThousandRecords)
{
    type.records = 1500;
    const std::string record = EdtBuilder(false).Field("R", 3).Zeros(2).bytes();
    std::string bytes;
    for (int i = 0; i < 1001; ++i)
        bytes += record;
    const Document document = ReadEdtBytes(bytes, type);
    EXPECT_EQ(document.RecordCount, 1000);
    EXPECT_EQ(document.Texts(1, 1000), u"R");
    EXPECT_EQ(document.Tail, record);
}

TEST(ReadEdtBytes, AcceptsOddSizesWithOneByteCells)
{
    const FileType type = TestFileType({ { "A", 3 }, { "B", 1 } }, 2, true);
    const Document document = ReadEdtBytes("IjKlMnOp", type);
    EXPECT_EQ(document.Texts(1, 1), u"HiJ");
    EXPECT_EQ(document.Texts(2, 1), u"k");
    EXPECT_EQ(document.Texts(1, 2), u"LmN");
    EXPECT_EQ(document.Texts(2, 2), u"o");
}

TEST(ReadEdtBytes, NotencodedOutsideTheFieldsShiftsEveryField)
{
    for (const int notencoded : { 0, 3, -1 }) {
        const FileType type = TestFileType({ { "A", 1 }, { "B", 1 } }, 1, true, notencoded);
        const Document document = ReadEdtBytes("IJ", type);
        EXPECT_EQ(document.Texts(1, 1) + document.Texts(2, 1), u"HI") << notencoded;
    }
}

TEST(ReadEdtBytes, RefusesUnusableFieldSizesWithAClearMessage)
{
    for (const char *size : { "-5", "32768", "99999", "-0.6" }) {
        FileType type = TestFileType({ { "Name", 3 }, { "Text", 3 } }, 1);
        type.name = "Letters";
        ListItemForWrite(type.contents, 4) = size;
        try {
            ReadEdtBytes("", type);
            FAIL() << size;
        } catch (const DocumentError &error) {
            EXPECT_EQ(error.Failure(), DocumentFailure::BadFieldSize);
            EXPECT_EQ(error.Field(), 2);
            EXPECT_EQ(error.Text(),
                std::string("The file type \"Letters\" gives field 2 (Text) the size \"") + size
                    + "\"; a field size must be a number from 0 to 32767. Correct it in "
                      "types.ini.");
        }
    }
}

TEST(ReadEdtFile, ReadsTheFileAtPath)
{
    TempDir folder;
    const std::string path
        = folder.write("letters.edt", EdtBuilder(true).Field("Hi", 4).Field("Yo", 4).bytes());
    const Document document = ReadEdtFile(path, TestFileType({ { "Text", 4 } }, 2, true));
    EXPECT_EQ(document.Texts(1, 1), u"Hi");
    EXPECT_EQ(document.Texts(1, 2), u"Yo");
}

// A file that cannot be read is a failure of the system, told in plain words, not a fault of the
// program.
TEST(ReadEdtFile, FailureNamesTheFileAndTheSystemsReason)
{
    TempDir folder;
    std::filesystem::create_directory(folder.file("folder.edt"));
    struct Case
    {
        std::string Path;
        std::string Reason;
    };
    std::vector<Case> cases = {
        { folder.file("missing.edt"), "No such file or directory" },
        { folder.file("folder.edt"), "Is a folder" },
        { EndlessDevice(), "Is not a file" },
    };
    // Opening a pipe with no writer must not wait.
    if (MakeFifo(folder.file("pipe.edt")))
        cases.push_back({ folder.file("pipe.edt"), "Is not a file" });
    for (const Case &c : cases) {
        try {
            ReadEdtFile(c.Path, TestFileType({ { "Text", 4 } }, 2));
            FAIL() << c.Path;
        } catch (const DocumentError &error) {
            EXPECT_EQ(error.Failure(), DocumentFailure::Read);
            EXPECT_EQ(error.Title(), "Open EDT");
            EXPECT_EQ(error.Text(), "Could not open " + c.Path + ": " + c.Reason + ".");
            EXPECT_EQ(error.Detail(), "");
        }
    }
}

} // namespace

namespace {

// Long fields are decoded a block of cells at a time; each special cell, at any position around
// those blocks, must read as it does alone, and a 0 anywhere ends the text there. Two-byte cells
// also take cells of 256 and more, and the Polish center code.
TEST(DecodeField, LongFieldsGiveTheTextOfTheirCells)
{
    const int specials[] = { 0, 1, 31, 32, 33, 177, 178, 179, 180, 181, 183, 255, 256, 0x1FF,
        0x2000, 0xFF20, 0xFFFF };
    for (const bool oldformat : { true, false }) {
        for (const bool unshifted : { false, true }) {
            for (const char16_t center : { char16_t(180), char16_t(183) }) {
                const FieldEncoding encoding { oldformat, unshifted, center };
                for (const int special : specials) {
                    if (oldformat && special > 255)
                        continue;
                    for (int position = 0; position < 40; ++position) {
                        EdtBuilder cells(oldformat);
                        for (int k = 0; k < 41; ++k)
                            cells.Cell(k == position ? special & 0xFF : 'b',
                                k == position ? special >> 8 : 0);
                        const std::u16string text = DecodeField(cells.bytes(), encoding);
                        const char16_t letter = unshifted ? u'b' : u'a';
                        std::u16string expected(static_cast<std::size_t>(position), letter);
                        if (special != 0) {
                            expected += DecodeField(
                                EdtBuilder(oldformat).Cell(special & 0xFF, special >> 8).bytes(),
                                encoding);
                            expected.append(static_cast<std::size_t>(40 - position), letter);
                        }
                        ASSERT_EQ(text, expected)
                            << "cell " << special << " at " << position << " oldformat "
                            << oldformat << " unshifted " << unshifted;
                    }
                }
            }
        }
    }
}

// Formatting codes one after another or a few cells apart, so that a block of a long field holds
// none, one or several, and one at its last cell: each reads as its cell alone does, and a 0 or a
// control code after them reads as it does anywhere.
TEST(DecodeField, CodesCloseTogetherReadAsEachAlone)
{
    // Cell k is a code where k % Every < Run.
    struct Pattern
    {
        int Every;
        int Run;
    };
    const Pattern patterns[] = { { 1, 1 }, { 3, 2 }, { 7, 1 }, { 9, 2 }, { 16, 1 }, { 17, 5 } };
    const int codes[] = { 178, 179, 180, 183 };
    constexpr int kCodeCells = 80;
    for (const bool oldformat : { true, false }) {
        for (const bool unshifted : { false, true }) {
            for (const char16_t center : { char16_t(180), char16_t(183) }) {
                const FieldEncoding encoding { oldformat, unshifted, center };
                for (const Pattern &pattern : patterns) {
                    for (const int after : { int('b'), 0, 5 }) {
                        EdtBuilder cells(oldformat);
                        std::u16string expected;
                        for (int k = 0; k < kCodeCells + 20; ++k) {
                            int cell = k % pattern.Every < pattern.Run ? codes[k % 4] : 'b';
                            if (k >= kCodeCells)
                                cell = k == kCodeCells ? after : 'c';
                            cells.Cell(cell);
                            if (after != 0 || k < kCodeCells)
                                expected += DecodeField(
                                    EdtBuilder(oldformat).Cell(cell).bytes(), encoding);
                        }
                        ASSERT_EQ(DecodeField(cells.bytes(), encoding), expected)
                            << "codes at k % " << pattern.Every << " < " << pattern.Run << ", then "
                            << after << ", oldformat " << oldformat << " unshifted " << unshifted
                            << " center " << int(center);
                    }
                }
            }
        }
    }
}

// A file is read in blocks that may run on past a field's end into the next field, whose cells
// count for nothing there: each field of a file reads as its bytes alone do, for short fields and
// long ones, full or ended early, with codes at and around their last cells, and in a file that
// ends in the middle of a field.
TEST(ReadEdtBytes, EachFieldReadsAsItsBytesAlone)
{
    const int cellsOf[] = { 0, 1, 3, 7, 8, 9, 15, 16, 17 };
    const int fill[] = { 'b', 179, 'c', 178, 0, 180, 'd', 0x4E00, 5, 183 };
    for (const bool oldformat : { true, false }) {
        std::vector<TestField> fields;
        for (const int cells : cellsOf)
            fields.push_back({ "F" + std::to_string(fields.size() + 1), cells });
        const FileType type = TestFileType(fields, 4, oldformat);
        EdtBuilder file(oldformat);
        int next = 0;
        for (int record = 0; record < 4; ++record)
            for (const int cells : cellsOf)
                for (int k = 0; k < cells; ++k, ++next) {
                    const int cell = fill[(next * 7 + record) % 10];
                    file.Cell(cell & 0xFF, oldformat ? 0 : cell >> 8);
                }
        for (const std::size_t cut : { std::size_t { 0 }, std::size_t { 5 } }) {
            const std::string bytes = file.bytes().substr(0, file.bytes().size() - cut);
            const Document document = ReadEdtBytes(std::string_view(bytes), type);
            const std::vector<FieldLayout> layout = FieldLayouts(document);
            std::size_t offset = 0;
            for (int record = 1; record <= 4; ++record)
                for (int field = 1; field <= document.FieldCount; ++field) {
                    const std::size_t size = layout[static_cast<std::size_t>(field)].Bytes;
                    const std::string alone
                        = offset < bytes.size() ? bytes.substr(offset, size) : std::string();
                    offset += size;
                    ASSERT_EQ(document.Texts(field, record),
                        DecodeField(alone.size() % 2 == 0 || oldformat ? alone : alone + '\0',
                            layout[static_cast<std::size_t>(field)].Encoding))
                        << "field " << field << " record " << record << " oldformat " << oldformat
                        << " cut " << cut;
                }
        }
    }
}

} // namespace
