// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/edt_writer.h"

#include "document/document.h"
#include "document/document_error.h"
#include "document/edt_reader.h"
#include "document/tags.h"
#include "files/file_access.h"
#include "files/utf8_path.h"
#include "support/edt_builder.h"
#include "support/folder_checks.h"
#include "support/scripted_write_questions.h"
#include "support/system_faults.h"
#include "support/temp_dir.h"
#include "support/units.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <tuple>
#include <utility>

// Tests of the EDT writer: encoding of fields, the questions, read-only files, safe replacing.

using namespace quorvane;

namespace fs = std::filesystem;

namespace {

std::string Encoded(const Document &document)
{
    ScriptedWriteQuestions noQuestions;
    return EncodeDocument(document, noQuestions);
}

TEST(EncodeDocument, WritesTheBookExamples)
{
    Document oneByte = SetUpDocument(TestFileType({ { "Text", 8 } }, 1, true));
    oneByte.Texts(1, 1) = u"Hello";
    EXPECT_EQ(Encoded(oneByte), Bytes({ 'I', 'f', 'm', 'm', 'p', 0, 0, 0 }));

    Document twoByte = SetUpDocument(TestFileType({ { "Text", 8 } }, 1));
    twoByte.Texts(1, 1) = u"Hello";
    EXPECT_EQ(
        Encoded(twoByte), Bytes({ 0x49, 0, 0x66, 0, 0x6D, 0, 0x6D, 0, 0x70, 0, 0, 0, 0, 0, 0, 0 }));
}

TEST(EncodeDocument, FillsEveryFieldToItsSize)
{
    // Field 2 is unshifted.
    Document document = SetUpDocument(TestFileType({ { "A", 3 }, { "B", 2 } }, 3, true, 2));
    document.Texts(1, 1) = u"abc"; // exactly the size: no terminating 0
    document.Texts(2, 1) = u"ab";
    document.Texts(1, 2) = u"<B2>ab"; // a tag is one character of the size
    document.Texts(2, 2) = u"";
    EXPECT_EQ(
        Encoded(document), Bytes({ 'b', 'c', 'd', 'a', 'b', 178, 'b', 'c', 0, 0, 0, 0, 0, 0, 0 }));
}

TEST(EncodeDocument, TagsKeepEveryFieldWithinItsCells)
{
    // Sixteen characters of tags are four cells: the rest of the field stays 0 and nothing runs
    // into the next field, nor past the last one.
    Document document = SetUpDocument(TestFileType({ { "A", 8 }, { "B", 5 } }, 2, true));
    document.Texts(1, 1) = u"<B3><B3><B3><B3>";
    document.Texts(1, 2) = u"Hi<B2><B3>abc<B4>";
    document.Texts(2, 2) = u"<B4><B4><B4><B4><B4>";
    EXPECT_EQ(Encoded(document),
        EdtBuilder(true)
            .Cells({ 179, 179, 179, 179 })
            .Zeros(4)
            .Zeros(5)
            .Text("Hi")
            .Cells({ 178, 179 })
            .Text("abc")
            .Cell(180)
            .Cells({ 180, 180, 180, 180, 180 })
            .bytes());
}

// Fields whose ends fall before, on and after the encoder's blocks of sixteen characters, with a
// tag at every place: a field filled to its size holds exactly its cells, a shorter one keeps its
// fill of 0, and nothing reaches into the next field.
TEST(EncodeDocument, TagsAtEveryPlaceOfAFieldLeaveItsCellsExact)
{
    for (const bool oldformat : { true, false }) {
        for (const int size : { 1, 2, 15, 16, 17, 31, 32, 33 }) {
            const FileType type = TestFileType({ { "A", size }, { "B", 3 } }, 2, oldformat);
            for (int place = 0; place < size; ++place) {
                const std::string before(static_cast<std::size_t>(place), 'a');
                const std::string after(static_cast<std::size_t>(size - place - 1), 'z');
                Document document = SetUpDocument(type);
                document.Texts(1, 1) = U(before + "<B3>" + after);
                document.Texts(2, 1) = u"b";
                document.Texts(1, 2) = U(before + "<b4>");
                const std::string expected = EdtBuilder(oldformat)
                                                 .Text(before)
                                                 .Cell(179)
                                                 .Text(after)
                                                 .Field("b", 3)
                                                 .Text(before)
                                                 .Cell(180)
                                                 .Zeros(size - place - 1)
                                                 .Zeros(3)
                                                 .bytes();
                ASSERT_EQ(Encoded(document), expected)
                    << "size " << size << " tag at " << place << " oldformat " << oldformat;
            }
        }
    }
}

TEST(EncodeDocument, AsksInRecordFieldAndCharacterOrder)
{
    Document document = SetUpDocument(TestFileType({ { "A", 4 }, { "B", 4 } }, 2, true));
    document.Texts(2, 1) = u"\n";
    document.Texts(1, 2) = u"\r\n";
    document.Texts(2, 2) = u"\r";
    ScriptedWriteQuestions questions;
    questions.ExpectLineBreaks({ true, false, true, false });
    const std::string bytes = EncodeDocument(document, questions);
    EXPECT_EQ(questions.Asked, (std::vector<std::string> { "LF", "CR", "LF", "CR" }));
    EXPECT_EQ(bytes.substr(4, 1), " ");
    EXPECT_EQ(bytes.substr(8, 2), "\r ");
    EXPECT_EQ(bytes.substr(12, 1), "\r");
}

TEST(EncodeDocument, KeepsTheTailAndWritesAShortFileAtFullLength)
{
    const FileType type = TestFileType({ { "A", 2 } }, 2);
    const std::string records = EdtBuilder(false).Field("ab", 2).Field("c", 2).bytes();
    const std::string tail = Bytes({ 1, 2, 3, 0, 0xFF });
    EXPECT_EQ(Encoded(ReadEdtBytes(records + tail, type)), records + tail);
    EXPECT_EQ(Encoded(ReadEdtBytes(records.substr(0, 3), type)),
        EdtBuilder(false).Field("ab", 2).Zeros(2).bytes());
}

// Opening and saving gives back every byte, whatever the cells hold; an edit of the field writes
// what the format can tell apart: control codes become the character 255, a space stored as 33
// becomes 32, and the cells after the first 0 become 0.
TEST(EncodeDocument, UntouchedFieldsKeepTheirBytesAndEditedOnesAreEncodedAgain)
{
    for (const bool oldformat : { true, false }) {
        for (const bool unshifted : { false, true }) {
            const FileType type = TestFileType({ { "All", 256 } }, 1, oldformat, unshifted ? 1 : 0);
            EdtBuilder original(oldformat);
            EdtBuilder edited(oldformat);
            for (int cell = 1; cell < 256; ++cell) {
                original.Cell(cell);
                int saved = cell;
                int high = 0;
                if (cell < 32 && unshifted)
                    saved = 255; // control codes read as 255
                else if (cell < 32 && oldformat)
                    saved = ' '; // which has no shifted one-byte cell
                else if (cell < 32)
                    std::tie(saved, high) = std::pair(0, 1); // 255 shifted is stored as 256
                else if (cell == 33 && !unshifted)
                    saved = ' '; // both 32 and 33 read as a space
                edited.Cell(saved, high);
            }
            original.Cell(0);
            edited.Cell(0);
            const std::string tail = "tail\x01\xFF";
            original.Raw(tail);
            edited.Raw(tail);
            Document document = ReadEdtBytes(original.bytes(), type);
            EXPECT_EQ(Encoded(document), original.bytes())
                << "oldformat " << oldformat << " unshifted " << unshifted;
            document.Original.reset();
            EXPECT_EQ(Encoded(document), edited.bytes())
                << "oldformat " << oldformat << " unshifted " << unshifted;
        }
    }
}

TEST(EncodeDocument, EditingOneFieldChangesOnlyItsBytes)
{
    const FileType type = TestFileType({ { "A", 3 }, { "B", 3 } }, 2);
    // A space stored as 33, bytes after the end, a control code and a cell 181 read as 180.
    const std::string bytes = EdtBuilder(false)
                                  .Cells({ 'a' + 1, 33, 'b' + 1 })
                                  .Cells({ 'c' + 1, 0, 'x' })
                                  .Cells({ 9, 181, 0 })
                                  .Cells({ 0x41, 0 })
                                  .Cell(0x20, 0xFF)
                                  .bytes();
    Document document = ReadEdtBytes(bytes, type);
    EXPECT_EQ(Encoded(document), bytes);
    document.Texts(2, 1) = u"cd";
    document.Texts(1, 2) += u"";
    EXPECT_EQ(Encoded(document),
        bytes.substr(0, 6) + EdtBuilder(false).Cells({ 'c' + 1, 'd' + 1, 0 }).bytes()
            + bytes.substr(12));
    // A text typed and typed back is unchanged.
    document.Texts(2, 1) = u"c";
    EXPECT_EQ(Encoded(document), bytes);
}

TEST(EncodeDocument, RoundTripKeepsWhatFollowsTheFirstZero)
{
    const FileType type = TestFileType({ { "A", 4 } }, 1, true);
    Document document = ReadEdtBytes(Bytes({ 'I', 0, 'J', 'K' }), type);
    EXPECT_EQ(Encoded(document), Bytes({ 'I', 0, 'J', 'K' }));
    document.Texts(1, 1) = u"G";
    EXPECT_EQ(Encoded(document), Bytes({ 'H', 0, 0, 0 }));
    // Typed back, the text is the one read.
    document.Texts(1, 1) = u"H";
    EXPECT_EQ(Encoded(document), Bytes({ 'I', 0, 'J', 'K' }));
}

// In pieces, the bytes are those of the whole, each piece whole records (the Tail with the last):
// kept fields keep their bytes wherever their piece begins, a text that fits by its tags runs
// past its field within its piece, and the line breaks are asked in the same order.
TEST(EncodeDocumentInPieces, GivesTheBytesOfTheWholeInPiecesOfWholeRecords)
{
    const FileType type = TestFileType({ { "A", 3 }, { "B", 3 } }, 4);
    EdtBuilder original(false);
    for (int record = 0; record < 4; ++record)
        original.Cells({ 33, 'a' + 1 + record, 0 }).Cells({ 'b' + 1, 33, 33 });
    original.Raw("tail");
    Document document = ReadEdtBytes(original.bytes(), type);
    document.Texts(1, 2) = u"\n<B2>x";
    document.Texts(2, 3) = u"\r";
    ScriptedWriteQuestions whole;
    whole.ExpectLineBreaks({ true, false });
    const std::string expected = EncodeDocument(document, whole);
    constexpr std::size_t kRecordBytes = 12;
    for (const std::size_t pieceSize :
        { std::size_t { 0 }, kRecordBytes, 2 * kRecordBytes + 5, std::size_t { SIZE_MAX } }) {
        ScriptedWriteQuestions questions;
        questions.ExpectLineBreaks({ true, false });
        std::vector<std::string> pieces;
        EncodeDocumentInPieces(document, questions, pieceSize,
            [&](std::string_view piece) { pieces.emplace_back(piece); });
        std::string joined;
        for (size_t piece = 0; piece < pieces.size(); ++piece) {
            if (piece + 1 < pieces.size()) {
                EXPECT_EQ(pieces[piece].size() % kRecordBytes, 0) << "piece size " << pieceSize;
            }
            joined += pieces[piece];
        }
        EXPECT_EQ(joined, expected) << "piece size " << pieceSize;
        EXPECT_EQ(questions.Asked, whole.Asked) << "piece size " << pieceSize;
    }

    // Past the records that went, a text too long stops the rest.
    document.Texts(2, 4) = u"abcd";
    ScriptedWriteQuestions questions;
    questions.ExpectLineBreaks({ true, false });
    std::string handedOver;
    try {
        EncodeDocumentInPieces(document, questions, kRecordBytes,
            [&](std::string_view piece) { handedOver += piece; });
        FAIL() << "no error";
    } catch (const DocumentError &error) {
        EXPECT_EQ(error.Record(), 4);
        EXPECT_EQ(error.Field(), 2);
    }
    EXPECT_EQ(handedOver, expected.substr(0, 3 * kRecordBytes));
}

// The message names the record as the record list labels it: counted from 0, zero-filled.
TEST(EncodeDocument, RefusesATooLongTextNamingRecordAndField)
{
    Document document = SetUpDocument(TestFileType({ { "Name", 4 }, { "Description", 3 } }, 120));
    document.Texts(2, 11) = u"<B3>abc"; // 4 characters after translation
    document.Texts(1, 12) = u"toolong";
    try {
        Encoded(document);
        FAIL() << "no error";
    } catch (const DocumentError &error) {
        EXPECT_EQ(error.Failure(), DocumentFailure::TooLong);
        EXPECT_EQ(error.Record(), 11);
        EXPECT_EQ(error.Field(), 2);
        EXPECT_EQ(error.Title(), "Text too long");
        EXPECT_EQ(error.Text(),
            "Record 010, field 2 (Description): the text takes 4 characters, but the field "
            "holds 3. Shorten it and save again; nothing was saved.");
    }
}

// The text is its pattern with what it quotes filled in once, so a path that holds "%2" stays
// whole.
TEST(DocumentError, GivesItsTextAsAPatternAndWhatItQuotes)
{
    const DocumentError error = DocumentError::CannotSave("/tmp/a %2 b.edt", "No space left");
    EXPECT_EQ(error.Text(), "Could not save /tmp/a %2 b.edt: No space left.");
    EXPECT_EQ(error.Pattern(), "Could not save %1: %2.");
    EXPECT_EQ(error.Arguments(), (std::vector<std::string> { "/tmp/a %2 b.edt", "No space left" }));
}

// The length of a text is known only once it is encoded: a text far longer than its field, at the
// end of the layout, is refused with its translated length and no question about the line breaks
// before it; one that fits thanks to its tags leaves the fill and the Tail exact.
TEST(EncodeDocument, KnowsTheLengthOfTheLastTextOnlyByItsCells)
{
    for (const bool oldformat : { true, false }) {
        const FileType type = TestFileType({ { "A", 3 }, { "B", 3 } }, 2, oldformat);
        Document document = SetUpDocument(type);
        document.Texts(1, 1) = u"\n";
        document.Texts(2, 1) = u"a\r";
        document.Tail = "tail";
        document.Texts(2, 2) = u"<B3><B2>a";
        ScriptedWriteQuestions questions;
        questions.ExpectLineBreaks({ true, false });
        EXPECT_EQ(EncodeDocument(document, questions),
            EdtBuilder(oldformat)
                    .Field(" ", 3)
                    .Cells({ 'a' + 1, '\r', 0 })
                    .Field("", 3)
                    .Cells({ kBoldCode, kLineFeedCode, 'a' + 1 })
                    .bytes()
                + "tail");

        document.Texts(2, 2) = std::u16string(200, u'x') + u"<B2>";
        ScriptedWriteQuestions noQuestions;
        try {
            EncodeDocument(document, noQuestions);
            FAIL() << "no error";
        } catch (const DocumentError &error) {
            EXPECT_EQ(error.Record(), 2);
            EXPECT_EQ(error.Field(), 2);
            EXPECT_NE(error.Text().find("takes 201 characters"), std::string::npos) << error.Text();
        }
        EXPECT_TRUE(noQuestions.Asked.empty());
    }
}
class WriteEdtFileTest : public ::testing::Test
{
protected:
    WriteEdtFileTest()
    {
        document.Texts(1, 1) = u"Hi";
        document.Texts(1, 2) = u"Yo";
    }

