// SPDX-License-Identifier: GPL-3.0-or-later
// export and import as a user runs them: the formats, the round trip back to the bytes the editor
// would save, batches, and every way an import can be refused without writing anything.
#include "edt_fixture.h"

#include "support/system_faults.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

using Strings = std::vector<std::string>;

// Runs the tool's export and import on files in the fixture's folder and checks exit status,
// messages and written bytes. A test writes its inputs, calls Run, then reads the outputs back or
// lists the folder to show that nothing was left behind. Expected bytes come from the fixture's
// builders or from encoding the same document in-process. Status 1 stands for a source or text
// that an import refuses, 2 for trouble around it, such as a missing file, an unknown type or a
// read-only target.
class ExportImport : public ToolTest
{
};

TEST_F(ExportImport, JsonHoldsTypeFieldsRecordsAndTail)
{
    // Three records of 28 two-byte cells take 168 bytes, so the two bytes added here lie behind
    // the last record and come out as the tail "01fe".
    const std::string edt = Write("letters.edt", LettersFile() + "\x01\xFE");
    const ToolRun run = Run({ "export", edt });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    // Numbers count from 1 but labels from 0. In record 2 the control code 9 reads as U+00FF, the
    // cell 33 as a space and the cell 181 as U+00B4, while the text behind the 0 cell of the body
    // is left out.
    const nlohmann::json expected = {
        { "type", { { "index", 1 }, { "name", "Letters" } } },
        { "charset", "western" },
        { "fields",
            { { { "caption", "Title" }, { "size", 8 } },
                { { "caption", "Body" }, { "size", 20 } } } },
        { "records",
            {
                { { "number", 1 }, { "label", "0. Dear Sir" },
                    { "texts", { "Dear Sir", "Hi,<B2>\u20ac \"yes\"<B3>" } } },
                { { "number", 2 }, { "label", "1. Note\u00ff \u00b4" },
                    { "texts", { "Note\u00ff \u00b4", "ok" } } },
                { { "number", 3 }, { "label", "2. " }, { "texts", { "", "" } } },
            } },
        { "tail", "01fe" },
    };
    // Compared as parsed values, so neither the order of keys nor the layout of the output matters
    // here.
    EXPECT_EQ(nlohmann::json::parse(run.Out), expected);
}

