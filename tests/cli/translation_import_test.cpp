// SPDX-License-Identifier: GPL-3.0-or-later
// Imports of translators' files that used to lose work without a word: units inside groups,
// unfinished states, deep nesting, NULs, entity declarations, placeholders without their tag, and
// contexts that changed with the texts. Each either arrives or is refused, nothing written.
#include "edt_fixture.h"
#include "support/platform_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace quorvane;
using namespace std::string_literals;

namespace {

// An XLIFF file of the Letters type around the given body.
std::string Xliff(const std::string &body)
{
    return "<?xml version=\"1.0\"?>\n<xliff version=\"1.2\" "
           "xmlns=\"urn:oasis:names:tc:xliff:document:1.2\"><file original=\"l.edt\" "
           "source-language=\"en\" datatype=\"plaintext\"><header><note from=\"type\">1 "
           "Letters</note></header><body>"
        + body + "</body></file></xliff>\n";
}

// The unit of record 1's title: source "Dear", target "Neu", with the attributes given.
std::string TitleUnit(const std::string &unitAttributes, const std::string &targetAttributes)
{
    return "<trans-unit id=\"1.1\" resname=\"0 / Title\"" + unitAttributes
        + "><source>Dear</source><target" + targetAttributes + ">Neu</target></trans-unit>";
}

class TranslationImport : public ToolTest
{
protected:
    // Imports the file into out.edt, over the base when one is given.
    ToolRun Import(const std::string &file, const std::string &base = {}) const
    {
        std::vector<std::string> arguments { "import", file, "-o", Path("out.edt") };
        if (!base.empty())
            arguments.insert(arguments.end(), { "--base", base });
        return Run(arguments);
    }

    // Writes the English original (Dear, Hi) and its German translation letters.edt (Lieber,
    // Hi), exports the German with the original as the source and the arguments given, and
    // returns the German file's path.
    std::string ExportGerman(const std::vector<std::string> &arguments)
    {
        const std::string english
            = Write("en.edt", LettersWith(ShiftedCodes("Dear"), ShiftedCodes("Hi")));
        const std::string german
            = Write("letters.edt", LettersWith(ShiftedCodes("Lieber"), ShiftedCodes("Hi")));
        std::vector<std::string> exported { "export", german, "--source", english };
        exported.insert(exported.end(), arguments.begin(), arguments.end());
        const ToolRun run = Run(exported);
        EXPECT_EQ(run.Status, 0) << run.Err;
        return german;
    }
};

// A finished translation arrives, at any depth of groups; an unfinished one keeps the base text
// (as a fuzzy PO entry does) and, without a base, is the source text.
TEST_F(TranslationImport, XliffTakesFinishedTargetsWhereverTheUnitsAre)
{
    const struct
    {
        const char *What;
        std::string Body;
        bool Taken;
    } cases[] = {
        { "a group", "<group id=\"g\">" + TitleUnit("", "") + "</group>", true },
        { "groups in groups",
            "<group id=\"a\"><group id=\"b\"><group id=\"c\">" + TitleUnit("", " state=\"final\"")
                + "</group></group></group>",
            true },
        { "no state", TitleUnit("", ""), true },
        { "translated", TitleUnit("", " state=\"translated\""), true },
        { "signed-off", TitleUnit("", " state=\"signed-off\""), true },
        { "approved", TitleUnit(" approved=\"yes\"", " state=\"needs-review-translation\""), true },
        { "new", TitleUnit("", " state=\"new\""), false },
        { "needs-translation", TitleUnit("", " state=\"needs-translation\""), false },
        { "needs-review-translation", TitleUnit("", " state=\"needs-review-translation\""), false },
        { "needs-adaptation", TitleUnit("", " state=\"needs-adaptation\""), false },
        { "needs-l10n", TitleUnit("", " state=\"needs-l10n\""), false },
        { "needs-review-l10n", TitleUnit("", " state=\"needs-review-l10n\""), false },
        { "not approved", TitleUnit(" approved=\"no\"", " state=\"needs-review-adaptation\""),
            false },
    };
    const std::string base
        = Write("base.edt", LettersWith(ShiftedCodes("Alt"), ShiftedCodes("Hi")));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        const std::string file = Write("de.xliff", Xliff(c.Body));
        const ToolRun merged = Import(file, base);
        ASSERT_EQ(merged.Status, 0) << merged.Err;
        EXPECT_EQ(Read("out.edt"),
            LettersWith(ShiftedCodes(c.Taken ? "Neu" : "Alt"), ShiftedCodes("Hi")));
        const ToolRun alone = Import(file);
        ASSERT_EQ(alone.Status, 0) << alone.Err;
        EXPECT_EQ(Read("out.edt").substr(0, 16),
            FieldBytes(ShiftedCodes(c.Taken ? "Neu" : "Dear"), false, 8));
    }
}

