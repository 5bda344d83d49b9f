// SPDX-License-Identifier: GPL-3.0-or-later
// The translators' formats and stats as a translator uses them: PO and XLIFF out and back in to
// the same bytes, XLIFF 1.2 by structure, gettext's own tools over an exported PO, malformed files
// refused with their reason, and the counts of stats.
#include "edt_fixture.h"
#include "files/utf8_path.h"
#include "support/platform_rules.h"
#include "xml_tree.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace quorvane;
using namespace std::string_literals;

namespace {

constexpr const char *kFormats[] = { "po", "xliff" };

class Translation : public ToolTest
{
protected:
    // Exports edt in the format (with the original when one is given) and returns the file's
    // path.
    std::string Export(
        const std::string &edt, const std::string &format, const std::string &original = {}) const
    {
        const std::string file = Path("texts." + format);
        std::vector<std::string> arguments { "export", edt, "--format", format, "-o", file };
        if (!original.empty())
            arguments.insert(arguments.end(), { "--source", original });
        const ToolRun run = Run(arguments);
        EXPECT_EQ(run.Status, 0) << run.Err;
        return file;
    }

    // Where xmllint cannot run, the checks through the test's own XML tree stand alone.
    static void ExpectWellFormed(const std::string &file)
    {
        if (!kHostToolsRun)
            return;
        const ToolRun xmllint = RunProgram("/usr/bin/xmllint", { "--noout", file });
        EXPECT_EQ(xmllint.Status, 0) << xmllint.Err;
    }
};

// Tags at the start or end of a text or side by side, and the characters PO and XML quote, come
// back as themselves: in the texts and in the labels the contexts are made of.
TEST_F(Translation, TagsAndQuotedCharactersComeBackAsThemselves)
{
    const struct
    {
        const char *What;
        std::string Title;
        std::string Body;
    } cases[] = {
        { "a tag first", "\xB3" + ShiftedCodes("Dear"), "\xB3" + ShiftedCodes("Hi") },
        { "a tag last", ShiftedCodes("Dear") + "\xB2", ShiftedCodes("Hi,") + "\xB2" },
        { "tags side by side", "\xB2\xB3\xB4",
            ShiftedCodes("a") + "\xB2\xB2\xB4" + ShiftedCodes("b") },
        { "only a tag", "\xB4", "\xB2" },
        { "quotes", ShiftedCodes("\"a\\b'"), ShiftedCodes("<&>\"\\ ]]> x") },
        { "spaces at the ends", ShiftedCodes("  a  "), ShiftedCodes(" \x80\xE9 ") },
    };
    for (const auto &c : cases) {
        const std::string edt = Write("letters.edt", LettersWith(c.Title, c.Body));
        const std::string expected = EveryFieldEdited(Read("letters.edt"), kLetters);
        for (const std::string format : kFormats) {
            SCOPED_TRACE(std::string(c.What) + " in " + format);
            const std::string file = Export(edt, format);
            if (format == "xliff")
                ExpectWellFormed(file);
            for (const bool withBase : { false, true }) {
                std::vector<std::string> arguments { "import", file, "--type", "1", "-o",
                    Path("back.edt") };
                if (withBase)
                    arguments.insert(arguments.end(), { "--base", edt });
                const ToolRun back = Run(arguments);
                ASSERT_EQ(back.Status, 0) << back.Err;
                EXPECT_EQ(Read("back.edt"), expected);
            }
        }
    }
}

// The checks an XLIFF 1.2 schema makes of what the tool writes: one file with its original, a
// body of trans-units with unique ids, each a source and a target, the field's size as maxwidth
// in characters, needs-translation exactly where the target is the original's, and placeholders
// with a ctype only inside segments.
TEST_F(Translation, XliffIsXliff12ByStructure)
{
    const std::string english = Write("en.edt",
        LettersWith(ShiftedCodes("Dear Sir"), ShiftedCodes("Hi,") + "\xB2" + ShiftedCodes("x")));
    const std::string german = Write("letters.edt",
        LettersWith(ShiftedCodes("Lieber"), ShiftedCodes("Hi,") + "\xB2" + ShiftedCodes("x")));
    const std::string file = Export(german, "xliff", english);
    ExpectWellFormed(file);

    const std::optional<XmlElement> root = ReadXmlFile(file);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name, "xliff");
    EXPECT_EQ(root->Attribute("version"), "1.2");
    EXPECT_EQ(root->Attribute("xmlns"), "urn:oasis:names:tc:xliff:document:1.2");
    ASSERT_EQ(root->Children("file").size(), 1u);
    const XmlElement &xfile = *root->Children("file").front();
    EXPECT_EQ(xfile.Attribute("original"), "letters.edt");
    EXPECT_EQ(xfile.Attribute("datatype"), "plaintext");
    EXPECT_NE(xfile.Attribute("source-language"), "");
    ASSERT_EQ(xfile.Children("header").size(), 1u);
    const std::vector<const XmlElement *> notes
        = xfile.Children("header").front()->Children("note");
    EXPECT_EQ(std::count_if(notes.begin(), notes.end(),
                  [](const XmlElement *note) { return note->Attribute("from") == "type"; }),
        1);

