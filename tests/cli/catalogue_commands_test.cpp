// SPDX-License-Identifier: GPL-3.0-or-later
// `types` and `identify`: the catalogue as the tool reports it, and the tool's statuses.
#include "build_info.h"
#include "files/data_folders.h"
#include "support/platform_rules.h"
#include "support/run_tool.h"
#include "support/scoped_environment.h"
#include "support/system_faults.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

// A catalogue with the odd cases of the format; CRLF line ends, Windows-1252 bytes.
const std::string kOddCatalogue = "version=0.9\r\n"
                                  "name=Before any section\r\n"
                                  "[Letters]\r\n"
                                  "NAME=Caf\xE9 \x80\r\n"
                                  "name =ignored\r\n"
                                  "filename=letter[num2],[sector]\r\n"
                                  "records=3\r\n"
                                  "recordnames=a,b\r\n"
                                  "recordnames=c\r\n"
                                  "contents=Text,80,Note\r\n"
                                  "boxheights=0\r\n"
                                  "oldformat= Yes\r\n"
                                  "notencoded=1.5\r\n"
                                  "fonts(1)=FONT12ARIAL\r\n"
                                  "; comment\r\n"
                                  "[Empty]\r\n"
                                  "version=1.1\r\n";

// The fixed name types.ini matters to the tests that run a copied tool without --catalogue: they
// ignore the returned path and rely on the tool finding a file of that name in its own folder. The
// other callers pass the path on to --catalogue.
std::string WriteCatalogue(const TempDir &dir, const std::string &bytes)
{
    return dir.write("types.ini", bytes);
}

TEST(TypesCommand, ListsIndexNameRecordsAndFieldCountPerEntry)
{
    TempDir dir;
    const std::string catalogue = dir.write("odd.ini", kOddCatalogue);
    // The option stands before the command here and after it in the next test; both orders must
    // work.
    const ToolRun run = RunTool({ "--catalogue", catalogue, "types" });
    EXPECT_EQ(run.Status, 0) << run.Err;
    // The bytes E9 and 80 of the Windows-1252 name come out as UTF-8. "Text,80" makes the one
    // field counted; "Note" has no length after it and adds none. The second entry has neither
    // name nor records, so its line keeps an empty column and two zeros.
    EXPECT_EQ(run.Out, "1\tCaf\u00e9 \u20ac\t3\t1\n2\t\t0\t0\n");
    // The editor ignores such a key; the tool names it, in the file it was read from.
    EXPECT_EQ(run.Err,
        "quorvane-edt: " + catalogue + ", line 5 in [Letters]: unknown key \"name \", ignored\n");
}