// The tool's own untranslated units are a copy of the source marked needs-translation: merged
// into a newer base, they keep its texts instead of writing the original language over them.
TEST_F(TranslationImport, OwnUntranslatedUnitsKeepANewerBase)
{
    const std::string english
        = Write("en.edt", LettersWith(ShiftedCodes("Dear"), ShiftedCodes("Hi")));
    const ToolRun exported = Run({ "export", english, "--type", "1", "--source", english,
        "--format", "xliff", "-o", Path("de.xliff") });
    ASSERT_EQ(exported.Status, 0) << exported.Err;
    const std::string newer = LettersWith(ShiftedCodes("Lieber"), ShiftedCodes("Hallo"));
    const ToolRun merged = Import(Path("de.xliff"), Write("de.edt", newer));
    ASSERT_EQ(merged.Status, 0) << merged.Err;
    EXPECT_EQ(Read("out.edt"), newer);
}

// Inline elements: deep nesting is walked without recursion, an empty placeholder is restored by
// its ctype or equiv-text, and what cannot be read as meant is refused with its reason.
TEST_F(TranslationImport, XliffSegmentsAreReadWholeOrRefused)
{
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<g id=\"" + std::to_string(i) + "\">";
    deep += "Tief";
    for (int i = 0; i < 100000; ++i)
        deep += "</g>";
    const struct
    {
        const char *What;
        std::string Target;
        std::string Title; // the stored title, or empty when refused
        std::string Reason;
    } cases[] = {
        { "100,000 nested inline elements", deep, ShiftedCodes("Tief"), "" },
        { "placeholders by ctype", "a<x id=\"1\" ctype=\"lb\"/>b<ph id=\"2\" ctype=\"x-bold\"/>",
            ShiftedCodes("a") + "\xB2" + ShiftedCodes("b") + "\xB3", "" },
        { "a placeholder by equiv-text", "<ph id=\"1\" equiv-text=\"&lt;B4&gt;\"/>a",
            "\xB4" + ShiftedCodes("a"), "" },
        { "a placeholder of no tag", "a<x id=\"7\"/>", "",
            ": unit \"0 / Title\" (id 1.1): the placeholder <x id=\"7\"/> in the target stands "
            "for no tag\n" },
        { "a NUL as a reference", "a&#0;b", "",
            ": line 2: a NUL character, which XML cannot hold\n" },
        { "a NUL as a hexadecimal reference", "a&#x00;b", "",
            ": line 2: a NUL character, which XML cannot hold\n" },
        { "a raw NUL", "a\0b"s, "", ": line 2: a NUL character, which XML cannot hold\n" },
        { "Windows-1252", "\xE9t\xE9", "",
            ": the file is not UTF-8; only UTF-8 is read (iconv --to-code=UTF-8 converts it)\n" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        std::filesystem::remove(Path("out.edt"));
        const std::string file = Write("de.xliff",
            Xliff("<trans-unit id=\"1.1\" resname=\"0 / Title\"><source>Dear</source><target>"
                + c.Target + "</target></trans-unit>"));
        const ToolRun run = Import(file);
        if (c.Reason.empty()) {
            ASSERT_EQ(run.Status, 0) << run.Err;
            EXPECT_EQ(Read("out.edt").substr(0, 16), FieldBytes(c.Title, false, 8));
            continue;
        }
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err,
            "quorvane-edt: " + file + c.Reason + "quorvane-edt: " + file
                + ": nothing was written\n");
        EXPECT_FALSE(std::filesystem::exists(Path("out.edt")));
    }
}