    std::string Save(WriteQuestions &questions, WriteOutcome expected = WriteOutcome::Written)
    {
        EXPECT_EQ(WriteEdtFile(target, document, questions), expected);
        return ReadWholeFile(target);
    }

    TempDir folder;
    std::string target = folder.file("letters.edt");
    Document document = SetUpDocument(TestFileType({ { "Text", 4 } }, 2, true));
    const std::string newBytes = EdtBuilder(true).Field("Hi", 4).Field("Yo", 4).bytes();
    const std::string oldBytes = "old content";
};

TEST_F(WriteEdtFileTest, CreatesAFileThatDoesNotExistWithoutQuestions)
{
    ScriptedWriteQuestions questions;
    EXPECT_EQ(Save(questions), newBytes);
    EXPECT_TRUE(questions.Asked.empty());
    EXPECT_EQ(Permissions(target), static_cast<fs::perms>(0666 & ~FileCreationMask()));
    EXPECT_EQ(FileNames(folder.path()), std::set<std::string> { "letters.edt" });
}

TEST_F(WriteEdtFileTest, ReplacesAFileKeepingItsPermissions)
{
    if (!HasPermissionBits())
        GTEST_SKIP() << "needs permission bits for group and others";
    folder.write("letters.edt", oldBytes);
    fs::permissions(target, static_cast<fs::perms>(0640));
    ScriptedWriteQuestions questions;
    EXPECT_EQ(Save(questions), newBytes);
    EXPECT_TRUE(questions.Asked.empty());
    EXPECT_EQ(Permissions(target), static_cast<fs::perms>(0640));
    EXPECT_EQ(FileNames(folder.path()), std::set<std::string> { "letters.edt" });
}

TEST_F(WriteEdtFileTest, ReadOnlyFileFollowsTheAnswer)
{
    // No keeps every former permission bit; Yes gives back the owner's write permission alone.
    if (!HasPermissionBits())
        GTEST_SKIP() << "needs permission bits for group and others";
    struct Case
    {
        fs::perms Before;
        ReadOnlyAnswer Answer;
        bool Written;
        fs::perms After;
    };
    const Case cases[] = {
        { static_cast<fs::perms>(0444), ReadOnlyAnswer::Yes, true, static_cast<fs::perms>(0644) },
        { static_cast<fs::perms>(0444), ReadOnlyAnswer::No, true, static_cast<fs::perms>(0444) },
        { static_cast<fs::perms>(0444), ReadOnlyAnswer::Cancel, false,
            static_cast<fs::perms>(0444) },
        { static_cast<fs::perms>(0400), ReadOnlyAnswer::Yes, true, static_cast<fs::perms>(0600) },
        { static_cast<fs::perms>(0440), ReadOnlyAnswer::No, true, static_cast<fs::perms>(0440) },
    };
    for (const Case &c : cases) {
        fs::remove(target);
        folder.write("letters.edt", oldBytes);
        fs::permissions(target, c.Before);
        ScriptedWriteQuestions questions;
        questions.ExpectReadOnly(c.Answer);
        const std::string bytes
            = Save(questions, c.Written ? WriteOutcome::Written : WriteOutcome::Cancelled);
        EXPECT_EQ(bytes, c.Written ? newBytes : oldBytes);
        EXPECT_EQ(Permissions(target), c.After);
        EXPECT_EQ(questions.Asked, std::vector<std::string> { "read-only" });
        EXPECT_EQ(FileNames(folder.path()), std::set<std::string> { "letters.edt" });
    }
}

TEST_F(WriteEdtFileTest, ReadOnlyQuestionComesBeforeTheLineBreakQuestions)
{
    folder.write("letters.edt", oldBytes);
    fs::permissions(target, static_cast<fs::perms>(0444));
    document.Texts(1, 2) = u"a\nb";
    ScriptedWriteQuestions questions;
    questions.ExpectReadOnly(ReadOnlyAnswer::No).ExpectLineBreaks({ true });
    Save(questions);
    EXPECT_EQ(questions.Asked, (std::vector<std::string> { "read-only", "LF" }));
}

TEST_F(WriteEdtFileTest, TooLongTextTouchesNothingAndAsksNothing)
{
    folder.write("letters.edt", oldBytes);
    fs::permissions(target, static_cast<fs::perms>(0444));
    document.Texts(1, 2) = u"a\nbcd";
    ScriptedWriteQuestions questions;
    EXPECT_THROW(WriteEdtFile(target, document, questions), DocumentError);
    EXPECT_TRUE(questions.Asked.empty());
    EXPECT_EQ(ReadWholeFile(target), oldBytes);
    EXPECT_EQ(Permissions(target), static_cast<fs::perms>(0444));
}

TEST_F(WriteEdtFileTest, SavingThroughALinkReplacesTheFileItPointsTo)
{
    folder.write("letters.edt", oldBytes);
    const std::string link = folder.file("link.edt");
    if (!MakeSymbolicLink("letters.edt", link))
        GTEST_SKIP() << "the system does not let this user make symbolic links";
    ScriptedWriteQuestions questions;
    EXPECT_EQ(WriteEdtFile(link, document, questions), WriteOutcome::Written);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(ReadWholeFile(target), newBytes);
}

TEST_F(WriteEdtFileTest, ReadOnlyStateFollowsTheAnswerOnEverySystem)
{
    // The read-only permission bits on POSIX, the read-only attribute on Windows: No keeps the
    // saved file read-only, Yes makes it writable, Cancel writes nothing.
    struct Case
    {
        ReadOnlyAnswer Answer;
        bool Written;
        bool ReadOnlyAfter;
    };
    const Case cases[] = {
        { ReadOnlyAnswer::Yes, true, false },
        { ReadOnlyAnswer::No, true, true },
        { ReadOnlyAnswer::Cancel, false, true },
    };
    for (const Case &c : cases) {
        if (FileExists(target))
            RemoveReadOnly(target);
        folder.write("letters.edt", oldBytes);
        fs::permissions(Utf8Path(target),
            fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
            fs::perm_options::remove);
        ASSERT_TRUE(IsReadOnly(InspectPath(target).Protection));
        ScriptedWriteQuestions questions;
        questions.ExpectReadOnly(c.Answer);
        const std::string bytes
            = Save(questions, c.Written ? WriteOutcome::Written : WriteOutcome::Cancelled);
        EXPECT_EQ(bytes, c.Written ? newBytes : oldBytes);
        EXPECT_EQ(IsReadOnly(InspectPath(target).Protection), c.ReadOnlyAfter);
        EXPECT_EQ(questions.Asked, std::vector<std::string> { "read-only" });
        EXPECT_EQ(FileNames(folder.path()), std::set<std::string> { "letters.edt" });
    }
}

TEST_F(WriteEdtFileTest, ALinkToNothingOrALoopIsRefusedAndNothingIsWritten)
{
    // Replacing such a link would turn it into a plain file; the user hears which path it is.
    const std::string dangling = folder.file("dangling.edt");
    const std::string loop = folder.file("loop.edt");
    if (!MakeSymbolicLink("missing.edt", dangling) || !MakeSymbolicLink("loop.edt", loop))
        GTEST_SKIP() << "the system does not let this user make symbolic links";
    const struct
    {
        std::string Path;
        std::string Reason;
    } cases[] = {
        { dangling, "Is a link to nothing" },
        { loop, "Is a loop of links" },
    };
    for (const auto &c : cases) {
        ScriptedWriteQuestions questions;
        try {
            WriteEdtFile(c.Path, document, questions);
            ADD_FAILURE() << "saved to " << c.Path;
        } catch (const DocumentError &error) {
            EXPECT_EQ(error.Failure(), DocumentFailure::Write);
            EXPECT_EQ(error.Text(), "Could not save " + c.Path + ": " + c.Reason + ".");
        }
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Utf8Path(c.Path))));
        EXPECT_TRUE(questions.Asked.empty());
    }
    EXPECT_EQ(FileNames(folder.path()), (std::set<std::string> { "dangling.edt", "loop.edt" }));
}

