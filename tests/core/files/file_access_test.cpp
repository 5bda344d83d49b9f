// FileExists and the program directory.
#include "files/file_access.h"

#include "support/system_faults.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace quorvane;

namespace {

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

TEST(ProgramDir, IsTheDirectoryOfTheRunningProgramWhateverTheCurrentDirectory)
{
    const std::filesystem::path expected = std::filesystem::canonical(QUORVANE_TEST_PROGRAM_DIR);
    EXPECT_EQ(ProgramDir(), expected.string());
    EXPECT_NE(ProgramDir().back(), '/');
    TempDir elsewhere;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere.path());
    EXPECT_EQ(ProgramDir(), expected.string());
    std::filesystem::current_path(previous);
}

} // namespace