TEST_F(ExportImport, CsvQuotesOnlyWhatNeedsItAndEndsWithTheTail)
{
    // One byte behind the 168 of the records gives the closing row "tail,07", which has two cells
    // although the header has four.
    const ToolRun run
        = Run({ "export", Write("letters.edt", LettersFile() + "\x07"), "--format", "csv" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    // The first body is quoted for its comma and quotes, and its own quotes are doubled. The label
    // "2. " is quoted for the blank at its end; the blank inside Dear Sir needs no quotes.
    EXPECT_EQ(run.Out,
        "number,label,Title,Body\r\n"
        "1,0. Dear Sir,Dear Sir,\"Hi,<B2>\u20ac \"\"yes\"\"<B3>\"\r\n"
        "2,1. Note\u00ff \u00b4,Note\u00ff \u00b4,ok\r\n"
        "3,\"2. \",,\r\n"
        "tail,07\r\n");
}

TEST_F(ExportImport, TextIsAListingOfOneBlockPerRecord)
{
    const ToolRun run = Run({ "export", Write("letters.edt", LettersFile()), "--format", "text" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    // An empty text leaves no blank after its colon, while the empty record's label "2. " keeps
    // the one it ends with. A blank line stands before each record and none after the last.
    EXPECT_EQ(run.Out,
        "Type 1: Letters\n"
        "Fields: Title (8), Body (20)\n"
        "\n"
        "Record 1: 0. Dear Sir\n"
        "Title: Dear Sir\n"
        "Body: Hi,<B2>\u20ac \"yes\"<B3>\n"
        "\n"
        "Record 2: 1. Note\u00ff \u00b4\n"
        "Title: Note\u00ff \u00b4\n"
        "Body: ok\n"
        "\n"
        "Record 3: 2. \n"
        "Title:\n"
        "Body:\n");
}

// The bytes of files that stress the layout: extra and missing bytes, one-byte cells with an
// unshifted field, control codes and stored 181s.
struct RoundTripCase
{
    // The export in the test gets no --type, so the name itself has to select the type in Type.
    const char *Name;
    // Passed to both imports and to the fixture's encoders, because a CSV export does not record
    // its type.
    int Type;
    std::string Bytes;
};

std::vector<RoundTripCase> RoundTripCases()
{
    // The second field of Old notes is listed under notencoded, so its bytes are given as stored,
    // without ShiftedCodes. The first record is plain text; the second brings the codes 181, 1 and
    // 5 into one-byte cells.
    const std::string old = FieldBytes(ShiftedCodes("Key1"), true, 5) + FieldBytes("Raw!", true, 4)
        + FieldBytes(ShiftedCodes("\xB4\xFE") + "\x01", true, 5)
        + FieldBytes("\xB2\xFF\x05", true, 4);
    const std::string letters = LettersFile();
    // The cut at 61 bytes falls inside a cell: record 1 takes 56, and the 5 left hold two cells of
    // record 2 and half of a third. The empty file has no record at all. Both must come back at
    // full length.
    return {
        { "letters.edt", 1, letters },
        { "letters.edt", 1, letters + "extra bytes\x00\xFF" },
        { "letters.edt", 1, letters.substr(0, 61) },
        { "letters.edt", 1, "" },
        { "old.edt", 2, old },
        { "old.edt", 2, old + "\x00" },
    };
}

// Without --base, the bytes of an edit of every field; with the file itself as --base, the bytes
// of an open and save, which are the file's own at full length.
TEST_F(ExportImport, ImportOfAnExportGivesTheBytesOfAnOpenAndSave)
{
    // PO and XLIFF are left to a test of their own, since a build may lack them; JSON and CSV are
    // expected in every build.
    for (const char *format : { "json", "csv" }) {
        for (const RoundTripCase &c : RoundTripCases()) {
            SCOPED_TRACE(std::string(format) + ", " + std::to_string(c.Bytes.size()) + " bytes of "
                + c.Name);
            // Cases share their names, so each write replaces the file of the case before it.
            const std::string edt = Write(c.Name, c.Bytes);
            const std::string exported = Path(std::string("export.") + format);
            ASSERT_EQ(Run({ "export", edt, "--format", format, "-o", exported }).Status, 0);
            // Control codes read as the character 255, which saving writes as spaces.
            const ToolRun import = Run({ "import", exported, "--type", std::to_string(c.Type), "-o",
                Path("back.edt"), "--lossy" });
            ASSERT_EQ(import.Status, 0) << import.Err;
            EXPECT_EQ(Read("back.edt"), EveryFieldEdited(c.Bytes, c.Type));
            // No --lossy here, although the same texts need it above: a text that still equals the
            // one in the base keeps the stored codes of the base, so a control code comes back as
            // itself and there is nothing to refuse.
            const ToolRun based = Run({ "import", exported, "--type", std::to_string(c.Type), "-o",
                Path("based.edt"), "--base", edt });
            ASSERT_EQ(based.Status, 0) << based.Err;
            EXPECT_EQ(Read("based.edt"), OpenAndSave(c.Bytes, c.Type));
        }
    }
}

TEST_F(ExportImport, TheTypeComesFromTheOptionOrTheFileName)
{
    const std::string bytes = LettersFile();
    // The name matches the pattern letter[num2] in spite of its capitals. The 16 characters
    // compared below are the first line of the listing with its line end.
    const ToolRun byName = Run({ "export", Write("LETTER07.EDT", bytes), "--format", "text" });
    EXPECT_EQ(byName.Status, 0) << byName.Err;
    EXPECT_EQ(byName.Out.substr(0, 16), "Type 1: Letters\n");

    // The option decides alone: the name selects nothing, and the bytes of a Letters file are read
    // as Old notes without complaint.
    const ToolRun byTypeName = Run(
        { "export", Write("anything.bin", bytes), "--type", "Old notes", "--format", "text" });
    EXPECT_EQ(byTypeName.Status, 0) << byTypeName.Err;
    EXPECT_EQ(byTypeName.Out.substr(0, 18), "Type 2: Old notes\n");

    const ToolRun none = Run({ "export", Path("anything.bin"), "-o", Path("out.json") });
    EXPECT_EQ(none.Status, 2);
    EXPECT_EQ(none.Err,
        "quorvane-edt: " + Path("anything.bin")
            + ": the name anything.bin selects no file type by itself; give one with --type (see "
              "quorvane-edt types)\n");
    // No out.json was made. Capitals sort before small letters because the names are compared byte
    // by byte.
    EXPECT_EQ(Files(), (Strings { "LETTER07.EDT", "anything.bin" }));

    // Type numbers start at 1, so 0 is as wrong as 3. Unlike file names, type names are matched
    // with their case: "letters" does not find "Letters".
    const struct
    {
        const char *Type;
        const char *Message;
    } wrong[] = {
        { "3", "no file type number 3 in the catalogue (1 to 2)" },
        { "0", "no file type number 0 in the catalogue (1 to 2)" },
        { "letters", "no file type named \"letters\" in the catalogue" },
    };
    for (const auto &c : wrong) {
        const ToolRun run = Run({ "export", Path("anything.bin"), "--type", c.Type });
        EXPECT_EQ(run.Status, 2) << c.Type;
        EXPECT_EQ(run.Err, "quorvane-edt: " + Path("anything.bin") + ": " + c.Message + "\n");
    }
}

TEST_F(ExportImport, ABatchGoesOnAfterAFailureAndReportsIt)
{
    const std::string first = Write("letters.edt", LettersFile());
    // 18 one-byte cells are the two records of Old notes, 9 each.
    const std::string second = Write("old.edt", FieldBytes("", true, 18));
    // The name fits letter[num2], so its type is known and the missing file is the only thing that
    // can fail.
    const std::string missing = Path("letter01.edt");
    const std::string folder = Path("out");
    // The missing file stands between two good ones, so the export of old.edt shows that the batch
    // went on. With several inputs -o names a folder, which the tool creates.
    const ToolRun run = Run({ "export", first, missing, second, "-o", folder });
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Err, "quorvane-edt: " + missing + ": No such file or directory\n");
    EXPECT_NE(run.Err.find("No such file or directory"), std::string::npos) << run.Err;
    // One line in all: the two inputs that succeeded add nothing to the messages.
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1);
    // An export in a folder is named after its whole input name plus the ending of the format, so
    // letters.edt becomes letters.edt.json.
    EXPECT_EQ(
        nlohmann::json::parse(ReadWholeFile(folder + "/letters.edt.json"))["type"]["index"], 1);
    EXPECT_EQ(nlohmann::json::parse(ReadWholeFile(folder + "/old.edt.json"))["type"]["index"], 2);
    EXPECT_FALSE(std::filesystem::exists(folder + "/letter01.edt.json"));

    // The same name twice keeps the first export.
    std::filesystem::create_directory(Path("again"));
    const std::string sameName = Path("again/letters.edt");
    std::filesystem::copy_file(Path("old.edt"), sameName);
    // The inputs lie in different folders but would both be written as letters.edt.json. The type
    // is given for both, and out2 is a new folder, so only the clash between the two can cause the
    // message.
    const ToolRun twice = Run({ "export", first, sameName, "--type", "1", "-o", Path("out2") });
    EXPECT_EQ(twice.Status, 2);
    EXPECT_EQ(twice.Err,
        "quorvane-edt: " + sameName
            + ": an earlier input has the same name; its export letters.edt.json is kept\n");

    // The folder exists by now, which makes it a folder for a single input too, even without a
    // separator at its end.
    const ToolRun clean = Run({ "export", first, "-o", folder, "--format", "csv" });
    EXPECT_EQ(clean.Status, 0) << clean.Err;
    EXPECT_EQ(
        ReadWholeFile(folder + "/letters.edt.csv").substr(0, 24), "number,label,Title,Body\r");
}

TEST_F(ExportImport, ImportReadsCsvWithQuotesCommasBlanksAndLineBreaks)
{
    // A byte-order mark, a quoted line break, an LF row end, blanks kept around an unquoted cell.
    const std::string source = Write("texts.csv",
        "\xEF\xBB\xBFnumber,label,Title,Body\r\n"
        "3,ignored,\"a, \"\"b\"\"\",\"line\r\nbreak\"\n"
        "1,, padded ,\r\n");
    // The break follows the four characters of "line" and so is character 5. The pair \r\n is
    // reported as one break, not as two.
    const ToolRun refused = Run({ "import", source, "--type", "Letters", "-o", Path("x.edt") });
    EXPECT_EQ(refused.Status, 1);
    EXPECT_EQ(refused.Err,
        "quorvane-edt: " + source
            + ": record 3, field 2 (Body): character 5: a line break, which the game cannot show; "
              "use --line-breaks space or --line-breaks keep\n"
            + "quorvane-edt: " + source + ": nothing was written\n");
    EXPECT_EQ(Files(), (Strings { "texts.csv" }));

    // " padded " takes exactly 8 cells, so a trimmed blank at either end would show in the bytes.
    const std::string record1
        = FieldBytes(ShiftedCodes(" padded "), false, 8) + FieldBytes("", false, 20);
    // A record the source does not name is written empty.
    const std::string record2 = FieldBytes("", false, 28);
    const std::string title3 = FieldBytes(ShiftedCodes("a, \"b\""), false, 8);
    const struct
    {
        const char *Policy;
        // Stored codes, added outside ShiftedCodes. With keep the two bytes of \r\n are stored as
        // they are; with space each of them becomes a blank, so the break takes two cells either
        // way.
        std::string Breaks;
    } cases[] = { { "keep", "\r\n" }, { "space", "  " } };
    for (const auto &c : cases) {
        const ToolRun run = Run(
            { "import", source, "--type", "1", "-o", Path("x.edt"), "--line-breaks", c.Policy });
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(Read("x.edt"),
            record1 + record2 + title3
                + FieldBytes(ShiftedCodes("line") + c.Breaks + ShiftedCodes("break"), false, 20))
            << c.Policy;
    }
}

TEST_F(ExportImport, ImportReadsStandardInputAndRecordsInAnyOrder)
{
    // Record 2 gives one text for two fields, and the other field stays empty. Record 1 gives
    // three, which passes only because the extra one is empty; the text "c" for a third field is
    // refused in AFailedImportWritesNothing.
    const std::string json = R"({"records": [{"number": 2, "texts": ["B"]},
        {"number": 1, "texts": ["A", "", ""]}]})";
    // Standard input has no name to take a format from, so the source is read as JSON.
    const ToolRun run = Run({ "import", "-", "--type", "2", "-o", Path("old.edt") }, json);
    ASSERT_EQ(run.Status, 0) << run.Err;
    // One run of 9 cells spans both fields of a record: the letter, then zeros through the rest of
    // Key and all of Raw.
    EXPECT_EQ(Read("old.edt"),
        FieldBytes(ShiftedCodes("A"), true, 9) + FieldBytes(ShiftedCodes("B"), true, 9));
}