    ASSERT_EQ(xfile.Children("body").size(), 1u);
    const std::vector<const XmlElement *> units
        = xfile.Children("body").front()->Children("trans-unit");
    ASSERT_EQ(units.size(), 6u);
    std::set<std::string> ids;
    std::vector<std::string> states;
    for (const XmlElement *unit : units) {
        EXPECT_TRUE(ids.insert(unit->Attribute("id")).second);
        EXPECT_EQ(unit->Attribute("size-unit"), "char");
        EXPECT_EQ(unit->Attribute("xml:space"), "preserve");
        std::vector<std::string> children;
        for (const XmlElement &child : unit->Elements)
            children.push_back(child.Name);
        ASSERT_EQ(children, (std::vector<std::string> { "source", "target", "note" }));
        states.push_back(unit->Elements[1].Attribute("state"));
    }
    EXPECT_EQ(states,
        (std::vector<std::string> { "translated", "needs-translation", "needs-translation",
            "needs-translation", "needs-translation", "needs-translation" }));
    EXPECT_EQ(units[0]->Attribute("maxwidth"), "8");
    EXPECT_EQ(units[1]->Attribute("maxwidth"), "20");
    EXPECT_EQ(units[0]->Attribute("resname"), "0 / Title");
    EXPECT_EQ(units[0]->Elements[2].Text, "0. Dear Sir");
    // Placeholders only right inside segments, and those of line breaks say so.
    size_t lineBreaks = 0;
    const std::function<void(const XmlElement &, bool)> count = [&](const XmlElement &element,
                                                                    bool inSegment) {
        for (const XmlElement &child : element.Elements) {
            if (child.Name == "ph") {
                EXPECT_TRUE(inSegment) << "a placeholder in <" << element.Name << ">";
                lineBreaks += child.Attribute("ctype") == "lb" && !child.Attribute("id").empty();
            }
            count(child, child.Name == "source" || child.Name == "target");
        }
    };
    count(*root, false);
    EXPECT_EQ(lineBreaks, 2u);
    EXPECT_EQ(units[1]->Elements[1].Text, "Hi,");
}

