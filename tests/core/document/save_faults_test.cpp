// SPDX-License-Identifier: GPL-3.0-or-later
// Saving under faults no one types by hand: a full disk, a folder without write permission, a
// target that is a folder or changes while the user answers a question, and a process killed
// in the middle of saving. After each, the target holds its old bytes or the complete new ones,
// and no temporary file stays behind where the writer could remove it.
#include "document/document.h"
#include "document/document_error.h"
#include "document/edt_writer.h"
#include "document/write_questions.h"
#include "support/edt_builder.h"
#include "support/fixed_write_questions.h"
#include "support/folder_checks.h"
#include "support/scripted_write_questions.h"
#include "support/system_faults.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <vector>

using namespace quorvane;

namespace fs = std::filesystem;

namespace {

// The largest document the format allows: 1000 records of ten 400-character fields, 8 MB.
Document LargestDocument(char letter)
{
    Document document = SetUpDocument(
        TestFileType({ { "A", 400 }, { "B", 400 }, { "C", 400 }, { "D", 400 }, { "E", 400 },
                         { "F", 400 }, { "G", 400 }, { "H", 400 }, { "I", 400 }, { "J", 400 } },
            1000));
    for (int record = 1; record <= document.RecordCount; ++record) {
        for (int field = 1; field <= document.FieldCount; ++field)
            document.Texts(field, record) = std::u16string(400, static_cast<char16_t>(letter));
    }
    return document;
}

std::string Encoded(const Document &document)
{
    FixedWriteQuestions answers(ReadOnlyAnswer::No, true);
    return EncodeDocument(document, answers);
}

// Runs a save in a child process; the report holds the DocumentError's failure and detail, or what
// body returned.
ChildReport RunSaveInChild(const std::function<std::string()> &body)
{
    return RunInChild([&] {
        try {
            return body();
        } catch (const DocumentError &error) {
            return error.Title() + " | " + error.Text() + " | " + error.Detail();
        } catch (const std::exception &error) {
            return std::string("unexpected: ") + error.what();
        }
    });
}

constexpr const char *kNoFork = "needs child processes that can be forked and killed";

// What a failed save of path shows, for the reason the system gave.
std::string SaveFailure(const std::string &path, const std::string &reason)
{
    return "Save EDT | Could not save " + path + ": " + reason + ". | ";
}

class SaveFaultsTest : public ::testing::Test
{
protected:
    TempDir folder;
    std::string target = folder.file("letters.edt");
    const std::string oldBytes = "the old content of the file";
    Document document = SetUpDocument(TestFileType({ { "Text", 40 } }, 3, true));
};

TEST_F(SaveFaultsTest, FullDiskKeepsTheOldFile)
{
    // What the user sees: the write failure with "File too large"; on disk: the old bytes, still
    // read-only after the answer No, and no temporary file.
    if (!CanForkChildren())
        GTEST_SKIP() << kNoFork;
    folder.write("letters.edt", oldBytes);
    fs::permissions(target, static_cast<fs::perms>(0444));
    const Document largest = LargestDocument('n');
    const ChildReport report = RunSaveInChild([&] {
        LimitFileSize(4096);
        FixedWriteQuestions answers(ReadOnlyAnswer::No, true);
        WriteEdtFile(target, largest, answers);
        return std::string("written");
    });
    ASSERT_TRUE(report.Exited);
    EXPECT_EQ(report.Message, SaveFailure(target, "File too large"));
    EXPECT_EQ(ReadWholeFile(target), oldBytes);
    EXPECT_EQ(Permissions(target), static_cast<fs::perms>(0444));
    EXPECT_EQ(FileNames(folder.path()), std::set<std::string> { "letters.edt" });
}

TEST_F(SaveFaultsTest, FolderWithoutWritePermissionKeepsTheOldFile)
{
    // What the user sees: the write failure with "Permission denied"; on disk: the old bytes.
    if (!CanForkChildren())
        GTEST_SKIP() << kNoFork;
    const std::string locked = folder.file("locked");
    fs::create_directory(locked);
    const std::string lockedTarget = folder.write("locked/letters.edt", oldBytes);
    fs::permissions(folder.path(), static_cast<fs::perms>(0755));
    fs::permissions(locked, static_cast<fs::perms>(0555));
    const ChildReport report = RunSaveInChild([&] {
        // Root writes anywhere, so the save runs as an ordinary user when the tests run as root.
        if (!BecomeOrdinaryUser())
            return std::string("cannot drop root");
        FixedWriteQuestions answers(ReadOnlyAnswer::No, true);
        WriteEdtFile(lockedTarget, document, answers);
        return std::string("written");
    });
    ASSERT_TRUE(report.Exited);
    if (report.Message == "cannot drop root")
        GTEST_SKIP() << "running as root and cannot become an ordinary user";
    EXPECT_EQ(report.Message, SaveFailure(lockedTarget, "Permission denied"));
    EXPECT_EQ(ReadWholeFile(lockedTarget), oldBytes);
    EXPECT_EQ(FileNames(locked), std::set<std::string> { "letters.edt" });
}

TEST_F(SaveFaultsTest, TargetThatIsNoFileIsLeftAlone)
{
    // What the user sees: the write failure naming the target; on disk: the folder with what it
    // holds, and the pipe, as they were. Windows has no named pipes among its files.
    fs::create_directory(folder.file("folder.edt"));
    folder.write("folder.edt/inside", oldBytes);
    const bool fifo = MakeFifo(folder.file("pipe.edt"));
    struct Case
    {
        std::string name;
        std::string Reason;
    };
    std::vector<Case> cases = { { "folder.edt", "Is a folder" } };
    if (fifo)
        cases.push_back({ "pipe.edt", "Is not a file" });
    for (const Case &c : cases) {
        const std::string path = folder.file(c.name);
        ScriptedWriteQuestions questions;
        try {
            WriteEdtFile(path, document, questions);
            FAIL() << "saved over " << c.name;
        } catch (const DocumentError &error) {
            EXPECT_EQ(error.Failure(), DocumentFailure::Write);
            EXPECT_EQ(error.Text(), "Could not save " + path + ": " + c.Reason + ".");
        }
    }
    EXPECT_EQ(FileNames(folder.file("folder.edt")), std::set<std::string> { "inside" });
    if (!fifo)
        GTEST_SKIP() << "the named pipe case needs named pipes among the files";
    EXPECT_TRUE(fs::is_fifo(folder.file("pipe.edt")));
    EXPECT_EQ(FileNames(folder.path()), (std::set<std::string> { "folder.edt", "pipe.edt" }));
}

TEST_F(SaveFaultsTest, TargetThatVanishesDuringTheQuestionIsCreated)
{
    // What the user sees: nothing beyond the question; on disk: the new file, read-only as the
    // answer No asked.
    folder.write("letters.edt", oldBytes);
    fs::permissions(target, static_cast<fs::perms>(0444));
    ScriptedWriteQuestions questions;
    questions.ExpectReadOnly(ReadOnlyAnswer::No);
    questions.DuringReadOnly = [&] { RemoveReadOnly(target); };
    EXPECT_EQ(WriteEdtFile(target, document, questions), WriteOutcome::Written);
    EXPECT_EQ(ReadWholeFile(target), Encoded(document));
    EXPECT_EQ(Permissions(target), static_cast<fs::perms>(0444));
    EXPECT_EQ(FileNames(folder.path()), std::set<std::string> { "letters.edt" });
}

TEST_F(SaveFaultsTest, TargetReplacedByAFolderDuringTheQuestionIsLeftAlone)
{
    // What the user sees: the write failure "Is a directory"; on disk: the folder, and no
    // temporary file.
    folder.write("letters.edt", oldBytes);
    fs::permissions(target, static_cast<fs::perms>(0444));
    ScriptedWriteQuestions questions;
    questions.ExpectReadOnly(ReadOnlyAnswer::Yes);
    questions.DuringReadOnly = [&] {
        RemoveReadOnly(target);
        fs::create_directory(target);
    };
    try {
        WriteEdtFile(target, document, questions);
        FAIL() << "saved over a folder";
    } catch (const DocumentError &error) {
        EXPECT_EQ(error.Failure(), DocumentFailure::Write);
        EXPECT_EQ(error.Text(), "Could not save " + target + ": Is a directory.");
    }
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(FileNames(folder.path()), std::set<std::string> { "letters.edt" });
}

TEST_F(SaveFaultsTest, KilledAtAnyMomentLeavesTheOldOrTheNewFile)
{
    // On disk after each kill: the old bytes or the complete new ones. A killed writer cannot
    // remove its temporary file; the next save never reuses its name.
    if (!CanForkChildren())
        GTEST_SKIP() << kNoFork;
    const Document largest = LargestDocument('n');
    const std::string oldLargest = Encoded(LargestDocument('o'));
    const std::string newLargest = Encoded(largest);
    const auto start = std::chrono::steady_clock::now();
    FixedWriteQuestions answers(ReadOnlyAnswer::No, true);
    WriteEdtFile(target, largest, answers);
    const auto saveTime = std::chrono::steady_clock::now() - start;

    std::mt19937 random(20240601);
    std::uniform_int_distribution<long> delay(
        0, std::chrono::duration_cast<std::chrono::microseconds>(saveTime * 2).count());
    int oldSeen = 0;
    int newSeen = 0;
    int temporaryLeft = 0;
    for (int attempt = 0; attempt < 25; ++attempt) {
        folder.write("letters.edt", oldLargest);
        RunAndKill(
            [&] {
                FixedWriteQuestions childAnswers(ReadOnlyAnswer::No, true);
                WriteEdtFile(target, largest, childAnswers);
            },
            std::chrono::microseconds(delay(random)));
        const std::string bytes = ReadWholeFile(target);
        ASSERT_TRUE(bytes == oldLargest || bytes == newLargest)
            << "attempt " << attempt << ": " << bytes.size() << " bytes of something else";
        (bytes == oldLargest ? oldSeen : newSeen)++;
        for (const std::string &name : FileNames(folder.path())) {
            if (name != "letters.edt")
                temporaryLeft += fs::remove(folder.file(name));
        }
    }
    std::cout << "killed saves: " << oldSeen << " left the old file, " << newSeen
              << " the new one, " << temporaryLeft << " were stopped with the temporary file\n";
}

} // namespace