// Tags become single cells, so a text may hold more characters than its field has cells; what
// follows the last cell must still be 0, and nothing may spill into the next field.
TEST_F(ExportImport, ImportWritesTagsAsOneCellAndZerosAfterTheText)
{
    // The title has 16 characters for a field of 8 cells, but its four tags take four cells. The
    // last tag of the body is in small letters and gives the same cell as <B3>.
    const std::string letters = R"({"records": [{"number": 1, "texts":
        ["<B3><B3><B3><B3>", "Hi,<B2>\u20ac \"yes\"<b3>"]}]})";
    ASSERT_EQ(Run({ "import", "-", "--type", "1", "-o", Path("letters.edt") }, letters).Status, 0);
    // The 56 cells at the end are records 2 and 3, which the source leaves out.
    EXPECT_EQ(Read("letters.edt"),
        FieldBytes("\xB3\xB3\xB3\xB3", false, 8)
            + FieldBytes(
                ShiftedCodes("Hi,") + "\xB2" + ShiftedCodes("\x80 \"yes\"") + "\xB3", false, 20)
            + FieldBytes("", false, 56));

    // Raw has 4 cells and is the last field of the last record, so the four tags must end exactly
    // at the end of the file.
    const std::string old = R"({"records": [{"number": 2, "texts": ["k", "<B4><B4><B4><B4>"]}]})";
    ASSERT_EQ(Run({ "import", "-", "--type", "2", "-o", Path("old.edt") }, old).Status, 0);
    EXPECT_EQ(Read("old.edt"),
        FieldBytes("", true, 9) + FieldBytes(ShiftedCodes("k"), true, 5) + "\xB4\xB4\xB4\xB4");
}

