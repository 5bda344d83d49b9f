// SPDX-License-Identifier: GPL-3.0-or-later
// check and diff as a user runs them: what would not survive a save, and what differs between two
// files of one type; and the one file each failure of a command names.
#include "edt_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

// Adds nothing to ToolTest; it gives these tests a suite name of their own, with Write, Path and
// Run from the base.
class Check : public ToolTest
{
};

TEST_F(Check, AFileTheEditorSavedHasNothingToReport)
{
    // LettersFile as it stands would not do: its second record holds control codes and spaces
    // stored as 33, as the next test shows. Editing every field rewrites them, and --strict makes
    // sure that no extra bytes are left either.
    const std::string edt = Write("letters.edt", EveryFieldEdited(LettersFile(), kLetters));
    const ToolRun run = Run({ "check", edt, "--strict" });
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "");
}

// What an edit of a field would change; an untouched field is saved as it was read.
TEST_F(Check, ReportsEachKindOfChangeWithItsRecordFieldAndCells)
{
    // Record 1: a tag spelt out in plain cells; record 3: a cell 0x0200 after the "a", a unit of
    // the Western set like any other.
    const std::string record1
        = FieldBytes(ShiftedCodes("<B3>Hi"), false, 8) + FieldBytes(ShiftedCodes("x"), false, 20);
    // Cells are two bytes, low byte first. Byte 3 is the high half of cell 2, so setting it to 2
    // makes that cell 0x0200.
    std::string record3 = FieldBytes(ShiftedCodes("a"), false, 8) + FieldBytes("", false, 20);
    record3[3] = '\x02';
    // A record is (8 + 20) cells of 2 bytes, 56 bytes, so substr(56, 56) is record 2 of the
    // fixture. Three records make 168 bytes, and "tail" brings the file to 172.
    const std::string bytes = record1 + LettersFile().substr(56, 56) + record3 + "tail";
    const std::string edt = Write("letters.edt", bytes);
    const ToolRun run = Run({ "check", edt, "--strict" });
    EXPECT_EQ(run.Status, 1);
    const std::string at = edt + ": ";
    // Findings about the whole file come first, then those of the records in order. Records,
    // fields and cells count from 1, while the label in brackets starts at 0. In record 2 the
    // title's "Note" fills cells 1 to 4, so the control code is cell 5 and the space cell 6. The
    // odd cell of record 3 gets no line of its own.
    EXPECT_EQ(run.Out,
        at
            + "its texts look like the Unicode character set rather than the Western one; give "
              "--charset unicode\n"
            + at
            + "the file is 172 bytes, the layout of its type 168: 4 bytes lie beyond the records; "
              "saving keeps them after the records\n"
            + at
            + "record 1 (0. <B3>Hi), field 1 (Title): a tag spelt out in plain characters; an edit "
              "of the field saves it as its formatting code (cell 1)\n"
            + at
            + "record 2 (1. Note\u00ff \u00b4), field 1 (Title): control codes, shown as the "
              "character 255; an edit of the field saves them as the character 255 (cell 5)\n"
            + at
            + "record 2 (1. Note\u00ff \u00b4), field 1 (Title): spaces stored as 33; an edit of "
              "the field saves them as 32 (cell 6)\n"
            + at
            + "record 2 (1. Note\u00ff \u00b4), field 2 (Body): bytes after the end of the text; "
              "an "
              "edit of the field saves them as 0 (cells 4, 5, 6, 7)\n");
    EXPECT_EQ(run.Err, "");
}