// An XLIFF file in UTF-16 is read as expat converts it, its NULs no NUL characters.
TEST_F(TranslationImport, XliffInUtf16IsRead)
{
    const std::string utf8 = Xliff(TitleUnit("", ""));
    std::string utf16 = "\xFF\xFE";
    for (const char character : utf8)
        utf16 += std::string { character, '\0' };
    const ToolRun run = Run({ "import", Write("de.xliff", utf16), "-o", Path("out.edt") });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(Read("out.edt").substr(0, 16), FieldBytes(ShiftedCodes("Neu"), false, 8));
}

TEST_F(TranslationImport, XliffWithAnInternalSubsetIsRefused)
{
    const std::string file = Write("de.xliff",
        "<?xml version=\"1.0\"?>\n<!DOCTYPE xliff [<!ENTITY name \"Neu\">]>\n"
            + Xliff(TitleUnit("", "")).substr(22));
    const ToolRun run = Run({ "import", file, "-o", Path("out.edt") });
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err,
        "quorvane-edt: " + file + ": the DOCTYPE declares an internal subset, which is not read\n"
            + "quorvane-edt: " + file + ": nothing was written\n");
    EXPECT_FALSE(std::filesystem::exists(Path("out.edt")));
}

// Files larger than the pieces they are read in: a character cut between two pieces is read
// whole, and a NUL far into the file is named by its line.
TEST_F(TranslationImport, LargeFilesAreReadAcrossTheirPieces)
{
    // Two-byte characters in an odd count of bytes before them, over several pieces.
    std::string comment = "#";
    std::string note = "<!--";
    for (int i = 0; i < 100000; ++i) {
        comment += "\xC3\xA9";
        note += "\xC3\xA9";
    }
    comment += "\n";
    note += "-->";
    const std::string po
        = comment + "msgctxt \"0 / Title\"\nmsgid \"Dear\"\nmsgstr \"N\xC3\xA9u\"\n";
    const std::string xliff = Xliff(note
        + "<trans-unit id=\"1.1\" resname=\"0 / Title\"><source>Dear"
          "</source><target>N\xC3\xA9u</target></trans-unit>");
    for (const auto &[name, text] :
        { std::pair { "de.po", po }, std::pair { "de.xliff", xliff } }) {
        SCOPED_TRACE(name);
        const ToolRun run
            = Run({ "import", Write(name, text), "--type", "1", "-o", Path("out.edt") });
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(Read("out.edt").substr(0, 16), FieldBytes(ShiftedCodes("N\xE9u"), false, 8));
    }
    // Several sections of messages, read one by one: the header of the first names the type,
    // the unit of the last arrives, and a fault there is named by its line in the whole file.
    std::string sections = "msgid \"\"\nmsgstr \"X-Quorvane-Type: 1 Letters\\n\"\n\n";
    for (int i = 0; i < 1000; ++i)
        sections += "#~ msgid \"f" + std::to_string(i) + "\"\n#~ msgstr \"" + std::string(2000, 'x')
            + "\"\n\n";
    const std::string unit = "msgctxt \"0 / Title\"\nmsgid \"Dear\"\nmsgstr \"Neu\"\n";
    const ToolRun whole
        = Run({ "import", Write("sections.po", sections + unit), "-o", Path("out.edt") });
    ASSERT_EQ(whole.Status, 0) << whole.Err;
    EXPECT_EQ(Read("out.edt").substr(0, 16), FieldBytes(ShiftedCodes("Neu"), false, 8));
    const std::string broken = Write("broken.po", sections + "msgctxt \"0 / Title\"\nmsgid \"a\n");
    const ToolRun refused = Run({ "import", broken, "-o", Path("out.edt") });
    EXPECT_EQ(refused.Status, 1);
    EXPECT_NE(refused.Err.find(broken + ": line 3005: "), std::string::npos) << refused.Err;
    std::string lines;
    for (int i = 0; i < 20000; ++i)
        lines += "# a comment line\n";
    const std::string file
        = Write("zero-byte.po", lines + "msgctxt \"0 / Title\"\nmsgid \"a\0\"\n"s);
    const ToolRun run = Run({ "import", file, "--type", "1", "-o", Path("out.edt") });
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err,
        "quorvane-edt: " + file + ": line 20002: a NUL character, which a PO file cannot hold\n"
            + "quorvane-edt: " + file + ": nothing was written\n");
}