TEST(TypesCommand, JsonHoldsEveryFieldExactlyAsLoaded)
{
    TempDir dir;
    const ToolRun run
        = RunTool({ "types", "--json", "--catalogue", WriteCatalogue(dir, kOddCatalogue) });
    // ASSERT stops the test here, since parse would throw on the output of a failed run.
    ASSERT_EQ(run.Status, 0) << run.Err;
    const nlohmann::json all = nlohmann::json::parse(run.Out);
    // The catalogue gives 0.9 before any section and 1.1 inside [Empty]. The later one is
    // expected, and it belongs to the whole catalogue, not to the section it stands in.
    EXPECT_EQ(all["version"], "1.1");
    // operator[] on a const json does not check its index, so the count has to be certain before
    // entries 0 and 1 are read.
    ASSERT_EQ(all["types"].size(), 2u);

    const nlohmann::json &letters = all["types"][0];
    EXPECT_EQ(letters["index"], 1);
    EXPECT_EQ(letters["section"], "[Letters]");
    EXPECT_EQ(letters["name"], "Caf\u00e9 \u20ac");
    EXPECT_EQ(letters["filename"], "letter[num2],[sector]");
    // Written as " Yes": neither the leading space nor the capital may keep it from counting as
    // true.
    EXPECT_EQ(letters["oldformat"], true);
    // 1.5 in the catalogue, so the number is rounded rather than cut to 1.
    EXPECT_EQ(letters["notencoded"], 2);
    EXPECT_EQ(letters["records"], 3);

    // The list has slots 0 to 1000 whatever the number of records. The two lines "a,b" and "c"
    // give "ac" for each of the entry's 3 records, in slots 1 to 3, and "b" appears nowhere.
    // Comparing whole vectors also proves that slots 4 to 1000 stay empty.
    std::vector<std::string> names(1001);
    names[0] = "1";
    names[1] = names[2] = names[3] = "ac";
    EXPECT_EQ(letters["recordnames"].get<std::vector<std::string>>(), names);
    // The listed items start at slot 1, and slot 0 holds a value that is not among them. All three
    // items are kept here, "Note" too, though the listing counts one field.
    std::vector<std::string> contents(21);
    contents[0] = "1.5";
    contents[1] = "Text";
    contents[2] = "80";
    contents[3] = "Note";
    EXPECT_EQ(letters["contents"].get<std::vector<std::string>>(), contents);
    std::vector<std::string> heights(21);
    heights[0] = "1";
    heights[1] = "0";
    EXPECT_EQ(letters["boxheights"].get<std::vector<std::string>>(), heights);
    // The catalogue has no singleline key, so the flag in slot 1 is derived: field 1 is the one
    // whose box height is 0.
    std::vector<int> singleline(11);
    singleline[1] = 1;
    EXPECT_EQ(letters["singleline"].get<std::vector<int>>(), singleline);
    // "fonts(1)" names a single record, which is reported as a range with equal ends, [1, 1]. The
    // font's name comes back in lower case.
    EXPECT_EQ(letters["layout"],
        nlohmann::json::parse(
            R"([{"key": "fonts", "records": [[1, 1]], "entries": ["font12arial"]}])"));

    const nlohmann::json &empty = all["types"][1];
    EXPECT_EQ(empty["index"], 2);
    EXPECT_EQ(empty["section"], "[Empty]");
    EXPECT_EQ(empty["name"], "");
    EXPECT_EQ(empty["oldformat"], false);
    // Without any recordnames line slot 0 is empty as well, unlike in [Letters].
    EXPECT_EQ(empty["recordnames"].get<std::vector<std::string>>(), std::vector<std::string>(1001));
}

// One blank line is enough for a valid catalogue with no entries. A file of zero bytes is refused
// instead, as AMissingOrBrokenCatalogueEndsWithTheStartUpMessageAndItsPath expects.
TEST(TypesCommand, ACatalogueWithoutSectionsListsNothing)
{
    TempDir dir;
    const std::string path = WriteCatalogue(dir, "\r\n");
    const ToolRun text = RunTool({ "--catalogue", path, "types" });
    EXPECT_EQ(text.Status, 0);
    EXPECT_EQ(text.Out, "");
    const ToolRun json = RunTool({ "--catalogue", path, "types", "--json" });
    EXPECT_EQ(json.Status, 0);
    // json::array() is spelt out because empty braces would make a null, and the tool has to write
    // an empty list.
    EXPECT_EQ(nlohmann::json::parse(json.Out),
        nlohmann::json({ { "version", "" }, { "types", nlohmann::json::array() } }));
}

// A title that selects nothing, or more than one entry, is an answer and not a failure: it prints
// 0 with status 0, so a script has to read the output and not the status.
TEST(IdentifyCommand, PrintsTheChosenEntryOrZeroAndSucceedsEitherWay)
{
    TempDir dir;
    // H8.EDT fits [sector] in section b and the plain h8 in section c, so neither entry may be
    // chosen. B13.EDT fits [sector] alone and gives entry 2.
    const std::string path = WriteCatalogue(dir,
        "[a]\r\nname=Items\r\nfilename=items,\xE4x\r\n[b]\r\nname=Hints\r\nfilename=[sector]\r\n"
        "[c]\r\nname=Both\r\nfilename=h8,[fuckyou]\r\n");
    // Each title is run on its own and shown when a check fails. The first two differ in case from
    // their patterns, the second in a letter outside ASCII.
    const struct
    {
        const char *Title;
        const char *Out;
    } cases[] = {
        { "ITEMS.EDT", "1\tItems\n" },
        { "\u00c4X.edt", "1\tItems\n" }, // UTF-8 on the command line, Windows-1252 in the catalogue
        { "B13.EDT", "2\tHints\n" },
        { "H8.EDT", "0\n" }, // a sector code and a plain pattern both match
        { "OTHER.EDT", "0\n" },
        { "EDT", "0\n" },
    };
    for (const auto &c : cases) {
        const ToolRun run = RunTool({ "--catalogue", path, "identify", c.Title });
        EXPECT_EQ(run.Status, 0) << c.Title;
        EXPECT_EQ(run.Out, c.Out) << c.Title;
    }
}

