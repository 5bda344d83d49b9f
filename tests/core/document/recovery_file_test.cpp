// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery file: the changed texts it keeps come back exactly, 16-bit units and the character
// set with them, with the digests of their bytes as read; files of the first two versions still
// read, a damaged one is refused with a reason and
// never read half, and it can be set aside.
#include "document/document.h"
#include "document/edt_reader.h"
#include "document/recovery_file.h"
#include "document/saved_texts.h"
#include "files/file_access.h"
#include "support/edt_builder.h"
#include "support/saved_edit.h"
#include "support/system_faults.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <utility>

using namespace quorvane;

namespace fs = std::filesystem;

namespace {

const FileType kType = TestFileType({ { "A", 300 }, { "B", 40 }, { "C", 9 } }, 2);

FileType RussianType()
{
    FileType type = kType;
    type.Charset = CharsetId::Russian;
    return type;
}

// Two records of three fields of the Russian set as read from a file, then edited with texts that
// hold every 8-bit value, units above 255, line breaks, and text that looks like the recovery
// file's own lines.
struct Edited
{
    std::string FileBytes;
    quorvane::Document Document;
    SavedTexts Saved;
};

Edited EditedDocument()
{
    EdtBuilder file(false);
    file.Field("one", 300).Field("two", 40).Field("", 9).Field("four", 300).Field("five", 40);
    file.Field("six", 9).Raw("beyond the layout");
    Edited edited { file.bytes(), ReadEdtBytes(file.bytes(), RussianType()), {} };
    edited.Saved.Remember(edited.Document, edited.FileBytes);
    std::u16string everyByte;
    for (int c = 1; c < 256; ++c)
        everyByte += static_cast<char16_t>(c);
    const auto edit = [&edited](int field, int record, const std::u16string &text) {
        Edit(edited.Document, edited.Saved, field, record, text);
    };
    edit(1, 1, everyByte + u"\u0100\u0A0D\uFF1F\uFFFF");
    edit(2, 1, u"two\nlines\r\n");
    edit(1, 2, u"text 4\ncheck 0000000000000000\nrecord 1\n");
    edit(2, 2, std::u16string(u"nul\0inside", 10));
    return edited;
}

RecoveryInfo Info()
{
    RecoveryInfo info;
    info.ProcessId = 4242;
    info.WrittenAt = 1766570000;
    info.FileName = "/games/Data/items \n\xE9.edt";
    info.TypeSection = "Items";
    info.Disk = FileStamp { 1234, -5678901234567 };
    return info;
}

// The digest of field (1-based) of record in the bytes of a file of kType.
std::uint64_t FieldDigest(const std::string &bytes, int field, int record)
{
    const std::size_t sizes[] = { 600, 80, 18 };
    std::size_t offset = static_cast<std::size_t>(record - 1) * (600 + 80 + 18);
    for (int k = 1; k < field; ++k)
        offset += sizes[k - 1];
    return Digest(std::string_view(bytes).substr(offset, sizes[field - 1]));
}

// Content as a recovery file of the given version holds it, with a check that fits.
std::string Sealed(int version, const std::string &content)
{
    const std::string bytes = "Quorvane recovery " + std::to_string(version) + "\n" + content;
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(Digest(bytes)));
    return bytes + "check " + digest + "\n";
}

const std::string kHeader = "process 1\ntime 0\nfile 1\nx\ntype 1\nT\n";

} // namespace

// Recovery files keep the digests of the fields as read: the digest of given bytes never changes,
// whatever their length against the steps it takes them in.
TEST(RecoveryDigest, IsTheFnv1aOfTheBytes)
{
    const std::pair<std::string_view, std::uint64_t> cases[] = {
        { "", 0xcbf29ce484222325 },
        { "a", 0xaf63dc4c8601ec8c },
        { "foobar", 0x85944171f73967e8 },
        { "Recovery", 0x6ac670086eb137c6 },
        { "Ein Gewehr f\xfcr <B3>", 0x88b2c5a5b83f8bba },
    };
    for (const auto &[bytes, digest] : cases)
        EXPECT_EQ(Digest(bytes), digest) << bytes;
}