// Each broken source or refused text fails with one line naming the problem, and the target keeps
// its old bytes; no temporary file stays behind.
TEST_F(ExportImport, AFailedImportWritesNothing)
{
    const struct
    {
        const char *name;
        // A std::string because the UTF-16 source contains zero bytes; it is built with its
        // length, 6, as a plain literal would end at the first of them.
        std::string Source;
        const char *Type;
        // The beginning of the message. An entry that ends in a line feed fixes the whole line;
        // the others leave open what follows, such as the CSV reader's own words.
        std::string Message;
    } cases[] = {
        { "source.json", "{\"records\": [", "1",
            "the source is not valid JSON: the text ends too early at line 1, column 14\n" },
        { "source.json", "{\"records\": [],\n \"x\": ]}", "1",
            "the source is not valid JSON: unexpected text at line 2, column 7\n" },
        { "source.json", "{\"records\": [{\"number\": 1E400}]}", "1",
            "the source is not valid JSON: a number is out of range\n" },
        { "source.json", "{\"records\": [{\"number\": 1, \"texts\": [\"\xE9t\xE9\"]}]}", "1",
            "the file is not UTF-8; only UTF-8 is read (iconv --to-code=UTF-8 converts it)\n" },
        { "source.json", std::string("\xFF\xFE{\0}\0", 6), "1",
            "the file is in UTF-16; only UTF-8 is read (iconv --to-code=UTF-8 converts it)\n" },
        { "source.json", "{\"records\": [], \"records\": []}", "1",
            "the source gives the key \"records\" twice in one object\n" },
        { "source.json", "[]", "1",
            "the JSON source is not an export of quorvane-edt: it is not an object" },
        { "source.json", "{}", "1",
            "the JSON source is not an export of quorvane-edt: it has no \"records\"" },
        { "source.json", R"({"records": [{"number": 1.5, "texts": []}]})", "1",
            "the JSON source is not an export of quorvane-edt: record entry 1: \"number\" is not a "
            "whole number" },
        { "source.json", R"({"records": [{"number": 1, "texts": [7]}]})", "1",
            "the JSON source is not an export of quorvane-edt: record entry 1: a text is not a "
            "string" },
        { "source.json", R"({"records": [{"number": 1}]})", "1",
            "the JSON source is not an export of quorvane-edt: record entry 1 has no \"texts\"" },
        { "source.json", R"({"records": [], "tail": "0g"})", "1",
            "the JSON source is not an export of quorvane-edt: \"tail\" is not a text of "
            "hexadecimal digit pairs" },
        { "source.json", R"({"records": [{"number": 0, "texts": []}]})", "1",
            "record 0 is outside the document (records 1 to 3)" },
        { "source.json", R"({"records": [{"number": 4, "texts": []}]})", "1",
            "record 4 is outside the document (records 1 to 3)" },
        { "source.json", R"({"records": [{"number": 18446744073709551615, "texts": []}]})", "1",
            "record 18446744073709551615 is outside the document (records 1 to 3)" },
        // Beyond 64 bits a number is named by its digits, not by the float it is read as.
        { "source.json",
            R"({"records": [{"number": 1, "texts": []},
                {"number": 100000000000000000000, "texts": []}]})",
            "1", "record 100000000000000000000 is outside the document (records 1 to 3)" },
        { "source.json", R"({"records": [{"number": -100000000000000000000, "texts": []}]})", "1",
            "record -100000000000000000000 is outside the document (records 1 to 3)" },
        { "source.json", R"({"records": [{"number": 1e20, "texts": []}]})", "1",
            "the JSON source is not an export of quorvane-edt: record entry 1: \"number\" is not a "
            "whole number" },
        { "source.json", R"({"records": [{"number": 2, "texts": []}, {"number": 2, "texts": []}]})",
            "1", "record 2 is given twice" },
        { "source.json", R"({"records": [{"number": 1, "texts": ["a", "b", "c"]}]})", "1",
            "record 1 has a text for field 3, but the type has 2 fields" },
        { "source.json", R"({"records": [{"number": 2, "texts": ["", "\ud83d\ude00"]}]})", "1",
            "record 2, field 2 (Body): character 1: the character U+1F600 cannot be stored in the "
            "game's texts" },
        { "source.json", R"({"charset": "klingon", "records": []})", "1",
            "\"charset\" names no character set (western, russian, polish or unicode): klingon" },
        { "source.json", R"({"records": [{"number": 1, "texts": ["a\u0000b"]}]})", "1",
            "record 1, field 1 (Title): character 2: (U+0000) would read back as the end of the "
            "text" },
        { "source.json", R"({"records": [{"number": 3, "texts": ["xxxxxxxxx"]}]})", "1",
            "record 3, field 1 (Title): the text is 9 characters long, the field holds 8" },
        { "source.csv", "number,label,Title,Body\r\n1,\"open", "1",
            "the source is not valid CSV: " },
        { "source.csv", "number,label,Title,Body\r\n1,a\"b", "1", "the source is not valid CSV: " },
        { "source.csv", "1,label,text\r\n", "1",
            "the CSV source does not begin with the header row number,label,<field captions>" },
        { "source.csv", "", "1",
            "the CSV source does not begin with the header row number,label,<field captions>" },
        { "source.csv", "number,label,Title,Body\r\nfirst,x,,\r\n", "1",
            "line 2 of the CSV source: \"first\" is not a record number" },
        { "source.csv", "number,label,Title,Body\r\n-1,x,,\r\n", "1",
            "line 2 of the CSV source: \"-1\" is not a record number" },
        { "source.csv", "number,label,Title,Body\r\ntail,0\r\n", "1",
            "line 2 of the CSV source: a tail row holds \"tail\" and hexadecimal digit pairs" },
        { "source.csv", "number,label,Title,Body\r\n2,,\xE9t\xE9,\r\n", "1",
            "the file is not UTF-8; only UTF-8 is read (iconv --to-code=UTF-8 converts it)\n" },
        { "source.csv", "number,label,Title,Body\r\n1,x,Dea", "1",
            "line 2 of the CSV source: the row has 3 cells, the header 4\n" },
        { "source.csv", "number,label,Title,Body\r\n1,x,\"a\r\nb\",c\r\n2,y,z,w,v\r\n", "1",
            "line 4 of the CSV source: the row has 5 cells, the header 4\n" },
    };
    // The target exists before the first case, so a write that was begun and then given up would
    // show as changed bytes.
    const std::string target = Write("letters.edt", LettersFile());
    for (const auto &c : cases) {
        const std::string source = Write(c.name, c.Source);
        const ToolRun run = Run({ "import", source, "--type", c.Type, "-o", target });
        EXPECT_EQ(run.Status, 1) << c.Source;
        const std::string expected = "quorvane-edt: " + source + ": " + c.Message;
        EXPECT_EQ(run.Err.substr(0, expected.size()), expected) << c.Source;
        // The closing line comes last, after the line about the problem, and names the source, not
        // the target.
        EXPECT_TRUE(run.Err.ends_with("quorvane-edt: " + source + ": nothing was written\n"))
            << run.Err;
        EXPECT_EQ(Read("letters.edt"), LettersFile()) << c.Source;
        // With the source gone, the target must be the only name left, so a temporary file of any
        // name would fail the check.
        std::filesystem::remove(source);
        EXPECT_EQ(Files(), (Strings { "letters.edt" })) << c.Source;
    }
    // A type the catalogue lacks is trouble, not a problem of the source.
    const ToolRun noType = Run(
        { "import", Write("source.json", R"({"records": []})"), "--type", "7", "-o", target });
    EXPECT_EQ(noType.Status, 2);
    EXPECT_EQ(noType.Err, "quorvane-edt: no file type number 7 in the catalogue (1 to 2)\n");
    EXPECT_EQ(Read("letters.edt"), LettersFile());
}

