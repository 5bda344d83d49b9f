// SPDX-License-Identifier: GPL-3.0-or-later
// Paths and sources as users on Windows give them to the tool: names outside the ANSI code page,
// backslashes, a name in another case than on disk, and sources saved with CR LF line ends.
#include "edt_fixture.h"

#include "files/file_access.h"
#include "files/utf8_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace quorvane;

namespace {

namespace fs = std::filesystem;

class UserPaths : public ToolTest
{
};

// "Übersetzung/Письма.edt": a German folder and a Cyrillic name, which no single ANSI code page
// holds together.
TEST_F(UserPaths, NamesOutsideTheAnsiCodePageExportImportAndAppearInMessages)
{
    const std::string folder = Path("\xC3\x9C"
                                    "bersetzung");
    fs::create_directory(Utf8Path(folder));
    const std::string edt = Write("\xC3\x9C"
                                  "bersetzung/\xD0\x9F\xD0\xB8\xD1\x81\xD1\x8C\xD0\xBC\xD0\xB0.edt",
        LettersFile());
    const std::string exported = folder + "/export.json";
    const ToolRun exportRun = Run({ "export", edt, "--type", "1", "-o", exported });
    ASSERT_EQ(exportRun.Status, 0) << exportRun.Err;
    const std::string back = folder + "/\xD0\x9D\xD0\xB0\xD0\xB7\xD0\xB0\xD0\xB4.edt";
    // Control codes read back as ÿ, which saving writes as a space again.
    const ToolRun importRun = Run({ "import", exported, "--type", "1", "--lossy", "-o", back });
    ASSERT_EQ(importRun.Status, 0) << importRun.Err;
    EXPECT_EQ(ReadWholeFile(back), EveryFieldEdited(LettersFile(), kLetters));

    const std::string missing = folder + "/\xD0\x9D\xD0\xB5\xD1\x82.edt";
    const ToolRun missingRun = Run({ "export", missing, "--type", "1" });
    EXPECT_EQ(missingRun.Status, 2);
    // The message names the path as it was given, UTF-8 whatever the system.
    EXPECT_EQ(missingRun.Err, "quorvane-edt: " + missing + ": No such file or directory\n");
}

TEST_F(UserPaths, BackslashesSeparateFoldersWhereTheSystemSaysSo)
{
    if (!Utf8Path("folder\\name").has_parent_path())
        GTEST_SKIP() << "a backslash is part of a name on this system";
    fs::create_directory(Utf8Path(Path("sub")));
    const std::string edt = Write("sub/letters.edt", LettersFile());
    std::string backslashed = edt;
    for (char &c : backslashed)
        c = c == '/' ? '\\' : c;
    const std::string out = Path("sub") + "\\out.edt";
    const ToolRun json = Run({ "export", backslashed });
    ASSERT_EQ(json.Status, 0) << json.Err;
    // Control codes read back as ÿ, which saving writes as a space again.
    const ToolRun import = Run({ "import", "-", "--type", "1", "--lossy", "-o", out }, json.Out);
    ASSERT_EQ(import.Status, 0) << import.Err;
    EXPECT_EQ(ReadWholeFile(Path("sub/out.edt")), EveryFieldEdited(LettersFile(), kLetters));
}

TEST_F(UserPaths, ANameInAnotherCaseOpensTheFileOnDiskWhereTheSystemIgnoresCase)
{
    // The game ships LETTER07.EDT; a user types letter07.edt, and the name still selects the type.
    Write("LETTER07.EDT", LettersFile());
    const std::string typed = Path("letter07.edt");
    if (!FileExists(typed))
        GTEST_SKIP() << "this file system tells names apart by case";
    const ToolRun run = Run({ "export", typed, "--format", "text" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out.substr(0, 16), "Type 1: Letters\n");
}

TEST_F(UserPaths, SourcesWithCrLfLineEndsImportAsWithLf)
{
    const std::string edt = Write("letters.edt", LettersFile());
    for (const char *format : { "json", "csv" }) {
        SCOPED_TRACE(format);
        const ToolRun exported = Run({ "export", edt, "--format", format });
        ASSERT_EQ(exported.Status, 0) << exported.Err;
        // CSV rows already end with CR LF; JSON gets them as a Windows editor would save it.
        std::string crlf;
        for (const char c : exported.Out)
            crlf += c == '\n' && (crlf.empty() || crlf.back() != '\r') ? std::string("\r\n")
                                                                       : std::string(1, c);
        const std::string source = Write(std::string("source.") + format, crlf);
        const ToolRun import
            = Run({ "import", source, "--type", "1", "--lossy", "-o", Path("back.edt") });
        ASSERT_EQ(import.Status, 0) << import.Err;
        EXPECT_EQ(Read("back.edt"), EveryFieldEdited(LettersFile(), kLetters));
    }
}

} // namespace