// One record is 5 + 4 one-byte cells, so two make 18 bytes. The file stops after 5 + 4 + 2 = 11,
// inside the first field of record 2, and 7 are missing. The two bytes that are there are still
// checked. Control codes in the shifted field would be saved as spaces, those in the unshifted one
// as the character 255.
TEST_F(Check, OneByteCellsAndTheUnshiftedFieldAndAShortFile)
{
    // Field 2 is unshifted: "!" is a plain "!" there, and a control code is saved as 255.
    const std::string bytes = FieldBytes(ShiftedCodes("k") + "\x01\x02\x03\x04", true, 5)
        + FieldBytes("!\x1F", true, 4) + FieldBytes(std::string(2, '\x01'), true, 2);
    const std::string edt = Write("old.edt", bytes);
    const ToolRun run = Run({ "check", edt });
    EXPECT_EQ(run.Status, 1);
    const std::string at = edt + ": ";
    EXPECT_EQ(run.Out,
        at
            + "the file is 11 bytes, the layout of its type 18: 7 bytes are missing; they read as "
              "empty texts and saving writes them in full\n"
            + at
            + "record 1 (0. First), field 1 (Key): control codes, shown as the character 255; an "
              "edit of the field saves them as spaces (cells 2, 3, 4, 5)\n"
            + at
            + "record 1 (0. First), field 2 (Raw): control codes, shown as the character 255; an "
              "edit of the field saves them as the character 255 (cell 2)\n"
            + at
            + "record 2 (1. Second), field 1 (Key): control codes, shown as the character 255; an "
              "edit of the field saves them as spaces (cells 1, 2)\n");
}

TEST_F(Check, LongCellListsAreCut)
{
    // The file has its full 84 cells: 8 + 20 for record 1 and 56 for the other two. No finding
    // about its length is mixed in, and the 20 control codes fill the body, of which the first ten
    // are listed.
    const std::string bytes = FieldBytes("", false, 8)
        + FieldBytes(std::string(20, '\x05'), false, 20) + FieldBytes("", false, 56);
    const ToolRun run = Run({ "check", Write("letters.edt", bytes) });
    EXPECT_NE(
        run.Out.find("(cells 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, ... (20 in all))\n"), std::string::npos)
        << run.Out;
}

// One file that cannot be checked does not stop the others: the finding for old.edt goes to
// standard output, the two failures to standard error. Status 2 for trouble outranks the 1 for
// findings.
TEST_F(Check, ABatchReportsFindingsAndFailuresAndGoesOn)
{
    const std::string clean = Write("letters.edt", FieldBytes("", false, 84));
    const std::string missing = Path("letter02.edt");
    const std::string found = Write("old.edt", FieldBytes("", true, 19));
    const std::string unknown = Write("unknown.edt", "");
    const ToolRun run = Run({ "check", clean, missing, found, unknown, "--strict" });
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out,
        found
            + ": the file is 19 bytes, the layout of its type 18: 1 bytes lie beyond the records; "
              "saving keeps them after the records\n");
    EXPECT_EQ(run.Err,
        "quorvane-edt: " + missing + ": No such file or directory\nquorvane-edt: " + unknown
            + ": the name unknown.edt selects no file type by itself; give one with --type (see "
              "quorvane-edt types)\n");

    // With the type given, unknown.edt can be checked, and being empty it is reported as too
    // short. That is a finding, so the status falls to 1. The type may be given by name as well as
    // by number.
    const ToolRun withType = Run({ "check", clean, unknown, "--type", "Letters" });
    EXPECT_EQ(withType.Status, 1);
    EXPECT_EQ(withType.Out.find(clean), std::string::npos);
    EXPECT_NE(withType.Out.find(unknown + ": the file is 0 bytes"), std::string::npos);
}

class Diff : public ToolTest
{
protected:
    // LettersFile with record 2's title and record 3's body changed.
    static std::string Changed()
    {
        // Record 1 is kept, as the first 56 bytes. Record 2's body, "ok" in LettersFile, becomes
        // empty along with the new title, so three fields differ in all. B4 is added outside
        // ShiftedCodes so that it is stored as a formatting code, shown as <B4>.
        return LettersFile().substr(0, 56) + FieldBytes(ShiftedCodes("Memo"), false, 8)
            + FieldBytes("", false, 20) + FieldBytes("", false, 8)
            + FieldBytes(ShiftedCodes("P.S.") + "\xB4", false, 20);
    }
};

