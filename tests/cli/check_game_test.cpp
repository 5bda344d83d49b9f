// SPDX-License-Identifier: GPL-3.0-or-later
// `check --game` and `stats --game`: the texts that do not fit their boxes in the game's fonts, as
// text and JSON, with the statuses; a game folder of our own.
#include "support/edt_builder.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"
#include "support/test_game_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace quorvane;

namespace {

// Titles in one line of 20 px, bodies in lines of 40 px, one of them; FONT10ARIAL's letters are 5
// px wide and a space 3.
const char *const kCatalogue = "[Letters]\r\n"
                               "name=Letters\r\n"
                               "filename=letters\r\n"
                               "records=3\r\n"
                               "recordnames=&{1}\r\n"
                               "contents=Title,8,Body,20\r\n"
                               "boxheights=0,60\r\n"
                               "fonts=FONT10ARIAL\r\n"
                               "boxwidths=20,40\r\n"
                               "wraps=single,plain\r\n"
                               "limits=,1 line\r\n";

// Each test gets a fresh folder with the catalogue and the game's fonts. The letters file is left
// to the tests, since some need texts that overflow and some need texts that fit.
class CheckGameTest : public ::testing::Test
{
protected:
    CheckGameTest()
        : m_catalogue(m_dir.write("types.ini", kCatalogue))
        , m_game(WriteGameFolder(m_dir, TestGameFonts()))
    {
    }

    // Letters whose record 2 has a title and a body too wide for their boxes.
    std::string WriteLetters(bool overflowing)
    {
        // At 5 px a letter and 3 a space, "aaaa" is 20 px and just fits the title's box, while
        // "aaaaa" is 25. The body "aaaa aaaa" takes 20 + 3 + 20 = 43 px, over the 40 of a line,
        // and so wraps to a second line where one is allowed. Each call writes to the same name,
        // so a test has to finish with one version before it asks for the other.
        EdtBuilder file(false);
        file.Field("aaa", 8).Field("aaaa", 20);
        file.Field(overflowing ? "aaaaa" : "aaaa", 8).Field(overflowing ? "aaaa aaaa" : "aa", 20);
        file.Field("", 8).Field("", 20);
        return m_dir.write("letters.edt", file.bytes());
    }

    ToolRun Run(std::vector<std::string> arguments) const
    {
        // The arguments are taken by value, so the insertion changes this copy and not the
        // caller's list.
        arguments.insert(arguments.begin(), { "--catalogue", m_catalogue });
        return RunTool(arguments);
    }

    // m_dir has to be declared first: members are initialised in this order, and the other two are
    // written into its folder.
    TempDir m_dir;
    std::string m_catalogue;
    std::string m_game;
};

TEST_F(CheckGameTest, NamesEveryTextThatDoesNotFitWithRecordFieldAndReason)
{
    const std::string letters = WriteLetters(true);
    const ToolRun run = Run({ "check", letters, "--game", m_game });
    EXPECT_EQ(run.Status, 1) << run.Err;
    // The box that is too narrow for a single line is reported in pixels, the one that wraps in
    // lines.
    EXPECT_EQ(run.Out,
        letters
            + ": record 2 (1. aaaaa), field 1 (Title): does not fit: 25 px wide; the box "
              "holds 20\n"
            + letters
            + ": record 2 (1. aaaaa), field 2 (Body): does not fit: 2 lines; the box holds 1\n");
    EXPECT_EQ(run.Err, "");

    // Without the game folder the same file is clean.
    EXPECT_EQ(Run({ "check", letters }).Status, 0);
}

TEST_F(CheckGameTest, TextsThatFitAreCleanAndJsonListsTheOverflows)
{
    const ToolRun clean = Run({ "check", WriteLetters(false), "--game", m_game });
    EXPECT_EQ(clean.Status, 0) << clean.Err;
    EXPECT_EQ(clean.Out, "");

    const std::string letters = WriteLetters(true);
    const ToolRun run = Run({ "check", letters, "--game", m_game, "--format", "json" });
    EXPECT_EQ(run.Status, 1) << run.Err;
    // The output is an array with one object per file. The texts that do not fit are kept apart
    // from the other findings, whose list is present even when empty.
    const nlohmann::json files = nlohmann::json::parse(run.Out);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0]["file"], letters);
    EXPECT_EQ(files[0]["findings"], nlohmann::json::array());
    ASSERT_EQ(files[0]["overflows"].size(), 2u);
    EXPECT_EQ(files[0]["overflows"][1],
        nlohmann::json::parse(R"({"record": 2, "label": "1. aaaaa", "field": 2,
            "caption": "Body", "reason": "2 lines; the box holds 1"})"));
}

TEST_F(CheckGameTest, AFolderWithoutTheGamesFontsIsTrouble)
{
    // The overflowing file would give status 1 with a usable game folder, so the 2 shows that the
    // folder itself is the trouble.
    const std::string letters = WriteLetters(true);
    const ToolRun none = Run({ "check", letters, "--game", m_dir.file("nowhere") });
    EXPECT_EQ(none.Status, 2);
    EXPECT_NE(none.Err.find("is this the game's folder?"), std::string::npos) << none.Err;

    // This folder has a font, but under another name than the FONT10ARIAL the type asks for. The
    // message has to name the font that is lacking.
    TempDir other;
    const std::string fewer
        = WriteGameFolder(other, { { "FONT12ARIAL", TestGameFonts()[2].second } });
    const ToolRun missing = Run({ "check", letters, "--game", fewer });
    EXPECT_EQ(missing.Status, 2);
    EXPECT_EQ(
        missing.Err, "quorvane-edt: " + fewer + ": the game folder has no font FONT10ARIAL\n");
}

TEST_F(CheckGameTest, StatsCountTheTextsThatDoNotFit)
{
    const std::string letters = WriteLetters(true);
    const ToolRun table = Run({ "stats", letters, "--game", m_game });
    // Counting is no judgement: the same file that makes check return 1 leaves stats at 0.
    EXPECT_EQ(table.Status, 0) << table.Err;
    EXPECT_NE(table.Out.find("too wide"), std::string::npos) << table.Out;
    // The spaces pin the count as a right-aligned column directly before the file's name.
    EXPECT_NE(table.Out.find("         2  " + letters), std::string::npos) << table.Out;

    const ToolRun json = Run({ "stats", letters, "--game", m_game, "--json" });
    EXPECT_EQ(nlohmann::json::parse(json.Out)[0]["not_fitting"], 2);
    const ToolRun without = Run({ "stats", letters, "--json" });
    // Without --game nothing was measured, so the key is left out; a 0 would claim that all texts
    // fit.
    EXPECT_FALSE(nlohmann::json::parse(without.Out)[0].contains("not_fitting"));
}

} // namespace
