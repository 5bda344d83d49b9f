// SPDX-License-Identifier: GPL-3.0-or-later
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
    TempDir Program, User, Installed;
    DataFolders Folders { { Program.path(), User.path(), Installed.path() }, User.path() };
};

TEST(StandardDataFolders, SearchesTheProgramsThenTheUsersThenTheInstalledFolder)
{
    if (DataInstalledBesideThePrograms())
        GTEST_SKIP() << "this build installs its data beside the programs";
    const DataFolders folders = StandardDataFolders("/opt/q/bin", "/home/u/.config/quorvane");
    EXPECT_EQ(folders.Searched,
        (std::vector<std::string> {
            "/opt/q/bin", "/home/u/.config/quorvane", "/opt/q/share/quorvane" }));
    EXPECT_EQ(folders.User, "/home/u/.config/quorvane");

    const DataFolders portable = StandardDataFolders("/media/stick/quorvane", "");
    EXPECT_EQ(portable.Searched,
        (std::vector<std::string> { "/media/stick/quorvane", "/media/stick/share/quorvane" }));
    EXPECT_EQ(portable.User, "");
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
    EXPECT_EQ(StandardDataFolders(installed.path(), user).Searched,
        (std::vector<std::string> { user, installed.path() }));
    EXPECT_EQ(StandardDataFolders(installed.path(), "").Searched,
        std::vector<std::string> { installed.path() });
    EXPECT_EQ(StandardDataFolders(portable.path(), user).Searched,
        (std::vector<std::string> { portable.path(), user }));
}

TEST(FindDataFile, GivesTheFirstFolderThatHoldsTheFileAsAFile)
{
    ThreeFolders f;
    EXPECT_EQ(FindDataFile(f.Folders, "readme.txt"), "");
    f.Installed.write("readme.txt", "installed");
    EXPECT_EQ(FindDataFile(f.Folders, "readme.txt"), f.Installed.file("readme.txt"));
    // A folder of that name is no file: the search goes on past it.
    std::filesystem::create_directory(f.User.file("readme.txt"));
    EXPECT_EQ(FindDataFile(f.Folders, "readme.txt"), f.Installed.file("readme.txt"));
    f.Program.write("readme.txt", "beside");
    EXPECT_EQ(FindDataFile(f.Folders, "readme.txt"), f.Program.file("readme.txt"));
    EXPECT_EQ(DataFilePaths(f.Folders, "readme.txt"),
        (std::vector<std::string> { f.Program.file("readme.txt"), f.User.file("readme.txt"),
            f.Installed.file("readme.txt") }));
}

TEST(EditableDataFile, TheProgramsOrTheUsersCopyIsEditedWhereItIs)
{
    ThreeFolders f;
    f.Installed.write("types.ini", "installed");
    f.User.write("types.ini", "user");
    EXPECT_EQ(EditableDataFile(f.Folders, "types.ini"), f.User.file("types.ini"));
    f.Program.write("types.ini", "beside");
    EXPECT_EQ(EditableDataFile(f.Folders, "types.ini"), f.Program.file("types.ini"));
    EXPECT_EQ(ReadWholeFile(f.User.file("types.ini")), "user");
    EXPECT_EQ(EditableDataFile(f.Folders, "absent.ini"), "");
}

TEST(EditableDataFile, TheInstalledOneIsCopiedToTheUsersFolderWhichTheNextSearchFinds)
{
    ThreeFolders f;
    const std::string installed = f.Installed.write("types.ini", "[t]\r\nname=Installed\r\n");
    f.Folders.User = f.User.file("config/quorvane");
    f.Folders.Searched[1] = f.Folders.User;
    const std::string copy = NativePath(f.User.file("config/quorvane/types.ini"));
    EXPECT_EQ(EditableDataFile(f.Folders, "types.ini"), copy);
    EXPECT_EQ(ReadWholeFile(copy), "[t]\r\nname=Installed\r\n");
    EXPECT_EQ(ReadWholeFile(installed), "[t]\r\nname=Installed\r\n");
    EXPECT_EQ(FindDataFile(f.Folders, "types.ini"), copy);
    EXPECT_EQ(EditableDataFile(f.Folders, "types.ini"), copy);

    // Without a folder of the user's there is nowhere to copy to; the installed one is all there
    // is.
    const DataFolders noUser { { f.Program.path(), f.Installed.path() }, "" };
    EXPECT_EQ(EditableDataFile(noUser, "types.ini"), installed);
}

// A Cyrillic user name and a German folder, which no single ANSI code page holds together.
TEST(EditableDataFile, FoldersNamedOutsideTheAnsiCodePageAreSearchedAndCopiedTo)
{
    ThreeFolders f;
    f.Installed.write("types.ini", "installed");
    f.Folders.User = f.User.file("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD/\xC3\x9C"
                                 "bersetzung");
    f.Folders.Searched[1] = f.Folders.User;
    const std::string copy = NativePath(f.Folders.User + "/types.ini");
    EXPECT_EQ(EditableDataFile(f.Folders, "types.ini"), copy);
    EXPECT_EQ(ReadWholeFile(copy), "installed");
    EXPECT_EQ(FindDataFile(f.Folders, "types.ini"), copy);
}

TEST(EditableDataFile, ACopyThatCannotBeMadeIsAFailureWithTheReason)
{
    ThreeFolders f;
    f.Installed.write("types.ini", "installed");
    // The user's folder would have to be made inside a file.
    f.Folders.User = f.User.write("blocker", "") + "/quorvane";
    f.Folders.Searched[1] = f.Folders.User;
    EXPECT_THROW(EditableDataFile(f.Folders, "types.ini"), std::runtime_error);
}

TEST(UserConfigDir, FollowsTheBaseDirectoryRules)
{
    if (kWindowsRules)
        GTEST_SKIP() << "Windows keeps the settings of programs in %APPDATA%";
    struct Case
    {
        const char *ConfigHome;
        const char *Home;
        const char *Expected;
    };
    const Case cases[] = {
        { "/x/config", "/home/u", "/x/config/quorvane" },
        { nullptr, "/home/u", "/home/u/.config/quorvane" },
        { "", "/home/u", "/home/u/.config/quorvane" },
        { "relative/config", "/home/u", "/home/u/.config/quorvane" },
        { nullptr, nullptr, "" },
    };
    for (const Case &c : cases) {
        const ScopedEnvironment configHome("XDG_CONFIG_HOME", c.ConfigHome);
        const ScopedEnvironment home("HOME", c.Home);
        EXPECT_EQ(UserConfigDir(), c.Expected)
            << (c.ConfigHome ? c.ConfigHome : "(unset)") << ", " << (c.Home ? c.Home : "(unset)");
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
