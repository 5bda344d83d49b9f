// SPDX-License-Identifier: GPL-3.0-or-later
// The character sets on the command line: --charset on every command, the set each format records
// and imports by, and the small files of every language version through every format and back.
#include "edt_fixture.h"

#include "support/language_fixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace quorvane {

namespace {

// The test catalogue and a third type of the fixtures' layout, of the Russian set.
class Charsets : public ToolTest
{
protected:
    Charsets()
    {
        Write("types.ini",
            std::string(kToolCatalogue)
                + "[Language]\r\nname=Language\r\nfilename=lang\r\nrecords=2\r\n"
                  "contents=Text,40,Note,10\r\ncharset=russian\r\n");
    }

    static constexpr const char *kLanguage = "3";
};

TEST_F(Charsets, TypesListEachTypesSet)
{
    const ToolRun run = Run({ "types", "--json" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    const nlohmann::json types = nlohmann::json::parse(run.Out)["types"];
    EXPECT_EQ(types[0]["charset"], "western");
    EXPECT_EQ(types[2]["charset"], "russian");
    const ToolRun given = Run({ "types", "--json", "--charset", "polish" });
    EXPECT_EQ(nlohmann::json::parse(given.Out)["types"][2]["charset"], "polish");
    const ToolRun unknown = Run({ "--charset", "cp1251", "types" });
    EXPECT_EQ(unknown.Status, 2);
    EXPECT_NE(unknown.Err.find("--charset"), std::string::npos) << unknown.Err;
}

// Each fixture exported in its set and imported again, with the file as --base where its cells
// are odd, gives the file's bytes; the set recorded in the export is the one imported by.
TEST_F(Charsets, EveryLanguageThroughEveryFormatAndBack)
{
    std::vector<std::string> formats = { "json", "csv" };
    for (const char *format : { "po", "xliff" })
        if (MissingFormat(format).empty())
            formats.push_back(format);
    for (const LanguageFixture &fixture : LanguageFixtures()) {
        const std::string edt = Write(fixture.Name + ".edt", fixture.Bytes);
        const std::string charset(CharsetName(fixture.Charset));
        for (const std::string &format : formats) {
            SCOPED_TRACE(fixture.Name + " as " + format);
            const std::string exported = Path("export." + format);
            const ToolRun out = Run({ "export", edt, "--type", kLanguage, "--charset", charset,
                "--format", format, "-o", exported });
            ASSERT_EQ(out.Status, 0) << out.Err;
            EXPECT_NE(Read("export." + format).find(fixture.Text.substr(0, 6)), std::string::npos);
            std::vector<std::string> import
                = { "import", exported, "--type", kLanguage, "-o", Path("back.edt") };
            // CSV records no set.
            if (format == "csv")
                import.insert(import.end(), { "--charset", charset });
            if (fixture.OddCells)
                import.insert(import.end(), { "--base", edt });
            const ToolRun back = Run(import);
            ASSERT_EQ(back.Status, 0) << back.Err;
            EXPECT_EQ(Read("back.edt"), fixture.Bytes);
        }
    }
}

TEST_F(Charsets, TheRecordedSetAndTheOneGiven)
{
    const LanguageFixture russian = LanguageFixtures().front();
    const std::string edt = Write("lang.edt", russian.Bytes);
    // The type's set by default, as the file's name selects it.
    const nlohmann::json json = nlohmann::json::parse(Run({ "export", edt }).Out);
    EXPECT_EQ(json["charset"], "russian");
    EXPECT_EQ(json["records"][0]["texts"][0], russian.Text);
    EXPECT_EQ(nlohmann::json::parse(Run({ "export", edt, "--charset", "western" }).Out)["charset"],
        "western");
    if (MissingFormat("po").empty()) {
        const ToolRun po = Run({ "export", edt, "--format", "po" });
        EXPECT_NE(po.Out.find("\"X-Quorvane-Charset: russian\\n\""), std::string::npos) << po.Out;
    }
    if (MissingFormat("xliff").empty()) {
        const ToolRun xliff = Run({ "export", edt, "--format", "xliff" });
        EXPECT_NE(xliff.Out.find("<note from=\"charset\">russian</note>"), std::string::npos)
            << xliff.Out;
    }
    // The texts of another set's export: imported in that set, whatever the type says.
    const std::string western = Write("western.json",
        R"({"charset": "western", "records": [{"number": 1, "texts": ["\u00c0\u00ff", ""]}]})");
    ASSERT_EQ(Run({ "import", western, "--type", kLanguage, "-o", Path("w.edt") }).Status, 0);
    const ToolRun shown = Run({ "export", Path("w.edt"), "--type", kLanguage, "--format", "text" });
    EXPECT_NE(shown.Out.find("Text: \u0410\u044F\n"), std::string::npos) << shown.Out;
    // Every character of the 16-bit range is in every set; only what lies beyond is refused.
    const std::string emoji
        = Write("emoji.json", R"({"records": [{"number": 1, "texts": ["\ud83d\ude00", ""]}]})");
    const ToolRun refused = Run({ "import", emoji, "--type", kLanguage, "-o", Path("e.edt") });
    EXPECT_EQ(refused.Status, 1);
    EXPECT_NE(refused.Err.find("the character U+1F600 cannot be stored in the game's texts"),
        std::string::npos)
        << refused.Err;
}

TEST_F(Charsets, CheckNamesTheSetTheTextsLookLike)
{
    // "Ая да Привет" is too few letters for a guess in any set.
    const std::string russian = Write("russian.edt", LanguageFixtures().front().Bytes);
    EXPECT_EQ(Run({ "check", russian, "--type", kLanguage }).Out, "");
    EXPECT_EQ(Run({ "check", russian, "--type", kLanguage, "--charset", "western" }).Out, "");
    const std::string chinese = Write("chinese.edt", LanguageFixtures()[3].Bytes);
    const ToolRun run = Run({ "check", chinese, "--type", kLanguage });
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out,
        chinese
            + ": its texts look like the Unicode character set rather than the Russian one; give "
              "--charset unicode\n");
    EXPECT_EQ(Run({ "check", chinese, "--type", kLanguage, "--charset", "unicode" }).Out, "");
}

} // namespace

} // namespace quorvane