TEST_F(WriteEdtFileTest, EveryNameThatOpensCanBeSaved)
{
    // 123 Cyrillic letters and ".edt": 250 bytes, near the 255 a name may have on Linux, in a
    // folder whose name is outside the ANSI code page. The temporary name is short whatever the
    // target's, so the save never meets the limit.
    std::string name;
    for (int i = 0; i < 123; ++i)
        name += "\xD0\x96";
    name += ".edt";
    ASSERT_EQ(name.size(), 250u);
    fs::create_directory(Utf8Path(folder.file("\xC3\x9C"
                                              "bersetzung")));
    const std::string longTarget = folder.file("\xC3\x9C"
                                               "bersetzung/"
        + name);
    for (const char *round : { "new", "replaced" }) {
        SCOPED_TRACE(round);
        ScriptedWriteQuestions questions;
        ASSERT_EQ(WriteEdtFile(longTarget, document, questions), WriteOutcome::Written);
        EXPECT_EQ(ReadFileBytes(longTarget), newBytes);
        EXPECT_EQ(ReadEdtFile(longTarget, document.CurrentType).Texts(1, 2), u"Yo");
        EXPECT_EQ(FileNames(folder.file("\xC3\x9C"
                                        "bersetzung")),
            std::set<std::string> { name });
    }
}

TEST_F(WriteEdtFileTest, FailureReportsTheSystemsReasonAndLeavesTheDiskAsItWas)
{
    fs::create_directory(folder.file("folder.edt"));
    struct Case
    {
        std::string Path;
        std::string Reason;
    };
    const Case cases[] = {
        { folder.file("folder.edt"), "Is a folder" },
        { folder.file("no such folder/letters.edt"), "No such file or directory" },
    };
    for (const Case &c : cases) {
        ScriptedWriteQuestions questions;
        try {
            WriteEdtFile(c.Path, document, questions);
            FAIL() << c.Path;
        } catch (const DocumentError &error) {
            EXPECT_EQ(error.Failure(), DocumentFailure::Write);
            EXPECT_EQ(error.Title(), "Save EDT");
            EXPECT_EQ(error.Text(), "Could not save " + c.Path + ": " + c.Reason + ".");
            EXPECT_EQ(error.Detail(), "");
        }
        EXPECT_EQ(FileNames(folder.path()), std::set<std::string> { "folder.edt" });
        EXPECT_TRUE(fs::is_empty(folder.file("folder.edt")));
    }
}

} // namespace
