// The recovery file: what it keeps comes back exactly, a damaged one is refused with a reason and
// never read half, and it can be set aside.
#include "document/document.h"
#include "document/recovery_file.h"
#include "files/file_access.h"
#include "support/edt_builder.h"
#include "support/system_faults.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

using namespace quorvane;

namespace fs = std::filesystem;

namespace {

// Two records of three fields of the Russian set, with texts that hold every 8-bit value, units
// above 255, line breaks, and text that looks like the file's own lines.
Document EditedDocument()
{
    FileType type = TestFileType({ { "A", 300 }, { "B", 40 }, { "C", 9 } }, 2);
    type.charset = CharsetId::Russian;
    Document document = SetUpDocument(type);
    std::u16string everyByte;
    for (int c = 1; c < 256; ++c)
        everyByte += static_cast<char16_t>(c);
    document.Texts(1, 1) = everyByte + u"\u0100\u0A0D\uFF1F\uFFFF";
    document.Texts(2, 1) = u"two\nlines\r\n";
    document.Texts(3, 1) = u"";
    document.Texts(1, 2) = u"text 4\ncheck 0000000000000000\n";
    document.Texts(2, 2) = std::u16string(u"nul\0inside", 10);
    document.Texts(3, 2) = u"[B]old";
    document.Tail = "beyond the layout";
    return document;
}

RecoveryInfo Info()
{
    RecoveryInfo info;
    info.processId = 4242;
    info.writtenAt = 1766570000;
    info.fileName = "/games/Data/items \n\xE9.edt";
    info.typeSection = "Items";
    info.disk = FileStamp { 1234, -5678901234567 };
    return info;
}

} // namespace

TEST(RecoveryFile, KeepsEveryTextAndWhatTellsTheFileApart)
{
    const Document edited = EditedDocument();
    for (const bool onDisk : { true, false }) {
        RecoveryInfo info = Info();
        if (!onDisk)
            info.disk.reset();
        const RecoveryRecord record = ParseRecovery(RecoveryBytes(info, edited));
        EXPECT_EQ(record.info.processId, 4242);
        EXPECT_EQ(record.info.writtenAt, 1766570000);
        EXPECT_EQ(record.info.fileName, info.fileName);
        EXPECT_EQ(record.info.typeSection, "Items");
        EXPECT_EQ(record.info.recordCount, 2);
        EXPECT_EQ(record.info.fieldCount, 3);
        EXPECT_EQ(record.info.disk, info.disk);
        EXPECT_EQ(record.info.tailDigest, Digest("beyond the layout"));

        EXPECT_EQ(record.info.charset, CharsetId::Russian);

        FileType western = edited.CurrentType;
        western.charset = CharsetId::Western;
        Document restored = SetUpDocument(western);
        ASSERT_TRUE(ApplyRecoveredTexts(record, restored));
        EXPECT_EQ(restored.AllTexts(), edited.AllTexts());
        EXPECT_EQ(restored.CurrentType.charset, CharsetId::Russian);
    }
}

TEST(RecoveryFile, TextsOfOtherCountsAreNotApplied)
{
    const RecoveryRecord record = ParseRecovery(RecoveryBytes(Info(), EditedDocument()));
    for (const int records : { 1, 3 }) {
        Document other
            = SetUpDocument(TestFileType({ { "A", 300 }, { "B", 40 }, { "C", 9 } }, records));
        other.Texts(1, 1) = u"mine";
        EXPECT_FALSE(ApplyRecoveredTexts(record, other));
        EXPECT_EQ(other.Texts(1, 1), u"mine");
    }
    Document fewerFields = SetUpDocument(TestFileType({ { "A", 300 }, { "B", 40 } }, 2));
    EXPECT_FALSE(ApplyRecoveredTexts(record, fewerFields));
}

// Cut anywhere or changed in any byte, the file is refused; never a crash nor a half record.
TEST(RecoveryFile, DamageAnywhereIsRefused)
{
    const std::string bytes = RecoveryBytes(Info(), EditedDocument());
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
    const auto sealed = [](const std::string &content) {
        const std::string bytes = "Quorvane recovery 2\n" + content;
        char digest[17];
        std::snprintf(
            digest, sizeof digest, "%016llx", static_cast<unsigned long long>(Digest(bytes)));
        return bytes + "check " + digest + "\n";
    };
    const std::string header = "process 1\ntime 0\nfile 1\nx\ntype 1\nT\ncharset western\n";
    for (const std::string &content : {
             std::string(),
             header + "records 1001\nfields 1\ndisk 0\ntail 0000000000000000\n",
             header + "records 1\nfields 11\ndisk 0\ntail 0000000000000000\n",
             header + "records 1\nfields 1\ndisk 0\ntail 0000000000000000\n",
             header + "records 1\nfields 1\ndisk 0\ntail 0000000000000000\ntext 99999\nab\n",
             header + "records 1\nfields 1\ndisk 0\ntail 0000000000000000\ntext 1\na\ntext 1\nb\n",
             header + "records 1\nfields 1\ndisk 2\ntail 0000000000000000\ntext 1\na\n",
             header + "records -1\nfields 1\ndisk 0\ntail 0000000000000000\n",
             header + "records 1\nfields 1\ndisk 0\ntail 00\ntext 1\na\n",
             header + "records 1\nfields 1\ndisk 0\ntail 0000000000000000\ntext 1\na\n",
             std::string("process 1\ntime 0\nfile 1\nx\ntype 1\nT\ncharset klingon\nrecords 0\n"
                         "fields 0\ndisk 0\ntail 0000000000000000\n"),
         })
        EXPECT_THROW(ParseRecovery(sealed(content)), RecoveryDamaged) << content;
    const std::string good = header
        + std::string("records 1\nfields 1\ndisk 0\ntail 0000000000000000\ntext 2\na\0\n", 58);
    EXPECT_EQ(ParseRecovery(sealed(good)).texts, std::vector<std::u16string> { u"a" });
}

// Files of the first version held 8-bit texts and no character set: they read as Western units.
TEST(RecoveryFile, ReadsTheFirstVersion)
{
    const std::string content
        = "Quorvane recovery 1\nprocess 1\ntime 0\nfile 1\nx\ntype 1\nT\n"
          "records 1\nfields 1\ndisk 0\ntail 0000000000000000\ntext 2\na\xE9\n";
    char digest[17];
    std::snprintf(
        digest, sizeof digest, "%016llx", static_cast<unsigned long long>(Digest(content)));
    const RecoveryRecord record = ParseRecovery(content + "check " + digest + "\n");
    EXPECT_EQ(record.texts, std::vector<std::u16string> { u"a\xE9" });
    EXPECT_EQ(record.info.charset, CharsetId::Western);
}

TEST(RecoveryFile, WrittenForItsOwnerAloneAndSetAsideWhenDamaged)
{
    const TempDir folder;
    const std::string path = folder.file("1.recovery");
    WriteRecoveryFile(path, RecoveryContent(Info(), EditedDocument()));
    // Windows has no bits for that: the user's own folder keeps the file private, and the file
    // itself stays writable for the next recovery write.
    if (HasPermissionBits())
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
    else
        EXPECT_FALSE(IsReadOnly(InspectPath(path).protection));
    EXPECT_EQ(ReadRecoveryFile(path).texts.size(), 6U);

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
    EXPECT_EQ(before->size, 4U);
    EXPECT_EQ(StampOf(path), before);
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));
    EXPECT_NE(StampOf(path), before);
    EXPECT_FALSE(StampOf(folder.file("missing.edt")));
}