TEST(RecoveryFile, KeepsTheChangedTextsWithTheDigestsOfTheirBytesAsRead)
{
    const Edited edited = EditedDocument();
    for (const bool onDisk : { true, false }) {
        RecoveryInfo info = Info();
        if (!onDisk)
            info.Disk.reset();
        const RecoveryRecord record
            = ParseRecovery(RecoveryBytes(info, edited.Document, edited.Saved));
        EXPECT_EQ(record.Info.ProcessId, 4242);
        EXPECT_EQ(record.Info.WrittenAt, 1766570000);
        EXPECT_EQ(record.Info.FileName, info.FileName);
        EXPECT_EQ(record.Info.TypeSection, "Items");
        EXPECT_EQ(record.Info.RecordCount, 2);
        EXPECT_EQ(record.Info.FieldCount, 3);
        EXPECT_EQ(record.Info.Disk, info.Disk);
        EXPECT_EQ(record.Info.TailDigest, Digest("beyond the layout"));
        EXPECT_EQ(record.Info.Charset, CharsetId::Russian);

        std::vector<KeptText> expected;
        for (const auto &[field, record] : { std::pair(1, 1), { 2, 1 }, { 1, 2 }, { 2, 2 } })
            expected.push_back({ record, field, edited.Document.Texts(field, record),
                FieldDigest(edited.FileBytes, field, record) });
        EXPECT_EQ(record.Texts, expected);
    }
}

// A new document has no file: its changed texts are those that are not empty, read from nothing.
TEST(RecoveryFile, ANewDocumentKeepsItsTextsReadFromNoBytes)
{
    Document document = SetUpDocument(kType);
    SavedTexts saved;
    saved.Remember(document);
    Edit(document, saved, 3, 2, u"new");
    const RecoveryRecord record = ParseRecovery(RecoveryBytes(Info(), document, saved));
    EXPECT_EQ(record.Texts, std::vector<KeptText>({ { 2, 3, u"new", Digest({}) } }));
}

// Files of the first version hold every 8-bit text, record by record, and no digests nor
// character set: they read as Western units.
TEST(RecoveryFile, FirstVersionFilesStillRead)
{
    const RecoveryRecord record = ParseRecovery(Sealed(1,
        kHeader
            + "records 2\nfields 1\ndisk 1\nsize 4\nmodified 7\ntail 0000000000000000\ntext 1\n"
              "a\ntext 4\nb\xE9\n\n\n"));
    EXPECT_EQ(record.Info.RecordCount, 2);
    EXPECT_EQ(record.Info.Disk, (FileStamp { 4, 7 }));
    EXPECT_EQ(record.Info.Charset, CharsetId::Western);
    EXPECT_EQ(record.Texts,
        std::vector<KeptText>(
            { { 1, 1, u"a", std::nullopt }, { 2, 1, u"b\xE9\n\n", std::nullopt } }));
}

// Cut anywhere or changed in any byte, the file is refused; never a crash nor a half record.
TEST(RecoveryFile, DamageAnywhereIsRefused)
{
    const Edited edited = EditedDocument();
    const std::string bytes = RecoveryBytes(Info(), edited.Document, edited.Saved);
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(ParseRecovery(bytes.substr(0, size)), RecoveryDamaged) << "cut at " << size;
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        std::string changed = bytes;
        changed[k] = static_cast<char>(changed[k] ^ 0x01);
        EXPECT_THROW(ParseRecovery(changed), RecoveryDamaged) << "byte " << k;
    }
    EXPECT_THROW(ParseRecovery(bytes + "x"), RecoveryDamaged);
}

