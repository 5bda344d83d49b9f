// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reading, the safe replace, the kind of a path, FileExists and the program directory,
// with the names and paths users on Windows have.
#include "files/file_access.h"

#include "files/utf8_path.h"
#include "support/folder_checks.h"
#include "support/system_faults.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <system_error>

using namespace quorvane;

namespace {

// An empty file counts as present: the answer rests on the path being a file that opens, not on
// any byte being read from it.
TEST(FileExists, IsTrueOnlyForAFileThatOpensForReading)
{
    TempDir dir;
    EXPECT_TRUE(FileExists(dir.write("present.edt", "x")));
    EXPECT_TRUE(FileExists(dir.write("empty.edt", "")));
    EXPECT_FALSE(FileExists(dir.file("absent.edt")));
    EXPECT_FALSE(FileExists(dir.path()));
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists(EndlessDevice()));
    // A named pipe would block the open until a writer comes.
    if (MakeFifo(dir.file("pipe"))) {
        EXPECT_FALSE(FileExists(dir.file("pipe")));
    }
}

namespace fs = std::filesystem;

// "Übersetzung", the German for translation, and "Привет" in Cyrillic, which no single ANSI code
// page holds together.
const std::string kGermanFolder = "\xC3\x9C"
                                  "bersetzung";
// This literal needs no split: the dot ends the last hex escape. In the German name the "b" and
// "e" after \x9C are hex digits themselves and would be read into the escape.
const std::string kCyrillicName = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.edt";

// Each name is written twice, so the first call has to create the file and the second has to
// replace one that is there. The listing at the end would show a temporary file left behind by
// either.
TEST(ReplaceFile, PutsTheNewBytesInPlaceOfTheOldAndLeavesNothingElse)
{
    TempDir dir;
    // Utf8Path is needed because on Windows a filesystem path built from a plain string is read in
    // the ANSI code page, not as UTF-8.
    fs::create_directory(Utf8Path(dir.file(kGermanFolder)));
    const std::string folder = dir.file(kGermanFolder);
    for (const std::string &name : { std::string("plain.edt"), kCyrillicName }) {
        SCOPED_TRACE(name);
        const std::string path = folder + "/" + name;
        ReplaceFile(path, "first", std::nullopt);
        EXPECT_EQ(ReadFileBytes(path), "first");
        // The length is given because a string built from the literal alone would end at the NUL,
        // after 6 bytes. All 9 are "second", NUL, CR and LF, which also shows up any conversion of
        // line ends.
        ReplaceFile(path, std::string("second\0\r\n", 9), std::nullopt);
        EXPECT_EQ(ReadFileBytes(path), std::string("second\0\r\n", 9));
        EXPECT_TRUE(FileExists(path));
        EXPECT_EQ(InspectPath(path).Kind, PathKind::File);
    }
    EXPECT_EQ(FileNames(folder), (std::set<std::string> { "plain.edt", kCyrillicName }));
}

TEST(ReplaceFile, KeepsTheReadOnlyStateItIsGiven)
{
    TempDir dir;
    const std::string path = dir.write("letters.edt", "old");
    fs::permissions(Utf8Path(path),
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
        fs::perm_options::remove);
    const FileProtection readOnly = InspectPath(path).Protection;
    // The rest means something only if the file really starts out read-only, so the test stops
    // here otherwise.
    ASSERT_TRUE(IsReadOnly(readOnly));
    EXPECT_FALSE(IsReadOnly(Writable(readOnly)));
    ReplaceFile(path, "kept read-only", readOnly);
    EXPECT_EQ(ReadFileBytes(path), "kept read-only");
    EXPECT_TRUE(IsReadOnly(InspectPath(path).Protection));
    // The file is read-only again from the call before. The state passed in decides the result,
    // not the one found on disk.
    ReplaceFile(path, "made writable", Writable(readOnly));
    EXPECT_EQ(ReadFileBytes(path), "made writable");
    EXPECT_FALSE(IsReadOnly(InspectPath(path).Protection));
    EXPECT_EQ(FileNames(dir.path()), std::set<std::string> { "letters.edt" });
}

TEST(ReplaceFile, RefusesAFolderAndLeavesIt)
{
    TempDir dir;
    const std::string folder = dir.file("letters.edt");
    fs::create_directory(Utf8Path(folder));
    dir.write("letters.edt/inside", "x");
    EXPECT_EQ(InspectPath(folder).Kind, PathKind::Folder);
    try {
        ReplaceFile(folder, "bytes", std::nullopt);
        ADD_FAILURE() << "replaced a folder";
    } catch (const std::system_error &error) {
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix. The system's own words for the error follow it and differ between platforms.
        EXPECT_EQ(std::string(error.what()).rfind("cannot replace \"" + folder + "\"", 0), 0u)
            << error.what();
    }
    EXPECT_EQ(FileNames(folder), std::set<std::string> { "inside" });
    EXPECT_EQ(FileNames(dir.path()), std::set<std::string> { "letters.edt" });
}

TEST(FileNames, InAnotherCaseNameTheFileOnDiskWhereTheSystemIgnoresCase)
{
    // Windows users type itemdesc.edt for the game's ITEMDESC.EDT.
    TempDir dir;
    dir.write("ITEMDESC.EDT", "old");
    const std::string typed = dir.file("itemdesc.edt");
    if (!FileExists(typed))
        GTEST_SKIP() << "this file system tells names apart by case";
    EXPECT_EQ(ReadFileBytes(typed), "old");
    ReplaceFile(typed, "new", InspectPath(typed).Protection);
    EXPECT_EQ(ReadFileBytes(dir.file("ITEMDESC.EDT")), "new");
    // A count of 1 shows that the typed name did not become a second file beside the first.
    EXPECT_EQ(FileNames(dir.path()).size(), 1u);
}

TEST(ProgramDir, IsTheDirectoryOfTheRunningProgramWhateverTheCurrentDirectory)
{
    const std::filesystem::path expected = std::filesystem::canonical(QUORVANE_TEST_PROGRAM_DIR);
    EXPECT_EQ(ProgramDir(), expected.string());
    EXPECT_NE(ProgramDir().back(), '/');
    TempDir elsewhere;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere.path());
    EXPECT_EQ(ProgramDir(), expected.string());
    // The current directory belongs to the whole process, so later tests would inherit it. A
    // failed EXPECT does not leave the test, so this line is still reached.
    std::filesystem::current_path(previous);
}

} // namespace
