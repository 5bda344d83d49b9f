// SPDX-License-Identifier: GPL-3.0-or-later
// Recovered edits go onto the file as it is now: the user's edits come back, the changes made on
// disk since stay wherever the user did not edit, and a field changed on both sides is a conflict.
#include "document/document.h"
#include "document/edt_reader.h"
#include "document/recovery_merge.h"
#include "document/saved_texts.h"
#include "support/edt_builder.h"
#include "support/saved_edit.h"

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

const FileType kType = TestFileType({ { "Name", 20 }, { "Text", 30 } }, 3);

// A file of kType with the texts of its records, record by record.
std::string FileOf(const std::vector<std::string> &texts)
{
    EdtBuilder file(false);
    for (std::size_t k = 0; k < texts.size(); ++k)
        file.Field(texts[k], k % 2 == 0 ? 20 : 30);
    return file.bytes();
}

// The recovery kept for a document read from opened, after the user's edits.
RecoveryRecord KeptAfter(const std::string &opened,
    const std::vector<std::pair<std::pair<int, int>, std::u16string>> &edits)
{
    Document document = ReadEdtBytes(opened, kType);
    SavedTexts saved;
    saved.Remember(document, opened);
    for (const auto &[place, text] : edits)
        Edit(document, saved, place.first, place.second, text);
    RecoveryInfo info;
    info.FileName = "items.edt";
    info.Disk = FileStamp { opened.size(), 100 };
    info.TailDigest = Digest(document.Tail);
    return ParseRecovery(RecoveryBytes(info, document, saved));
}

} // namespace

TEST(RecoveryMerge, TheUserEditsGoOntoTheFileAsItIsNow)
{
    const std::string opened = FileOf({ "Alpha", "first", "Beta", "second", "Gamma", "third" });
    // The user renamed Alpha and rewrote Beta's text; meanwhile a tool changed Beta's and Gamma's
    // texts on disk, and made Delta of Alpha just as the user did.
    const RecoveryRecord kept = KeptAfter(
        opened, { { { 1, 1 }, u"Delta" }, { { 2, 2 }, u"mine" }, { { 1, 3 }, u"Gamma" } });
    const std::string changed = FileOf({ "Alpha", "first", "Beta", "theirs", "Gamma", "new" });
    const Document now = ReadEdtBytes(changed, kType);
    const auto edits = MergeRecoveredEdits(kept, now, FileNow { changed, FileStamp { 1, 2 } });
    ASSERT_TRUE(edits);
    EXPECT_EQ(*edits,
        std::vector<RecoveredEdit>(
            { { 1, 1, u"Alpha", u"Delta", false }, { 2, 2, u"theirs", u"mine", true } }));

    const std::string same = FileOf({ "Delta", "first", "Beta", "second", "Gamma", "third" });
    const auto onSame = MergeRecoveredEdits(
        kept, ReadEdtBytes(same, kType), FileNow { same, FileStamp { 1, 2 } });
    EXPECT_EQ(*onSame, std::vector<RecoveredEdit>({ { 2, 2, u"second", u"mine", false } }));
}

// Without a file now (a new document, or its file gone) nothing on disk can conflict.
TEST(RecoveryMerge, WithoutAFileEveryEditComesBackWithoutConflict)
{
    const RecoveryRecord kept
        = KeptAfter(FileOf({ "A", "a", "B", "b", "C", "c" }), { { { 2, 3 }, u"mine" } });
    const auto edits = MergeRecoveredEdits(kept, SetUpDocument(kType), std::nullopt);
    EXPECT_EQ(*edits, std::vector<RecoveredEdit>({ { 3, 2, u"", u"mine", false } }));
}

// A first-version file kept every text and no digests: the texts that differ from the file now
// come back, in conflict whenever the file changed since.
TEST(RecoveryMerge, FirstVersionTextsConflictWhenTheFileChanged)
{
    const std::string file = FileOf({ "A", "a", "B", "b", "C", "c" });
    const Document now = ReadEdtBytes(file, kType);
    RecoveryRecord kept;
    kept.Info.RecordCount = 3;
    kept.Info.FieldCount = 2;
    kept.Info.Disk = FileStamp { 9, 9 };
    kept.Info.TailDigest = Digest({});
    for (int record = 1; record <= 3; ++record)
        for (int field = 1; field <= 2; ++field)
            kept.Texts.push_back({ record, field, now.Texts(field, record), std::nullopt });
    kept.Texts[3].Text = u"mine";
    for (const bool changed : { false, true }) {
        const auto edits
            = MergeRecoveredEdits(kept, now, FileNow { file, FileStamp { 9, changed ? 10 : 9 } });
        EXPECT_EQ(*edits, std::vector<RecoveredEdit>({ { 2, 2, u"b", u"mine", changed } }));
    }
}

TEST(RecoveryMerge, OtherCountsAreRefused)
{
    const RecoveryRecord kept
        = KeptAfter(FileOf({ "A", "a", "B", "b", "C", "c" }), { { { 1, 1 }, u"mine" } });
    for (const auto &type : { TestFileType({ { "Name", 20 }, { "Text", 30 } }, 2),
             TestFileType({ { "Name", 20 } }, 3) })
        EXPECT_FALSE(MergeRecoveredEdits(kept, SetUpDocument(type), std::nullopt));
}