TEST_F(ExportImport, AMissingSourceOrAReadOnlyTargetIsRefused)
{
    // The source is opened before any target is made, or at least no target remains: the folder is
    // still empty afterwards.
    const ToolRun missing
        = Run({ "import", Path("none.json"), "--type", "1", "-o", Path("letters.edt") });
    EXPECT_EQ(missing.Status, 2);
    EXPECT_EQ(missing.Err, "quorvane-edt: " + Path("none.json") + ": No such file or directory\n");
    EXPECT_EQ(Files(), Strings {});

    const std::string target = Write("letters.edt", LettersFile());
    // Only the file loses its write permission. The folder stays writable, so the mode of the
    // target itself has to stop the import.
    std::filesystem::permissions(target, static_cast<std::filesystem::perms>(0444));
    // A valid source without records would otherwise be imported and clear the target, so the
    // check of the bytes below means something.
    const std::string source = Write("empty.json", R"({"records": []})");
    const ToolRun readOnly = Run({ "import", source, "--type", "1", "-o", target });
    EXPECT_EQ(readOnly.Status, 2);
    EXPECT_EQ(
        readOnly.Err, "quorvane-edt: " + target + ": the file is read-only; nothing was written\n");
    EXPECT_EQ(Read("letters.edt"), LettersFile());
    EXPECT_EQ(Files(), (Strings { "empty.json", "letters.edt" }));
}