// X.EDT is matched by the plain pattern x; the special pattern beside it in the same entry brings
// the extra message. That message has to stay off standard output, where a script expects just the
// entry's line.
TEST(IdentifyCommand, TheJokeAnswersOnStandardError)
{
    TempDir dir;
    const std::string path = WriteCatalogue(dir, "[c]\r\nname=Joke\r\nfilename=[fuckyou],x\r\n");
    const ToolRun run = RunTool({ "--catalogue", path, "identify", "X.EDT" });
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "1\tJoke\n");
    EXPECT_EQ(run.Err, "quorvane-edt: egg: Fuck you, too!\n");
}

TEST(ToolCatalogue, AMissingOrBrokenCatalogueEndsWithTheStartUpMessageAndItsPath)
{
    TempDir dir;
    // Nothing is written under this name, so the tool gets a path that does not exist.
    const std::string missing = dir.file("none.ini");
    const ToolRun absent = RunTool({ "--catalogue", missing, "types" });
    EXPECT_EQ(absent.Status, 2);
    EXPECT_EQ(absent.Out, "");
    EXPECT_EQ(absent.Err,
        "quorvane-edt: " + missing
            + ": No such file or directory; --catalogue names the types.ini to use\n");

    // Zero bytes, not even a line end, which is what sets this file apart from the valid catalogue
    // without sections.
    const std::string empty = dir.write("empty.ini", "");
    const ToolRun failed = RunTool({ "--catalogue", empty, "identify", "A.EDT" });
    EXPECT_EQ(failed.Status, 2);
    EXPECT_EQ(failed.Err,
        "quorvane-edt: Error loading types.ini, quitting (" + empty + ": the file has no lines)\n");

    // The line stands before any section, yet its value is still checked and the whole load fails.
    const ToolRun range
        = RunTool({ "--catalogue", dir.write("range.ini", "records=40000\r\n"), "types" });
    EXPECT_EQ(range.Status, 2);
    // rfind with position 0 looks at the start alone, so a result of 0 means the message begins
    // with this text. The path follows it, which is why the rest is searched for separately.
    EXPECT_EQ(range.Err.rfind("quorvane-edt: Error loading types.ini, quitting", 0), 0u);
    EXPECT_NE(
        range.Err.find(", line 1: the value of records=40000 does not fit"), std::string::npos);
}

// A portable copy of the tool in a folder of its own (marked so where an installed copy has its
// data beside the programs too) finds or misses the types.ini beside it, whatever the current
// directory; a missing one is reported with every path looked at.
TEST(ToolCatalogue, WithoutAnOptionTheCatalogueNextToTheToolIsUsed)
{
    // The user's configuration folder is pointed at an empty one for the whole test. Otherwise a
    // catalogue belonging to whoever runs the tests could be found, and the first run would not
    // fail.
    TempDir dir, config;
    const ScopedEnvironment configHome(ConfigHomeVariable(), config.path().c_str());
    const std::string tool = dir.file("quorvane-edt");
    std::filesystem::copy_file(ToolPath(), tool);
    dir.write(kPortableMarker, "");
    const ToolRun missing = RunProgram(tool, { "types" });
    EXPECT_EQ(missing.Status, 2);
    // The order is part of the message: beside the tool first, then the user's folder, then the
    // shared data folder. For a tool in /tmp/x the last is /tmp/share/quorvane/types.ini; a build
    // that keeps its data beside the programs does not look there.
    std::string lookedAt
        = dir.file("types.ini") + ", " + NativePath(config.file("quorvane/types.ini"));
    if (!DataInstalledBesideThePrograms())
        lookedAt += ", "
            + (std::filesystem::path(dir.path()).parent_path() / "share/quorvane/types.ini")
                  .string();
    EXPECT_EQ(missing.Err,
        "quorvane-edt: No types.ini in current directory. Look in readme.txt how to create one. ("
            + lookedAt + ")\n");

    // The same copy is run again with nothing changed but this file, so the file alone explains
    // the different result.
    WriteCatalogue(dir, "[t]\r\nname=Beside\r\nrecords=2\r\n");
    const ToolRun found = RunProgram(tool, { "types" });
    EXPECT_EQ(found.Status, 0) << found.Err;
    EXPECT_EQ(found.Out, "1\tBeside\t2\t0\n");
}

