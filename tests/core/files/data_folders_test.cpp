// Where the programs find their data: the search order, the first folder that holds a file, the
// user's editable copy of an installed file, and the user's configuration folder.
#include "files/data_folders.h"

#include "files/file_access.h"
#include "support/platform_rules.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace quorvane;

namespace {

// Program, user and installed folders of their own, searched in that order.
struct ThreeFolders
{
    TempDir program, user, installed;
    DataFolders folders { { program.path(), user.path(), installed.path() }, user.path() };
};

TEST(StandardDataFolders, SearchesTheProgramsThenTheUsersThenTheInstalledFolder)
{
    if (DataInstalledBesideThePrograms())
        GTEST_SKIP() << "this build installs its data beside the programs";
    const DataFolders folders = StandardDataFolders("/opt/q/bin", "/home/u/.config/quorvane");
    EXPECT_EQ(folders.searched,
        (std::vector<std::string> {
            "/opt/q/bin", "/home/u/.config/quorvane", "/opt/q/share/quorvane" }));
    EXPECT_EQ(folders.user, "/home/u/.config/quorvane");

    const DataFolders portable = StandardDataFolders("/media/stick/quorvane", "");
    EXPECT_EQ(portable.searched,
        (std::vector<std::string> { "/media/stick/quorvane", "/media/stick/share/quorvane" }));
    EXPECT_EQ(portable.user, "");
}

// An installed copy on Windows is one folder, the programs' one, read-only under Program Files:
// the user's own catalogue comes first. A portable copy, marked by its portable.ini, reads its own.
TEST(StandardDataFolders, TheInstalledFolderIsTheProgramsWhereTheDataAreBesideThem)
{
    if (!DataInstalledBesideThePrograms())
        GTEST_SKIP() << "this build installs its data in a folder of their own";
    const TempDir installed, portable;
    portable.write(kPortableMarker, "");
    const std::string user = R"(C:\Users\u\AppData\Roaming\quorvane)";
    EXPECT_EQ(StandardDataFolders(installed.path(), user).searched,
        (std::vector<std::string> { user, installed.path() }));
    EXPECT_EQ(StandardDataFolders(installed.path(), "").searched,
        std::vector<std::string> { installed.path() });
    EXPECT_EQ(StandardDataFolders(portable.path(), user).searched,
        (std::vector<std::string> { portable.path(), user }));
}

TEST(FindDataFile, GivesTheFirstFolderThatHoldsTheFileAsAFile)
{
    ThreeFolders f;
    EXPECT_EQ(FindDataFile(f.folders, "readme.txt"), "");
    f.installed.write("readme.txt", "installed");
    EXPECT_EQ(FindDataFile(f.folders, "readme.txt"), f.installed.file("readme.txt"));
    // A folder of that name is no file: the search goes on past it.
    std::filesystem::create_directory(f.user.file("readme.txt"));
    EXPECT_EQ(FindDataFile(f.folders, "readme.txt"), f.installed.file("readme.txt"));
    f.program.write("readme.txt", "beside");
    EXPECT_EQ(FindDataFile(f.folders, "readme.txt"), f.program.file("readme.txt"));
    EXPECT_EQ(DataFilePaths(f.folders, "readme.txt"),
        (std::vector<std::string> { f.program.file("readme.txt"), f.user.file("readme.txt"),
            f.installed.file("readme.txt") }));
}

TEST(EditableDataFile, TheProgramsOrTheUsersCopyIsEditedWhereItIs)
{
    ThreeFolders f;
    f.installed.write("types.ini", "installed");
    f.user.write("types.ini", "user");
    EXPECT_EQ(EditableDataFile(f.folders, "types.ini"), f.user.file("types.ini"));
    f.program.write("types.ini", "beside");
    EXPECT_EQ(EditableDataFile(f.folders, "types.ini"), f.program.file("types.ini"));
    EXPECT_EQ(ReadWholeFile(f.user.file("types.ini")), "user");
    EXPECT_EQ(EditableDataFile(f.folders, "absent.ini"), "");
}

TEST(EditableDataFile, TheInstalledOneIsCopiedToTheUsersFolderWhichTheNextSearchFinds)
{
    ThreeFolders f;
    const std::string installed = f.installed.write("types.ini", "[t]\r\nname=Installed\r\n");
    f.folders.user = f.user.file("config/quorvane");
    f.folders.searched[1] = f.folders.user;
    const std::string copy = NativePath(f.user.file("config/quorvane/types.ini"));
    EXPECT_EQ(EditableDataFile(f.folders, "types.ini"), copy);
    EXPECT_EQ(ReadWholeFile(copy), "[t]\r\nname=Installed\r\n");
    EXPECT_EQ(ReadWholeFile(installed), "[t]\r\nname=Installed\r\n");
    EXPECT_EQ(FindDataFile(f.folders, "types.ini"), copy);
    EXPECT_EQ(EditableDataFile(f.folders, "types.ini"), copy);

    // Without a folder of the user's there is nowhere to copy to; the installed one is all there
    // is.
    const DataFolders noUser { { f.program.path(), f.installed.path() }, "" };
    EXPECT_EQ(EditableDataFile(noUser, "types.ini"), installed);
}

// A Cyrillic user name and a German folder, which no single ANSI code page holds together.
TEST(EditableDataFile, FoldersNamedOutsideTheAnsiCodePageAreSearchedAndCopiedTo)
{
    ThreeFolders f;
    f.installed.write("types.ini", "installed");
    f.folders.user = f.user.file("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD/\xC3\x9C"
                                 "bersetzung");
    f.folders.searched[1] = f.folders.user;
    const std::string copy = NativePath(f.folders.user + "/types.ini");
    EXPECT_EQ(EditableDataFile(f.folders, "types.ini"), copy);
    EXPECT_EQ(ReadWholeFile(copy), "installed");
    EXPECT_EQ(FindDataFile(f.folders, "types.ini"), copy);
}

TEST(EditableDataFile, ACopyThatCannotBeMadeIsAFailureWithTheReason)
{
    ThreeFolders f;
    f.installed.write("types.ini", "installed");
    // The user's folder would have to be made inside a file.
    f.folders.user = f.user.write("blocker", "") + "/quorvane";
    f.folders.searched[1] = f.folders.user;
    EXPECT_THROW(EditableDataFile(f.folders, "types.ini"), std::runtime_error);
}

TEST(UserConfigDir, FollowsTheBaseDirectoryRules)
{
    if (kWindowsRules)
        GTEST_SKIP() << "Windows keeps the settings of programs in %APPDATA%";
    struct Case
    {
        const char *configHome;
        const char *home;
        const char *expected;
    };
    const Case cases[] = {
        { "/x/config", "/home/u", "/x/config/quorvane" },
        { nullptr, "/home/u", "/home/u/.config/quorvane" },
        { "", "/home/u", "/home/u/.config/quorvane" },
        { "relative/config", "/home/u", "/home/u/.config/quorvane" },
        { nullptr, nullptr, "" },
    };
    for (const Case &c : cases) {
        const ScopedEnvironment configHome("XDG_CONFIG_HOME", c.configHome);
        const ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(UserConfigDir(), c.expected)
            << (c.configHome ? c.configHome : "(unset)") << ", " << (c.home ? c.home : "(unset)");
    }
}

// The roaming application data, as Windows programs keep their settings; without it, none.
TEST(UserConfigDir, IsInTheApplicationDataOnWindows)
{
    if (!kWindowsRules)
        GTEST_SKIP() << "POSIX systems follow the base directory rules";
    const std::pair<const char *, const char *> cases[] = {
        { R"(C:\Users\u\AppData\Roaming)", R"(C:\Users\u\AppData\Roaming\quorvane)" },
        { nullptr, "" },
    };
    for (const auto &[appData, expected] : cases) {
        const ScopedEnvironment variable("APPDATA", appData);
        EXPECT_EQ(UserConfigDir(), expected) << (appData ? appData : "(unset)");
    }
}

} // namespace