// A file whose check is right but whose content is not what the writer writes.
TEST(RecoveryFile, WellCheckedNonsenseIsRefused)
{
    const std::string info = kHeader + "records 2\nfields 2\ndisk 0\ntail 0000000000000000\n";
    const std::string wideInfo
        = kHeader + "charset western\nrecords 2\nfields 2\ndisk 0\ntail 0000000000000000\n";
    const std::string read = "read 0123456789abcdef\n";
    const std::pair<int, std::string> bad[] = {
        { 1, std::string() },
        { 1, kHeader + "records 1001\nfields 1\ndisk 0\ntail 0000000000000000\n" },
        { 1, kHeader + "records 1\nfields 11\ndisk 0\ntail 0000000000000000\n" },
        { 1, kHeader + "records 1\nfields 1\ndisk 0\ntail 0000000000000000\n" },
        { 1, kHeader + "records 1\nfields 1\ndisk 0\ntail 0000000000000000\ntext 99999\nab\n" },
        { 1,
            kHeader
                + "records 1\nfields 1\ndisk 0\ntail 0000000000000000\ntext 1\na\ntext 1\nb\n" },
        { 1, kHeader + "records 1\nfields 1\ndisk 2\ntail 0000000000000000\ntext 1\na\n" },
        { 1, kHeader + "records -1\nfields 1\ndisk 0\ntail 0000000000000000\n" },
        { 1, kHeader + "records 1\nfields 1\ndisk 0\ntail 00\ntext 1\na\n" },
        { 4, info },
        // The third version names the set and keeps texts of whole 16-bit units.
        { 3, info },
        { 3, kHeader + "charset klingon\nrecords 0\nfields 0\ndisk 0\ntail 0000000000000000\n" },
        { 3, wideInfo + "record 1\nfield 1\n" + read + "text 3\nab\0\n" },
        { 2, info + "record 0\nfield 1\n" + read + "text 1\na\n" },
        { 2, info + "record 3\nfield 1\n" + read + "text 1\na\n" },
        { 2, info + "record 1\nfield 3\n" + read + "text 1\na\n" },
        { 2, info + "record 1\nfield 1\nread 12\ntext 1\na\n" },
        { 2, info + "record 1\nfield 1\n" + read + "text 2\na\n" },
        { 2, info + "record 1\nfield 1\n" + read },
        { 2,
            info + "record 2\nfield 1\n" + read + "text 1\na\nrecord 1\nfield 2\n" + read
                + "text 1\nb\n" },
        { 2,
            info + "record 1\nfield 1\n" + read + "text 1\na\nrecord 1\nfield 1\n" + read
                + "text 1\nb\n" },
    };
    for (const auto &[version, content] : bad)
        EXPECT_THROW(ParseRecovery(Sealed(version, content)), RecoveryDamaged) << content;
    EXPECT_EQ(ParseRecovery(Sealed(2, info)).Texts, std::vector<KeptText>());
    EXPECT_EQ(ParseRecovery(Sealed(2,
                                info + "record 1\nfield 2\n" + read
                                    + "text 1\na\nrecord 2\nfield 1\n" + read + "text 0\n\n"))
                  .Texts,
        std::vector<KeptText>(
            { { 1, 2, u"a", 0x0123456789abcdef }, { 2, 1, u"", 0x0123456789abcdef } }));
    const RecoveryRecord wide = ParseRecovery(Sealed(
        3, wideInfo + "record 2\nfield 2\n" + read + std::string("text 4\na\0\x01\x04\n", 12)));
    EXPECT_EQ(wide.Texts, std::vector<KeptText>({ { 2, 2, u"a\u0401", 0x0123456789abcdef } }));
}

TEST(RecoveryFile, WrittenForItsOwnerAloneAndSetAsideWhenDamaged)
{
    const TempDir folder;
    const std::string path = folder.file("1.recovery");
    const Edited edited = EditedDocument();
    WriteRecoveryFile(path, RecoveryContent(Info(), edited.Document, edited.Saved));
    // Windows has no bits for that: the user's own folder keeps the file private, and the file
    // itself stays writable for the next recovery write.
    if (HasPermissionBits())
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
    else
        EXPECT_FALSE(IsReadOnly(InspectPath(path).Protection));
    EXPECT_EQ(ReadRecoveryFile(path).Texts.size(), 4U);

    folder.write("1.recovery", "Quorvane recovery 1\nprocess");
    EXPECT_THROW(ReadRecoveryFile(path), RecoveryDamaged);
    EXPECT_TRUE(SetAsideRecoveryFile(path));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(ReadWholeFile(path + ".damaged"), "Quorvane recovery 1\nprocess");
    EXPECT_THROW(ReadRecoveryFile(path), RecoveryDamaged);
}

TEST(RecoveryFile, StampTellsAChangedFile)
{
    const TempDir folder;
    const std::string path = folder.write("a.edt", "1234");
    const std::optional<FileStamp> before = StampOf(path);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->Size, 4U);
    EXPECT_EQ(StampOf(path), before);
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));
    EXPECT_NE(StampOf(path), before);
    EXPECT_FALSE(StampOf(folder.file("missing.edt")));
}