// A file the tools cannot read is named with its reason, exit status 1, and nothing is written.
TEST_F(Translation, MalformedFilesAreRefusedWithTheirReason)
{
    const struct
    {
        const char *Name;
        std::string Text;
        const char *Reason;
    } cases[] = {
        { "open.po", "msgctxt \"0. a / Title\"\nmsgid \"a\nmsgstr \"\"\n",
            ": line 3: end-of-line within string\n" },
        { "binary.po", "\xFF\xFE\0garbage \""s, ": the file is in UTF-16; only UTF-8 is read" },
        { "latin1.po",
            "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n\n"
            "msgctxt \"0. a / Title\"\nmsgid \"a\"\nmsgstr \"\xE9\"\n",
            ": the file is not UTF-8; only UTF-8 is read (msgconv --to-code=UTF-8 converts it)\n" },
        { "unknown.po", "msgctxt \"0. a / Note\"\nmsgid \"a\"\nmsgstr \"b\"\n",
            ": unit \"0. a / Note\" (line 1): the context names no record and field of the "
            "type\n" },
        { "twice.po",
            "msgctxt \"0. a / Title\"\nmsgid \"a\"\nmsgstr \"b\"\n\n"
            "msgctxt \"0. a / Title\"\nmsgid \"a\"\nmsgstr \"c\"\n",
            ": line 6: duplicate message definition" },
        { "cut.xliff", "<xliff version=\"1.2\"><file><body>", ": not well-formed XML: " },
        { "other.xliff", "<xliff version=\"2.0\"/>", ": not an XLIFF 1.2 file\n" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string source = Write(c.Name, c.Text);
        const ToolRun run = Run({ "import", source, "--type", "1", "-o", Path("out.edt") });
        EXPECT_EQ(run.Status, 1);
        EXPECT_NE(run.Err.find(source + c.Reason), std::string::npos) << run.Err;
        EXPECT_TRUE(run.Err.ends_with(source + ": nothing was written\n")) << run.Err;
        EXPECT_FALSE(std::filesystem::exists(Path("out.edt")));
    }
}

// A partial translation merges into the base: what is translated replaces the base's text; an
// empty, fuzzy or obsolete translation, or a missing unit, leaves it. Without a base an empty
// translation is the source text.
TEST_F(Translation, OnlyRealTranslationsReplaceTheBaseTexts)
{
    const std::string base
        = Write("letters.edt", LettersWith(ShiftedCodes("Dear"), ShiftedCodes("Hi")));
    const std::string po = Write("de.po",
        "msgctxt \"0. Dear / Title\"\nmsgid \"Dear\"\nmsgstr \"Lieber\"\n\n"
        "#, fuzzy\nmsgctxt \"0. Dear / Body\"\nmsgid \"Hi\"\nmsgstr \"Hallo\"\n\n"
        "msgctxt \"1. Note / Title\"\nmsgid \"Note\"\nmsgstr \"\"\n\n"
        "#~ msgctxt \"1. Note / Body\"\n#~ msgid \"ok\"\n#~ msgstr \"gut\"\n");
    const std::string xliff = Write("de.xliff",
        "<xliff version=\"1.2\"><file><body>"
        "<trans-unit id=\"a\" resname=\"0. Dear / Title\"><source>Dear</source>"
        "<target>Lieber</target></trans-unit>"
        "<trans-unit id=\"b\" resname=\"1. Note / Title\"><source>Note</source><target/>"
        "</trans-unit>"
        "<trans-unit id=\"c\" resname=\"1. Note / Body\"><source>ok</source></trans-unit>"
        "</body></file></xliff>");
    for (const std::string &file : { po, xliff }) {
        SCOPED_TRACE(file);
        const ToolRun merged
            = Run({ "import", file, "--type", "1", "--base", base, "-o", Path("merged.edt") });
        ASSERT_EQ(merged.Status, 0) << merged.Err;
        EXPECT_EQ(Read("merged.edt"), LettersWith(ShiftedCodes("Lieber"), ShiftedCodes("Hi")));
    }
    const ToolRun alone = Run({ "import", xliff, "--type", "1", "-o", Path("alone.edt") });
    ASSERT_EQ(alone.Status, 0) << alone.Err;
    // What the file does not give is empty; a unit without a target is its source text.
    EXPECT_EQ(Read("alone.edt"), LettersWith(ShiftedCodes("Lieber"), ""));
}

// The type an export records is the default, and another --type is refused unless forced: types
// that share captions would otherwise take each other's texts without a word.
TEST_F(Translation, TheRecordedTypeIsTheDefaultAndAnotherIsRefused)
{
    const std::string edt
        = Write("letters.edt", LettersWith(ShiftedCodes("Dear"), ShiftedCodes("Hi")));
    for (const std::string format : kFormats) {
        SCOPED_TRACE(format);
        const std::string file = Export(edt, format);
        const ToolRun recorded = Run({ "import", file, "-o", Path("back.edt") });
        ASSERT_EQ(recorded.Status, 0) << recorded.Err;
        EXPECT_EQ(Read("back.edt"), Read("letters.edt"));
        const ToolRun other = Run({ "import", file, "--type", "2", "-o", Path("other.edt") });
        EXPECT_EQ(other.Status, 2);
        EXPECT_EQ(other.Err,
            "quorvane-edt: " + file
                + ": it is an export of type 1 (Letters), not of type 2; give --force-type to "
                  "import it as that\n");
        const ToolRun forced
            = Run({ "import", file, "--type", "2", "--force-type", "-o", Path("other.edt") });
        EXPECT_EQ(forced.Status, 1);
        EXPECT_NE(forced.Err.find("): the context names no record and field of the type"),
            std::string::npos)
            << forced.Err;
        EXPECT_FALSE(std::filesystem::exists(Path("other.edt")));
    }
}

TEST_F(Translation, ImportReadsPoAndXliffFromStandardInput)
{
    const std::string edt = Write("letters.edt", LettersFile());
    for (const std::string format : kFormats) {
        SCOPED_TRACE(format);
        const std::string text = Read(Utf8String(Utf8Path(Export(edt, format)).filename()));
        const ToolRun run = Run(
            { "import", "-", "--format", format, "--type", "1", "--lossy", "-o", Path("back.edt") },
            text);
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(Read("back.edt"), EveryFieldEdited(LettersFile(), kLetters));
    }
}

// A caption with a NUL and a control code: every message shows them escaped, whole, and the
// translators' formats still find the field by it.
TEST_F(Translation, ControlCharactersOfACaptionAreEscapedAndStillNameTheField)
{
    const std::string catalogue = Write("odd.ini",
        "[Odd]\r\nname=Odd\r\nrecords=1\r\nrecordnames=One\r\ncontents=Ti\0tle\x01,4\r\n"s);
    const std::string edt = Write("odd.edt", FieldBytes(ShiftedCodes("ab"), false, 4));
    const std::string json = Write("odd.json", R"({"records":[{"number":1,"texts":["toolong"]}]})");
    const ToolRun refused
        = RunTool({ "--catalogue", catalogue, "import", json, "--type", "1", "-o", Path("o.edt") });
    EXPECT_EQ(refused.Status, 1);
    EXPECT_EQ(refused.Err,
        "quorvane-edt: " + json
            + ": record 1, field 1 (Ti\\0tle\\x01): the text is 7 characters long, the field "
              "holds 4\n"
            + "quorvane-edt: " + json + ": nothing was written\n");
    for (const std::string format : kFormats) {
        SCOPED_TRACE(format);
        const std::string file = Path("odd." + format);
        ASSERT_EQ(RunTool({ "--catalogue", catalogue, "export", edt, "--type", "1", "--format",
                              format, "-o", file })
                      .Status,
            0);
        // PO quotes the backslashes of the escapes once more.
        const std::string context = format == "po" ? "0 / Ti\\\\0tle\\\\x01" : "0 / Ti\\0tle\\x01";
        EXPECT_NE(Read("odd." + format).find(context), std::string::npos) << Read("odd." + format);
        if (format == "xliff")
            ExpectWellFormed(file);
        const ToolRun back = RunTool(
            { "--catalogue", catalogue, "import", file, "--type", "1", "-o", Path("back.edt") });
        ASSERT_EQ(back.Status, 0) << back.Err;
        EXPECT_EQ(Read("back.edt"), Read("odd.edt"));
    }
}

TEST_F(Translation, SeveralInputsOnStandardOutputAreOneDocument)
{
    const std::string letters = Write("letters.edt", LettersFile());
    const std::string old
        = Write("old.edt", FieldBytes(ShiftedCodes("Key"), true, 5) + FieldBytes("", true, 13));
    const ToolRun json = Run({ "export", letters, old });
    ASSERT_EQ(json.Status, 0) << json.Err;
    const nlohmann::json list = nlohmann::json::parse(json.Out);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["file"], letters);
    EXPECT_EQ(list[0]["type"]["index"], kLetters);
    EXPECT_EQ(list[1]["file"], old);
    EXPECT_EQ(list[1]["type"]["index"], kOldNotes);
    EXPECT_EQ(list[1]["records"][0]["texts"][0], "Key");

    const ToolRun text = Run({ "export", letters, old, "--format", "text", "-o", "-" });
    ASSERT_EQ(text.Status, 0) << text.Err;
    const size_t first = text.Out.find("== " + letters + "\n");
    const size_t second = text.Out.find("== " + old + "\n");
    EXPECT_EQ(first, 0u) << text.Out;
    EXPECT_NE(second, std::string::npos) << text.Out;
    EXPECT_GT(second, first);

    const ToolRun po = Run({ "export", letters, old, "--format", "po" });
    EXPECT_EQ(po.Status, 2);
    EXPECT_NE(po.Err.find("JSON or text only"), std::string::npos) << po.Err;
}