// Units go into the document as they are read, yet the problems come in record and field order,
// a record outside the document named by its first field's unit, after a field given twice.
TEST_F(TranslationImport, ProblemsOfUnitsReadInAnyOrderComeInRecordOrder)
{
    std::string po;
    for (const auto &[context, text] : { std::pair { "7 / Body", "b" },
             std::pair { "7 / Title", "b" }, std::pair { "1 / Title", "Zu lang hier" },
             std::pair { "nothing", "b" }, std::pair { "7. x / Body", "c" } })
        po += "msgctxt \""s + context + "\"\nmsgid \"a\"\nmsgstr \"" + text + "\"\n\n";
    const std::string file = Write("de.po", po);
    const ToolRun run = Run({ "import", file, "--type", "1", "-o", Path("out.edt") });
    EXPECT_EQ(run.Status, 1);
    const std::string at = "quorvane-edt: " + file + ": ";
    EXPECT_EQ(run.Err,
        at + "unit \"nothing\" (line 13): the context names no record and field of the type\n" + at
            + "unit \"1 / Title\" (line 9): the text is 12 characters long, the field holds 8\n"
            + at
            + "unit \"7. x / Body\" (line 17): the record and field are given twice, first by unit "
              "\"7 / Body\" (line 1)\n"
            + at
            + "unit \"7 / Title\" (line 5): the document has no record 7 (its records are 0 to 2)\n"
            + at + "nothing was written\n");
}