TEST_F(ExportImport, ImportFormatFollowsTheSourceNameUnlessGiven)
{
    // One row for record 1 with "k" in Key. The same text is used under four names and options, so
    // only the choice of format differs between the runs.
    const std::string csv = "number,label,Key,Raw\r\n1,,k,\r\n";
    // The ending selects CSV in capitals as well.
    ASSERT_EQ(
        Run({ "import", Write("notes.CSV", csv), "--type", "2", "-o", Path("a.edt") }).Status, 0);
    // Here --format outranks the ending .txt, which by itself stands for the text listing.
    ASSERT_EQ(Run({ "import", Write("notes.txt", csv), "--type", "2", "-o", Path("b.edt"),
                      "--format", "csv" })
                  .Status,
        0);
    EXPECT_EQ(Read("a.edt"), FieldBytes(ShiftedCodes("k"), true, 9) + FieldBytes("", true, 9));
    EXPECT_EQ(Read("b.edt"), Read("a.edt"));
    // The same file without --format is taken for a listing because of its name. Its content,
    // which is valid CSV, is not used to guess the format.
    const ToolRun listing
        = Run({ "import", Path("notes.txt"), "--type", "2", "-o", Path("c.edt") });
    EXPECT_EQ(listing.Status, 1);
    EXPECT_EQ(listing.Err,
        "quorvane-edt: " + Path("notes.txt")
            + ": a text listing is for reading and diffs; import a JSON, CSV, PO or XLIFF export\n"
            + "quorvane-edt: " + Path("notes.txt") + ": nothing was written\n");
    // A name without an ending falls back to JSON, and the CSV text then fails as JSON.
    const ToolRun asJson
        = Run({ "import", Write("notes", csv), "--type", "2", "-o", Path("c.edt") });
    EXPECT_EQ(asJson.Status, 1);
    EXPECT_EQ(
        asJson.Err.rfind("quorvane-edt: " + Path("notes") + ": the source is not valid JSON", 0),
        0u);
}

// Export chooses its format by the same rule: --format, else the output's name, else JSON.
TEST_F(ExportImport, ExportFormatFollowsTheOutputNameUnlessGiven)
{
    const std::string edt = Write("letters.edt", LettersFile());
    // The last two cases give both a name and a --format that disagree, and the option wins.
    const struct
    {
        const char *Output;
        // Null where the run gets no --format.
        const char *Format;
        const char *Begins;
        // The translators' format the case needs, which a build may lack.
        const char *Needs = nullptr;
    } cases[] = {
        { "de.po", nullptr, "msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: letters.edt", "po" },
        { "de.PO", nullptr, "msgid \"\"\n", "po" },
        { "de.xlf", nullptr, "<?xml", "xliff" },
        { "de.xliff", nullptr, "<?xml", "xliff" },
        { "de.csv", nullptr, "number,label,Title,Body\r\n" },
        { "de.txt", nullptr, "Type 1: Letters\n" },
        { "de.json", nullptr, "{" },
        { "de", nullptr, "{" },
        { "de.po", "json", "{" },
        { "de.txt", "csv", "number,label" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.Output) + " " + (c.Format ? c.Format : ""));
        // Leaves out just this case, so a build without PO or XLIFF still checks the others.
        if (c.Needs && !MissingFormat(c.Needs).empty())
            continue;
        std::vector<std::string> arguments { "export", edt, "-o", Path(c.Output) };
        if (c.Format)
            arguments.insert(arguments.end(), { "--format", c.Format });
        const ToolRun run = Run(arguments);
        ASSERT_EQ(run.Status, 0) << run.Err;
        // A search backwards from position 0 can match only there, so 0 means that the output
        // begins with the text.
        EXPECT_EQ(Read(c.Output).rfind(c.Begins, 0), 0u) << Read(c.Output);
        // Several cases write de.po or de.txt again; removing the output makes sure that the next
        // one is read from its own run.
        std::filesystem::remove(Path(c.Output));
    }
}

} // namespace