// Per file: units translated, untranslated (the same as the original) and too long, with the
// originals from a folder by name or from one file, as a table or JSON.
TEST_F(Translation, StatsCountUnitsAgainstTheOriginals)
{
    std::filesystem::create_directories(Path("en"));
    std::filesystem::create_directories(Path("de"));
    Write("en/letters.edt", LettersWith(ShiftedCodes("Dear Sir"), ShiftedCodes("Hi")));
    Write("en/old.edt", FieldBytes(ShiftedCodes("Key"), true, 5) + FieldBytes("", true, 13));
    const std::string letters
        = Write("de/letters.edt", LettersWith(ShiftedCodes("Lieber"), ShiftedCodes("Hallo")));
    const std::string old
        = Write("de/old.edt", FieldBytes(ShiftedCodes("Key"), true, 5) + FieldBytes("", true, 13));

    const ToolRun table = Run({ "stats", letters, old, "--source", Path("en") });
    ASSERT_EQ(table.Status, 0) << table.Err;
    EXPECT_EQ(table.Out,
        "  translated  untranslated  too long  file\n"
        "           2             4         0  "
            + letters + "\n" + "           0             4         0  " + old + "\n");

    const ToolRun json = Run({ "stats", letters, "--source", Path("en/letters.edt"), "--json" });
    ASSERT_EQ(json.Status, 0) << json.Err;
    EXPECT_EQ(nlohmann::json::parse(json.Out),
        nlohmann::json::array({ { { "file", letters }, { "translated", 2 }, { "untranslated", 4 },
            { "too_long", 0 } } }));

    // Without an original: counts and lengths only, never the file against itself.
    const ToolRun alone = Run({ "stats", letters, "--json" });
    EXPECT_EQ(nlohmann::json::parse(alone.Out),
        nlohmann::json::array({ { { "file", letters }, { "units", 6 }, { "texts", 4 },
            { "characters", 17 }, { "too_long", 0 } } }));
    // An empty translation of a text is not a translation.
    const std::string emptied = Write("de/letters.edt", LettersWith("", ShiftedCodes("Hallo")));
    const ToolRun empty = Run({ "stats", emptied, "--source", Path("en"), "--json" });
    EXPECT_EQ(nlohmann::json::parse(empty.Out)[0]["translated"], 1) << empty.Out;

    const ToolRun missing
        = Run({ "stats", letters, Path("de/letter09.edt"), "--source", Path("en") });
    EXPECT_EQ(missing.Status, 2);
    EXPECT_NE(missing.Out.find(letters), std::string::npos);
    EXPECT_EQ(
        missing.Err, "quorvane-edt: " + Path("de/letter09.edt") + ": No such file or directory\n");
}