// The user's own catalogue serves when none is next to the tool; one next to a portable tool still
// wins, so a portable copy behaves the same on every machine. Where an installed copy keeps its
// read-only data beside the programs, the user's comes first there.
TEST(ToolCatalogue, TheUsersCatalogueComesAfterTheOneNextToTheTool)
{
    // The two catalogues differ in name and record count, so each line of output shows which file
    // was read. The three runs depend on their order: the user's file alone, then both with the
    // marker, then both without it.
    TempDir dir, config;
    const ScopedEnvironment configHome(ConfigHomeVariable(), config.path().c_str());
    const std::string tool = dir.file("quorvane-edt");
    std::filesystem::copy_file(ToolPath(), tool);
    // The path is kept because the marker is removed before the last run.
    const std::string marker = dir.write(kPortableMarker, "");
    std::filesystem::create_directory(config.file("quorvane"));
    config.write("quorvane/types.ini", "[t]\r\nname=Users\r\nrecords=3\r\n");
    const ToolRun users = RunProgram(tool, { "types" });
    EXPECT_EQ(users.Status, 0) << users.Err;
    EXPECT_EQ(users.Out, "1\tUsers\t3\t0\n");

    WriteCatalogue(dir, "[t]\r\nname=Beside\r\nrecords=2\r\n");
    EXPECT_EQ(RunProgram(tool, { "types" }).Out, "1\tBeside\t2\t0\n");

    // Without the marker the copy counts as an installed one, and which catalogue wins then
    // depends on how the build lays out its data.
    std::filesystem::remove(marker);
    EXPECT_EQ(RunProgram(tool, { "types" }).Out,
        DataInstalledBesideThePrograms() ? "1\tUsers\t3\t0\n" : "1\tBeside\t2\t0\n");
}

TEST(ToolUsage, UsageErrorsExitWithTwoAndAShortUsage)
{
    // The test creates none of the files named here, so the usage error has to come from the
    // arguments alone, before any input is opened. The cases cover absent and surplus operands,
    // unknown options and values, an option without its value, and options a command does not
    // take.
    const std::vector<std::vector<std::string>> cases = {
        {},
        { "frobnicate" },
        { "identify" },
        { "identify", "A.EDT", "B.EDT" },
        { "types", "--yaml" },
        { "--catalogue" },
        { "export" },
        { "export", "a.edt", "--format", "yaml" },
        { "import", "a.json", "-o", "a.edt", "--lossless" },
        { "import", "a.json", "--type", "1" },
        { "import", "a.json", "--type", "1", "-o", "a.edt", "--line-breaks", "drop" },
        { "import", "a.json", "--type", "1", "-o", "a.edt", "--format", "text" },
        { "check" },
        { "diff", "a.edt" },
        { "diff", "a.edt", "b.edt", "--format", "csv" },
    };
    for (const auto &arguments : cases) {
        const ToolRun run = RunTool(arguments);
        // The empty case has no arguments[0], so it needs a label of its own.
        const std::string shown = arguments.empty() ? "(none)" : arguments[0];
        EXPECT_EQ(run.Status, 2) << shown;
        EXPECT_EQ(run.Out, "") << shown;
        EXPECT_NE(run.Err.find("Usage: quorvane-edt"), std::string::npos) << shown;
        EXPECT_EQ(run.Err.rfind("quorvane-edt: ", 0), 0u) << run.Err;
        // A command's error shows that command's own usage.
        if (!arguments.empty() && arguments[0] != "frobnicate" && arguments[0] != "--catalogue") {
            // The space after the command's name makes sure the whole word is matched. The cases
            // left out have no valid command whose usage could be shown.
            EXPECT_NE(run.Err.find("Usage: quorvane-edt " + arguments[0] + " "), std::string::npos)
                << run.Err;
        }
    }
    // help COMMAND is COMMAND --help.
    EXPECT_EQ(RunTool({ "help", "import" }).Out, RunTool({ "import", "--help" }).Out);
    EXPECT_EQ(RunTool({ "help" }).Out, RunTool({ "--help" }).Out);
    // A misspelt command has to be named in the error rather than answered with the general help.
    const ToolRun unknown = RunTool({ "help", "imprt" });
    EXPECT_EQ(unknown.Status, 2);
    EXPECT_NE(unknown.Err.find("unknown command 'imprt'"), std::string::npos) << unknown.Err;
}