TEST_F(Diff, EqualTextsGiveNoOutputAndStatusZero)
{
    // The bytes differ (a space stored as 33, bytes after the end of the text), the texts do not.
    const std::string a = FieldBytes(ShiftedCodes("a") + "!" + ShiftedCodes("b"), false, 8)
        + FieldBytes("", false, 76);
    // The length of 2 keeps the zero in the string: the field's text ends at once and the "x" lies
    // behind the end, where it must not count as a difference.
    const std::string b
        = FieldBytes(ShiftedCodes("a b"), false, 8) + FieldBytes(std::string("\0x", 2), false, 76);
    const ToolRun run = Run({ "diff", Write("a.edt", a), Write("b.edt", b), "--type", "1" });
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "");
}

TEST_F(Diff, ShowsBothTextsOfEveryDifferingFieldInRecordOrder)
{
    // The extra byte is in the second file alone, so the part beyond the layout is compared too
    // and shown in hexadecimal.
    const ToolRun run = Run(
        { "diff", Write("letters.edt", LettersFile()), Write("letters2.edt", Changed() + "\x01") });
    EXPECT_EQ(run.Status, 1) << run.Err;
    // The record's label comes from the first file, which is why the old title stands there even
    // though the second file has Memo. An empty text still gets its line, a sign and a space.
    EXPECT_EQ(run.Out,
        "Record 2 (1. Note\u00ff \u00b4), field 1 (Title):\n"
        "- Note\u00ff \u00b4\n"
        "+ Memo\n"
        "Record 2 (1. Note\u00ff \u00b4), field 2 (Body):\n"
        "- ok\n"
        "+ \n"
        "Record 3 (2. ), field 2 (Body):\n"
        "- \n"
        "+ P.S.<B4>\n"
        "Beyond the layout:\n"
        "- 0 bytes: \n"
        "+ 1 bytes: 01\n");
}

TEST_F(Diff, JsonGivesTheSameAsData)
{
    // The names end in .bin and the type is given by name, so the result does not rest on the file
    // names.
    const ToolRun run = Run({ "diff", Write("a.bin", LettersFile()), Write("b.bin", Changed()),
        "--type", "Letters", "--format", "json" });
    EXPECT_EQ(run.Status, 1) << run.Err;
    // Lists of name and value pairs become objects and the outer list an array. Comparing parsed
    // values leaves spacing and key order free, but an extra key would fail: with no bytes beyond
    // the layout in either file, nothing about them may appear.
    const nlohmann::json expected = {
        { "type", { { "index", 1 }, { "name", "Letters" } } },
        { "differences",
            {
                { { "number", 2 }, { "label", "1. Note\u00ff \u00b4" }, { "field", 1 },
                    { "caption", "Title" }, { "a", "Note\u00ff \u00b4" }, { "b", "Memo" } },
                { { "number", 2 }, { "label", "1. Note\u00ff \u00b4" }, { "field", 2 },
                    { "caption", "Body" }, { "a", "ok" }, { "b", "" } },
                { { "number", 3 }, { "label", "2. " }, { "field", 2 }, { "caption", "Body" },
                    { "a", "" }, { "b", "P.S.<B4>" } },
            } },
    };
    EXPECT_EQ(nlohmann::json::parse(run.Out), expected);
}