// The round trip the README shows: export with the original as the source, see what is left with
// msgattrib, translate with msgen and msgfilter, check with msgfmt, import over the translation
// with --base, and count with stats.
TEST_F(Translation, TheReadmeRoundTripWithGettextsTools)
{
    if (!kHostToolsRun)
        GTEST_SKIP() << kNoHostTools;
    std::filesystem::create_directories(Path("en"));
    std::filesystem::create_directories(Path("de"));
    const std::string english = Write(
        "en/letters.edt", LettersWith(ShiftedCodes("Dear Sir"), ShiftedCodes("Hi,") + "\xB2"));
    const std::string german = Write(
        "de/letters.edt", LettersWith(ShiftedCodes("Lieber"), ShiftedCodes("Hi,") + "\xB2"));
    const std::string po = Path("de.po");
    ASSERT_EQ(Run({ "export", german, "--source", english, "--format", "po", "-o", po }).Status, 0);

    const ToolRun left = RunProgram("/usr/bin/msgattrib", { "--untranslated", po });
    ASSERT_EQ(left.Status, 0) << left.Err;
    EXPECT_NE(
        left.Out.find("msgctxt \"0 / Body\"\nmsgid \"Hi,<B2>\"\nmsgstr \"\""), std::string::npos)
        << left.Out;
    EXPECT_EQ(left.Out.find("0 / Title"), std::string::npos) << left.Out;

    ASSERT_EQ(RunProgram("/usr/bin/msgen", { po, "-o", po }).Status, 0);
    const ToolRun filter
        = RunProgram("/usr/bin/msgfilter", { "-i", po, "-o", po, "sed", "-e", "s/^Hi,/Hallo,/" });
    ASSERT_EQ(filter.Status, 0) << filter.Err;
    const ToolRun check
        = RunProgram("/usr/bin/msgfmt", { "--check-format", "-o", "/dev/null", po });
    EXPECT_EQ(check.Status, 0) << check.Err;

    const ToolRun back = Run({ "import", po, "--type", "1", "--base", german, "-o", german });
    ASSERT_EQ(back.Status, 0) << back.Err;
    EXPECT_EQ(Read("de/letters.edt"),
        LettersWith(ShiftedCodes("Lieber"), ShiftedCodes("Hallo,") + "\xB2"));

    const ToolRun stats = Run({ "stats", german, "--source", english, "--json" });
    EXPECT_EQ(nlohmann::json::parse(stats.Out)[0]["translated"], 2) << stats.Out;
}

} // namespace