// Output lost on a full disk must not pass for success, whichever command wrote it.
TEST(ToolOutput, AStandardOutputThatCannotBeWrittenFailsTheCommand)
{
    // FullDevice is empty where the system has no such device, and the test is then skipped rather
    // than failed.
    if (FullDevice().empty())
        GTEST_SKIP() << "needs a device that is always full, and a POSIX shell";
    TempDir dir;
    const std::string catalogue
        = WriteCatalogue(dir, "[t]\r\nname=Tiny\r\nfilename=tiny\r\nrecords=1\r\ncontents=T,2\r\n");
    // The length is passed because the text would otherwise end at its first zero byte. One record
    // with one field of 2 two-byte cells makes 4 bytes.
    const std::string edt = dir.write("tiny.edt", std::string("I\0\0\0", 4));
    // Another text and one byte beyond the layout, so that both check --strict and diff have
    // something to write. Their usual status would then be 1; the failed write has to turn it into
    // 2.
    const std::string other = dir.write("other.edt", std::string("J\0\0\0x", 5));
    const std::vector<std::vector<std::string>> cases = {
        { "types" },
        { "types", "--json" },
        { "identify", "TINY.EDT" },
        { "export", edt },
        { "export", edt, "--format", "csv" },
        { "export", edt, "--format", "text" },
        { "check", other, "--type", "1", "--strict" },
        { "diff", edt, other, "--type", "1" },
    };
    for (const auto &arguments : cases) {
        // The shell takes "sh" as its own name, $0, and "$@" passes the rest on word for word,
        // spaces included. exec replaces the shell, so the status is the tool's. Standard error is
        // not redirected and can still be read.
        std::vector<std::string> words { "-c", "exec \"$@\" > " + FullDevice(), "sh", ToolPath(),
            "--catalogue", catalogue };
        words.insert(words.end(), arguments.begin(), arguments.end());
        const ToolRun run = RunProgram("/bin/sh", words);
        EXPECT_EQ(run.Status, 2) << arguments[0];
        EXPECT_EQ(
            run.Err, "quorvane-edt: cannot write to standard output: No space left on device\n")
            << arguments[0];
    }
}

TEST(ToolUsage, HelpAndVersionSucceed)
{
    // A new command has to be added to this list by hand to have its help checked.
    for (const char *command :
        { "types", "identify", "export", "import", "check", "diff", "stats" }) {
        const ToolRun run = RunTool({ command, "--help" });
        EXPECT_EQ(run.Status, 0) << command;
        EXPECT_NE(run.Out.find(std::string("Usage: quorvane-edt ") + command), std::string::npos)
            << command;
        // No word of CLI11's own: its value types and its maps of choices.
        for (const char *internal : { " TEXT", "BOOLEAN", " INT", "->" })
            EXPECT_EQ(run.Out.find(internal), std::string::npos) << command << ":\n" << run.Out;
    }
    const ToolRun help = RunTool({ "--help" });
    EXPECT_EQ(help.Status, 0);
    EXPECT_NE(help.Out.find("Usage:"), std::string::npos);
    const ToolRun version = RunTool({ "--version" });
    EXPECT_EQ(version.Status, 0);
    // The literals are joined by the compiler, so QUORVANE_VERSION has to be a string literal
    // itself.
    EXPECT_EQ(version.Out, "quorvane-edt " QUORVANE_VERSION "\n");
    // Help is printed without running a command, so its failed write is checked apart from the
    // commands above. The tool's path stands inside single quotes in the script and must not
    // contain one.
    if (std::filesystem::exists("/dev/full")) {
        const ToolRun full
            = RunProgram("/bin/sh", { "-c", "'" + ToolPath() + "' --help > /dev/full" });
        EXPECT_EQ(full.Status, 2);
        EXPECT_EQ(
            full.Err, "quorvane-edt: cannot write to standard output: No space left on device\n");
    }
    // A missing input is named as such before anything about its type.
    const ToolRun missing = RunTool({ "export", "nosuch.edt" });
    EXPECT_EQ(missing.Status, 2);
    EXPECT_EQ(missing.Err, "quorvane-edt: nosuch.edt: No such file or directory\n");
}

} // namespace