TEST_F(Diff, TheTypeComesFromEitherNameOrTheOption)
{
    const std::string letters = Write("letters.edt", LettersFile());
    const std::string other = Write("other.edt", LettersFile());
    // One name that selects a type is enough, whether it comes first or second.
    EXPECT_EQ(Run({ "diff", other, letters }).Status, 0);
    EXPECT_EQ(Run({ "diff", letters, other }).Status, 0);

    // Even a file compared with itself needs a type before it can be read.
    const ToolRun neither = Run({ "diff", other, other });
    EXPECT_EQ(neither.Status, 2);
    EXPECT_EQ(neither.Err,
        "quorvane-edt: neither name selects a file type by itself; give one with --type\n");

    // letters.edt selects type 1 and old.edt type 2, and neither may win silently.
    const ToolRun different = Run({ "diff", letters, Write("old.edt", "") });
    EXPECT_EQ(different.Status, 2);
    EXPECT_EQ(different.Err,
        "quorvane-edt: the two names select different file types (1 and 2); give one with "
        "--type\n");
    // Uses the empty old.edt written just above. An explicit --type settles the conflict, both
    // files are read as type 2, and their texts then differ.
    EXPECT_EQ(Run({ "diff", letters, Path("old.edt"), "--type", "2" }).Status, 1);

    const ToolRun missing = Run({ "diff", letters, Path("letters3.edt") });
    EXPECT_EQ(missing.Status, 2);
    EXPECT_EQ(
        missing.Err, "quorvane-edt: " + Path("letters3.edt") + ": No such file or directory\n");
}

// Kept extra bytes are no finding unless asked for; found is 1, trouble 2.
TEST_F(Check, ExtraBytesCountOnlyWhenStrict)
{
    // The type's layout is 18 bytes, so exactly one byte is extra. With --strict the same file
    // gives a finding and status 1.
    const std::string longer = Write("old.edt", FieldBytes("", true, 19));
    const ToolRun plain = Run({ "check", longer });
    EXPECT_EQ(plain.Status, 0) << plain.Out;
    EXPECT_EQ(plain.Out, "");
    EXPECT_EQ(Run({ "check", longer, "--strict" }).Status, 1);
}

// As with Check, the class adds nothing to ToolTest but a suite name.
class Failures : public ToolTest
{
};

// A failure is named by the file it is about, once: a missing or folder input before anything
// about its type, an output or an original by its own name, not under the input's.
TEST_F(Failures, AFailureNamesTheOneFileItIsAbout)
{
    const std::string letters = Write("letters.edt", LettersFile());
    // This name selects no type. In the cases that use it, the error about the other file has to
    // come before any complaint about the type.
    const std::string unnamed = Write("other.edt", LettersFile());
    std::filesystem::create_directory(Path("texts"));
    const std::string readOnly = Write("kept.json", "{}");
    std::filesystem::permissions(readOnly, static_cast<std::filesystem::perms>(0444));
    // Message leaves out the program's name and the line end, which the loop adds. The whole of
    // standard error is compared, so a second message or a second file name fails the case.
    const struct
    {
        std::vector<std::string> Arguments;
        std::string Message;
    } cases[] = {
        { { "diff", unnamed, Path("none.edt") }, Path("none.edt") + ": No such file or directory" },
        { { "diff", Path("none.edt"), letters }, Path("none.edt") + ": No such file or directory" },
        { { "diff", Path("texts"), unnamed }, Path("texts") + ": Is a folder" },
        { { "export", Path("texts") }, Path("texts") + ": Is a folder" },
        { { "check", Path("texts") }, Path("texts") + ": Is a folder" },
        { { "export", letters, "-o", readOnly },
            readOnly + ": the file is read-only; nothing was written" },
        { { "stats", letters, "--source", Path("en.edt") },
            Path("en.edt") + ": No such file or directory" },
    };
    for (const auto &c : cases) {
        // Every case needs at least two arguments, since both are read here.
        SCOPED_TRACE(c.Arguments[0] + " " + c.Arguments[1]);
        const ToolRun run = Run(c.Arguments);
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Err, "quorvane-edt: " + c.Message + "\n");
    }
    // A refused export must leave the existing file as it was, not emptied.
    EXPECT_EQ(Read("kept.json"), "{}");
}

} // namespace