namespace {

using quorvane::ToolRun;

// Every file the tool writes goes through the writer's target check.
TEST_F(ExportImport, OutputsReplaceOnlyRegularFilesAndNeverAnInput)
{
    const std::string edt = Write("letters.edt", LettersFile());
    // The export would replace the very file it reads, so it must be refused before the target is
    // touched.
    const ToolRun self = Run({ "export", edt, "-o", edt });
    EXPECT_EQ(self.Status, 2);
    EXPECT_NE(self.Err.find("Is also an input"), std::string::npos) << self.Err;
    EXPECT_EQ(Read("letters.edt"), LettersFile());
    // One input and a trailing separator is a folder; "-o -" is standard output.
    ASSERT_EQ(Run({ "export", edt, "-o", Path("texts") + "/" }).Status, 0);
    EXPECT_TRUE(std::filesystem::exists(Path("texts/letters.edt.json")));
    EXPECT_EQ(nlohmann::json::parse(Run({ "export", edt, "-o", "-" }).Out)["type"]["index"], 1);
    const std::string fifo = Path("pipe");
    // Opening a pipe for writing waits until something reads from it. Nothing does here, so the
    // tool has to refuse the pipe before it opens it, or the run would hang. Where no pipe can be
    // made, this part is left out.
    if (MakeFifo(fifo)) {
        const ToolRun pipe = Run({ "export", edt, "-o", fifo });
        EXPECT_EQ(pipe.Status, 2);
        EXPECT_NE(pipe.Err.find("Is not a file"), std::string::npos) << pipe.Err;
    }
    // A link writes the file it points to, whose permissions stay.
    const std::string json = Write("texts.json", "old");
    // The link's target is relative and so is looked up in the link's own folder. The skip ends
    // the test here, after the checks that need neither links nor permission bits.
    if (!HasPermissionBits() || !MakeSymbolicLink("texts.json", Path("link.json")))
        GTEST_SKIP() << "needs permission bits and symbolic links";
    // 0640 differs from the 0644 that a new file gets under the common umask 022, so a target made
    // anew without taking over the old mode would be noticed.
    std::filesystem::permissions(json, static_cast<std::filesystem::perms>(0640));
    ASSERT_EQ(Run({ "export", edt, "-o", Path("link.json") }).Status, 0);
    // Renaming a finished file onto the link's own name would have replaced the link with a
    // regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.json")));
    EXPECT_EQ(nlohmann::json::parse(Read("texts.json"))["type"]["index"], 1);
    EXPECT_EQ(
        std::filesystem::status(json).permissions(), static_cast<std::filesystem::perms>(0640));
}

// Characters the field cannot hold as themselves are refused with their places, all in one run,
// or written the editor's way under --lossy with each change listed.
TEST_F(ExportImport, ImportRefusesUnfaithfulCharactersUnlessLossy)
{
    // The sign U+00B1 is 177, and shifted by one it would be stored as 178, the code of the tag
    // <B2>. Record 3 comes first in the source, but the messages follow the order of the records
    // in the document.
    const std::string source = Write("texts.json",
        R"({"records": [{"number": 3, "texts": ["\u00b1", "a\tb"]},
            {"number": 1, "texts": ["xxxxxxxxxx", "\u00ff"]}]})");
    const ToolRun refused = Run({ "import", source, "--type", "1", "-o", Path("out.edt") });
    EXPECT_EQ(refused.Status, 1);
    // A ÿ is stored as 256 in two-byte cells, and reads back as itself.
    EXPECT_EQ(refused.Err,
        "quorvane-edt: " + source
            + ": record 1, field 1 (Title): the text is 10 characters long, the field holds 8\n"
            + "quorvane-edt: " + source
            + ": record 3, field 1 (Title): character 1: '\u00b1' (U+00B1) would read back as "
              "<B2>; --lossy writes it so\n"
            + "quorvane-edt: " + source
            + ": record 3, field 2 (Body): character 2: (U+0009) would read back as the "
              "character 255 (a control code); --lossy writes it so\n"
            + "quorvane-edt: " + source + ": nothing was written\n");
    EXPECT_FALSE(std::filesystem::exists(Path("out.edt")));
}

// Columns are taken by caption, in any order and case; the JSON type is the default.
TEST_F(ExportImport, CsvColumnsByCaptionAndTheRecordedJsonType)
{
    // The captions differ from the catalogue in case and order, and label stands between them, so
    // neither position nor spelling in capitals may decide the field.
    const std::string csv = Write("texts.csv", "number,BODY,label,title\r\n1,b,x,t\r\n");
    ASSERT_EQ(Run({ "import", csv, "--type", "1", "-o", Path("a.edt") }).Status, 0);
    // 56 bytes are record 1: 28 cells of two bytes.
    EXPECT_EQ(Read("a.edt").substr(0, 56),
        FieldBytes(ShiftedCodes("t"), false, 8) + FieldBytes(ShiftedCodes("b"), false, 20));
    // The header alone is enough for the refusal; a column that matches no field is not silently
    // dropped.
    const ToolRun unknown = Run({ "import", Write("u.csv", "number,Title,Body,Note\r\n"), "--type",
        "1", "-o", Path("b.edt") });
    EXPECT_EQ(unknown.Status, 1);
    EXPECT_NE(unknown.Err.find("the column \"Note\" is no field of the type"), std::string::npos);

    const std::string edt = Write("letters.edt", LettersFile());
    const std::string json = Path("letters.json");
    ASSERT_EQ(Run({ "export", edt, "-o", json }).Status, 0);
    // No --type: the number comes from the "type" that the export recorded. The --lossy is needed
    // for record 2, whose control code was exported as U+00FF.
    ASSERT_EQ(Run({ "import", json, "-o", Path("c.edt"), "--lossy" }).Status, 0);
    // The file records type 1, so asking for type 2 is a conflict. It counts as trouble with the
    // call, status 2, and the message points to the option that overrides it.
    const ToolRun other = Run({ "import", json, "--type", "2", "-o", Path("d.edt") });
    EXPECT_EQ(other.Status, 2);
    EXPECT_NE(other.Err.find("--force-type"), std::string::npos) << other.Err;
}