// The type is settled by what the file tells before its first unit; one that cannot be had, or a
// base that cannot be read, is named only when the file itself has no fault, as before any unit
// was placed; a later file that records another type is a problem of the source.
TEST_F(TranslationImport, TheTypeIsSettledBeforeTheFirstUnit)
{
    const std::string untyped = "<?xml version=\"1.0\"?>\n<xliff version=\"1.2\"><file><body>"
        + TitleUnit("", "") + "</body></file></xliff>\n";
    const std::string po = "msgctxt \"0 / Title\"\nmsgid \"Dear\"\nmsgstr \"Neu\"\n";
    std::string later = Xliff(TitleUnit("", ""));
    later.insert(later.find("</xliff>"),
        "<file><header><note from=\"type\">2 Old notes</note></header><body/></file>");
    const struct
    {
        const char *Name;
        std::string Text;
        std::vector<std::string> Arguments;
        int Status;
        std::string Reason;
    } cases[] = {
        { "untyped.xliff", untyped, {}, 2,
            ": give the file type with --type (see quorvane-edt types)\n" },
        { "untyped-cut.xliff", untyped.substr(0, untyped.size() - 10), {}, 1,
            ": not well-formed XML: " },
        { "no-base.po", po, { "--type", "1", "--base", Path("none.edt") }, 2,
            ": No such file or directory\n" },
        { "no-base-nul.po", po + "msgctxt \"1 / Title\"\nmsgid \"a\"\nmsgstr \"b\0c\"\n"s,
            { "--type", "1", "--base", Path("none.edt") }, 1,
            ": line 6: a NUL character, which a PO file cannot hold\n" },
        { "later.xliff", later, {}, 1,
            ": the header of a later file records another type or character set than the units "
            "before it were read in\n" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = Write(c.Name, c.Text);
        std::vector<std::string> arguments { "import", file, "-o", Path("out.edt") };
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const ToolRun run = Run(arguments);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_NE(run.Err.find(c.Reason), std::string::npos) << run.Err;
        EXPECT_FALSE(std::filesystem::exists(Path("out.edt")));
    }
}

// A fault at the very end of a long file, after every unit has been read, still writes nothing:
// the target keeps its bytes and no temporary file stays beside it.
TEST_F(TranslationImport, AFaultAtTheEndLeavesTheTargetUntouched)
{
    std::string po = "msgid \"\"\nmsgstr \"X-Quorvane-Type: 1 Letters\\n\"\n\n";
    std::string units;
    for (int i = 0; i < 1000; ++i) {
        po += "#~ msgid \"f" + std::to_string(i) + "\"\n#~ msgstr \"" + std::string(2000, 'x')
            + "\"\n\n";
        units += "<group>" + std::string(2000, ' ') + "</group>";
    }
    po += "msgctxt \"0 / Title\"\nmsgid \"Dear\"\nmsgstr \"Neu\"\n\nmsgctxt \"1 / Title\"\nmsgid "
          "\"a\n";
    const std::string xliff = Xliff(units + TitleUnit("", ""));
    const std::string cut = xliff.substr(0, xliff.size() - 10);
    for (const auto &[name, text] : { std::pair { "de.po", po }, std::pair { "de.xliff", cut } }) {
        SCOPED_TRACE(name);
        const std::string target = Write("letters.edt", LettersFile());
        const std::string source = Write(name, text);
        const ToolRun run = Run({ "import", source, "-o", target });
        EXPECT_EQ(run.Status, 1);
        EXPECT_TRUE(run.Err.ends_with(source + ": nothing was written\n")) << run.Err;
        EXPECT_EQ(Read("letters.edt"), LettersFile());
        std::filesystem::remove(source);
        EXPECT_EQ(Files(), (std::vector<std::string> { "letters.edt" }));
    }
}

// PO files whose texts used to be cut, skipped or made empty are refused with their line; a file
// not in UTF-8 is one line, however many texts it has.
TEST_F(TranslationImport, PoEdgesAreRefusedWithTheirLine)
{
    std::string latin1;
    for (int record = 0; record < 3; ++record)
        latin1 += "msgctxt \"" + std::to_string(record)
            + " / Title\"\nmsgid \"a\"\nmsgstr \"\xE9\"\n\n";
    const struct
    {
        const char *What;
        std::string Text;
        std::string Reason;
    } cases[] = {
        { "no msgctxt",
            "msgctxt \"0 / Title\"\nmsgid \"a\"\nmsgstr \"b\"\n\nmsgid \"Hi\"\nmsgstr \"Hallo\"\n",
            ": line 5: the message \"Hi\" has no msgctxt, which names its record and field\n" },
        { "a NUL in a msgstr", "msgctxt \"0 / Title\"\nmsgid \"a\"\nmsgstr \"b\0c\"\n"s,
            ": line 3: a NUL character, which a PO file cannot hold\n" },
        { "an empty file", "", ": the file holds no messages\n" },
        { "plural forms",
            "\nmsgctxt \"0 / Title\"\nmsgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"b\"\n",
            ": line 2: unit \"0 / Title\" has plural forms, which a game text cannot\n" },
        { "Windows-1252", latin1,
            ": the file is not UTF-8; only UTF-8 is read (msgconv --to-code=UTF-8 converts it)\n" },
        { "UTF-16", "\xFF\xFEm\0s\0g\0"s,
            ": the file is in UTF-16; only UTF-8 is read (msgconv --to-code=UTF-8 converts it)\n" },
        { "a byte-order mark", "\xEF\xBB\xBFmsgctxt \"0 / Title\"\nmsgid \"a\"\nmsgstr \"b\"\n",
            ": line 1: a byte-order mark, which gettext's tools refuse too\n" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        const std::string file = Write("de.po", c.Text);
        const ToolRun run = Run({ "import", file, "--type", "1", "-o", Path("out.edt") });
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err,
            "quorvane-edt: " + file + c.Reason + "quorvane-edt: " + file
                + ": nothing was written\n");
        EXPECT_FALSE(std::filesystem::exists(Path("out.edt")));
    }
}

// The problems of a unit are named as the translator sees it: by its context and its line (PO)
// or id (XLIFF), its record by the number the context gives.
TEST_F(TranslationImport, ProblemsNameTheUnit)
{
    const struct
    {
        const char *Name;
        std::string Text;
        std::string Reason;
    } cases[] = {
        { "long.po", "\nmsgctxt \"1 / Title\"\nmsgid \"Note\"\nmsgstr \"Zu lang hier\"\n",
            ": unit \"1 / Title\" (line 2): the text is 12 characters long, the field holds 8\n" },
        { "long.xliff",
            Xliff("<trans-unit id=\"u7\" resname=\"1 / Title\"><source>Note</source>"
                  "<target>Zu lang hier</target></trans-unit>"),
            ": unit \"1 / Title\" (id u7): the text is 12 characters long, the field holds 8\n" },
        { "outside.po", "msgctxt \"7 / Title\"\nmsgid \"a\"\nmsgstr \"b\"\n",
            ": unit \"7 / Title\" (line 1): the document has no record 7 (its records are 0 to "
            "2)\n" },
        { "twice.xliff",
            Xliff("<trans-unit id=\"a\" resname=\"1 / Title\"><source>x</source></trans-unit>"
                  "<trans-unit id=\"b\" resname=\"1. Note / Title\"><source>x</source>"
                  "</trans-unit>"),
            ": unit \"1. Note / Title\" (id b): the record and field are given twice, first by "
            "unit \"1 / Title\" (id a)\n" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = Write(c.Name, c.Text);
        const ToolRun run = Run({ "import", file, "--type", "1", "-o", Path("out.edt") });
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err,
            "quorvane-edt: " + file + c.Reason + "quorvane-edt: " + file
                + ": nothing was written\n");
    }
}

// A context holds nothing that changes with the texts: when a newer original changes one text of
// a record (here the title, which the record's label is made of), msgmerge marks only that unit
// fuzzy, and the record's other translations still arrive.
TEST_F(TranslationImport, ContextsStayWhenTheTextsChange)
{
    if (!kHostToolsRun)
        GTEST_SKIP() << kNoHostTools;
    const std::string english
        = Write("en.edt", LettersWith(ShiftedCodes("Dear"), ShiftedCodes("Hi")));
    const std::string german
        = Write("letters.edt", LettersWith(ShiftedCodes("Lieber"), ShiftedCodes("Hallo")));
    ASSERT_EQ(Run({ "export", german, "--source", english, "--format", "po", "-o", Path("de.po") })
                  .Status,
        0);
    const std::string newer
        = Write("en2.edt", LettersWith(ShiftedCodes("Dear Sir"), ShiftedCodes("Hi")));
    ASSERT_EQ(
        Run({ "export", newer, "--type", "1", "--format", "po", "-o", Path("new.po") }).Status, 0);
    const ToolRun merge = RunProgram("/usr/bin/msgmerge",
        { "--quiet", "--no-wrap", Path("de.po"), Path("new.po"), "-o", Path("merged.po") });
    ASSERT_EQ(merge.Status, 0) << merge.Err;
    const std::string merged = Read("merged.po");
    EXPECT_NE(merged.find("#. at most 20 characters\nmsgctxt \"0 / Body\"\nmsgid \"Hi\"\n"
                          "msgstr \"Hallo\""),
        std::string::npos)
        << merged;
    EXPECT_NE(merged.find("#, fuzzy\nmsgctxt \"0 / Title\"\nmsgid \"Dear Sir\"\nmsgstr \"Lieber\""),
        std::string::npos)
        << merged;
    const ToolRun back
        = Run({ "import", Path("merged.po"), "--base", german, "-o", Path("out.edt") });
    ASSERT_EQ(back.Status, 0) << back.Err;
    EXPECT_EQ(Read("out.edt"), Read("letters.edt"));
}

// The PO header has the fields msgfmt checks, with the language given; a .pot is a template with
// every translation empty and no language, which msginit turns into a translation.
TEST_F(TranslationImport, PoHeadersAndTemplates)
{
    if (!kHostToolsRun)
        GTEST_SKIP() << kNoHostTools;
    const std::string german = ExportGerman({ "--language", "de", "-o", Path("de.po") });
    const ToolRun check = RunProgram(
        "/usr/bin/msgfmt", { "--check", "--check-header", "-o", "/dev/null", Path("de.po") });
    EXPECT_EQ(check.Status, 0) << check.Err;
    EXPECT_EQ(check.Err, "");
    EXPECT_NE(Read("de.po").find("\"Language: de\\n\"\n"), std::string::npos) << Read("de.po");

    ExportGerman({ "--language", "de", "-o", Path("letters.pot") });
    const std::string pot = Read("letters.pot");
    EXPECT_NE(pot.find("\"Language: \\n\"\n"), std::string::npos) << pot;
    EXPECT_EQ(pot.find("msgstr \"Lieber\""), std::string::npos) << pot;
    const ToolRun init = RunProgram("/usr/bin/msginit",
        { "--no-translator", "--locale=de", "-i", Path("letters.pot"), "-o", Path("init.po") });
    ASSERT_EQ(init.Status, 0) << init.Err;
    const ToolRun back
        = Run({ "import", Path("init.po"), "--base", german, "-o", Path("out.edt") });
    ASSERT_EQ(back.Status, 0) << back.Err;
    EXPECT_EQ(Read("out.edt"), Read("letters.edt"));
}

// translate-toolkit reads the tool's XLIFF: pocount and xliff2po count the translated units as
// translated, and the untranslated ones as not.
TEST_F(TranslationImport, TranslateToolkitSeesTheTranslatedUnits)
{
    if (!kHostToolsRun)
        GTEST_SKIP() << kNoHostTools;
    ExportGerman({ "--format", "xliff", "--language", "de", "-o", Path("de.xliff") });
    EXPECT_NE(Read("de.xliff").find("target-language=\"de\""), std::string::npos);
    const ToolRun count = RunProgram("/usr/bin/pocount", { "--csv", Path("de.xliff") });
    ASSERT_EQ(count.Status, 0) << count.Err;
    // The file; translated messages, source and target words; fuzzy messages and words.
    EXPECT_NE(count.Out.find("de.xliff,  1, 1, 1, 3, 3,"), std::string::npos) << count.Out;
    const ToolRun po
        = RunProgram("/usr/bin/xliff2po", { "--progress=none", Path("de.xliff"), Path("de.po") });
    ASSERT_EQ(po.Status, 0) << po.Err;
    EXPECT_NE(Read("de.po").find("msgid \"Dear\"\nmsgstr \"Lieber\""), std::string::npos)
        << Read("de.po");
    const ToolRun xliff
        = RunProgram("/usr/bin/po2xliff", { "--progress=none", Path("de.po"), Path("back.xliff") });
    ASSERT_EQ(xliff.Status, 0) << xliff.Err;
    EXPECT_NE(Read("back.xliff").find("approved=\"yes\"><source>Dear</source>"), std::string::npos)
        << Read("back.xliff");
}

} // namespace