// The translator's round trip: PO and XLIFF out, back in, the same bytes; msgfmt accepts the PO.
TEST_F(ExportImport, PoAndXliffRoundTripToTheSameBytes)
{
    // The whole test is skipped if either format is missing, because the checks behind the loop
    // read the outputs of both.
    for (const char *format : { "po", "xliff" })
        if (const std::string missing = MissingFormat(format); !missing.empty())
            GTEST_SKIP() << missing;
    // The name selects type 1 for the export, which gets no --type. The texts hold plain
    // characters and one tag, with no control codes, so the import succeeds without --lossy even
    // where there is no base. The byte 7 at the end checks that the tail survives both formats.
    const std::string original = Write("LETTER01.EDT",
        FieldBytes(ShiftedCodes("Dear Sir"), false, 8)
            + FieldBytes(ShiftedCodes("Hi,") + "\xB2" + ShiftedCodes("you"), false, 20)
            + FieldBytes("", false, 56) + "\x07");
    for (const std::string format : { "po", "xliff" }) {
        SCOPED_TRACE(format);
        const std::string exported = Path("texts." + format);
        ASSERT_EQ(Run({ "export", original, "--format", format, "-o", exported }).Status, 0);
        // Nothing has been translated, and the PO has empty msgstr entries, as checked below. The
        // original texts must therefore stand in for missing translations, or the file would come
        // back empty.
        const ToolRun back = Run({ "import", exported, "--type", "1", "-o", Path("back.edt") });
        ASSERT_EQ(back.Status, 0) << back.Err;
        EXPECT_EQ(Read("back.edt"), Read("LETTER01.EDT"));
        // With the original as base the result must be the same, so an untranslated entry does not
        // clear the base's text either.
        const ToolRun merged = Run(
            { "import", exported, "--type", "1", "--base", original, "-o", Path("merged.edt") });
        ASSERT_EQ(merged.Status, 0) << merged.Err;
        EXPECT_EQ(Read("merged.edt"), Read("LETTER01.EDT"));
    }
    // Has gettext's own program read the PO and throws the compiled result away; only its exit
    // status counts.
    const ToolRun msgfmt
        = RunProgram("/usr/bin/msgfmt", { "--check-format", "-o", "/dev/null", Path("texts.po") });
    EXPECT_EQ(msgfmt.Status, 0) << msgfmt.Err;
    const std::string po = Read("texts.po");
    // The context joins the record's number, counted from 0, with the field's caption, which keeps
    // equal texts in different records apart. The limit of 8 cells is given twice, as a comment
    // for people and as a flag.
    EXPECT_NE(
        po.find("#. 0. Dear Sir\n#. at most 8 characters\n#, max-length:8\nmsgctxt \"0 / Title\"\n"
                "msgid \"Dear Sir\"\nmsgstr \"\""),
        std::string::npos)
        << po;
    const std::string xliff = Read("texts.xliff");
    EXPECT_NE(xliff.find("maxwidth=\"20\" size-unit=\"char\""), std::string::npos) << xliff;
    // The tag <B2> travels as an inline element with its spelling escaped inside, apart from the
    // words around it.
    EXPECT_NE(xliff.find("<ph id=\"1\" ctype=\"lb\">&lt;B2&gt;</ph>"), std::string::npos) << xliff;
}

// Markup in a text goes out as entities, in content and in attributes, and a quote in content as
// itself; the file reads back to the same bytes.
TEST_F(ExportImport, XliffEscapesMarkupInTextsAndAttributes)
{
    if (const std::string missing = MissingFormat("xliff"); !missing.empty())
        GTEST_SKIP() << missing;
    // The file name has an ampersand as well, because it ends up in an attribute. It matches no
    // pattern of the catalogue, so both runs name the type. In the body, <x> looks like a tag but
    // is three ordinary characters and must come back as such.
    const std::string original = Write("say a & b.edt",
        FieldBytes(ShiftedCodes("a<b&c"), false, 8)
            + FieldBytes(ShiftedCodes("Tom & \"Jo\" <x>"), false, 20) + FieldBytes("", false, 56)
            + "\x07");
    const std::string exported = Path("texts.xliff");
    ASSERT_EQ(
        Run({ "export", original, "--type", "1", "--format", "xliff", "-o", exported }).Status, 0);
    const std::string xliff = Read("texts.xliff");
    EXPECT_NE(xliff.find("<source>Tom &amp; \"Jo\" &lt;x&gt;</source>"), std::string::npos)
        << xliff;
    // The label is built from the title, so the title's markup has to be escaped here a second
    // time, outside its own source element.
    EXPECT_NE(xliff.find("<note from=\"record\">0. a&lt;b&amp;c</note>"), std::string::npos)
        << xliff;
    EXPECT_NE(xliff.find("original=\"say a &amp; b.edt\""), std::string::npos) << xliff;
    const ToolRun back = Run({ "import", exported, "--type", "1", "-o", Path("back.edt") });
    ASSERT_EQ(back.Status, 0) << back.Err;
    // Equal bytes show that each entity was turned back exactly once, and that the tail came
    // along.
    EXPECT_EQ(Read("back.edt"), Read("say a & b.edt"));
}

} // namespace
