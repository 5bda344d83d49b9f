// SPDX-License-Identifier: GPL-3.0-or-later
#include "edt_fixture.h"

#include "files/utf8_path.h"

#include "document/edt_reader.h"
#include "document/edt_writer.h"
#include "support/fixed_write_questions.h"

#include <algorithm>
#include <filesystem>

// The CLI fixture: a test catalogue in a temporary folder and EDT files built cell by cell.

namespace quorvane {

// Gives the command-line tests a temporary folder with a catalogue of two types, runs of the tool
// against it, and the bytes to expect from them. Constructing ToolTest writes this text to
// types.ini and loads the same file into m_catalogue, so a tool run and the in-process OpenAndSave
// and EveryFieldEdited work from the same types. The order of the sections gives the type numbers
// 1 and 2. LettersFile and LettersWith build type 1 files of 168 bytes: 3 records of 28 two-byte
// cells.
const char *const kToolCatalogue = "version=test\r\n"
                                   "[Letters]\r\n"
                                   "name=Letters\r\n"
                                   "filename=letters,letter[num2]\r\n"
                                   "records=3\r\n"
                                   "recordnames=&{1}\r\n"
                                   "contents=Title,8,Body,20\r\n"
                                   "boxheights=0,60\r\n"
                                   "[Old]\r\n"
                                   "name=Old notes\r\n"
                                   "filename=old\r\n"
                                   "records=2\r\n"
                                   "recordnames=First,Second\r\n"
                                   "contents=Key,5,Raw,4\r\n"
                                   "oldformat=yes\r\n"
                                   "notencoded=2\r\n";

ToolTest::ToolTest()
{
    m_cataloguePath = m_dir.write("types.ini", kToolCatalogue);
    // An EXPECT, because an ASSERT returns from its function and cannot stand in a constructor;
    // the test body still runs after a failed load.
    EXPECT_EQ(LoadCatalogueFile(m_cataloguePath, m_catalogue), CatalogueStatus::Read);
}

ToolRun ToolTest::Run(std::vector<std::string> arguments, const std::string &input) const
{
    // The option stands ahead of the subcommand, so the arguments of a test begin with "export" or
    // "import".
    arguments.insert(arguments.begin(), { "--catalogue", m_cataloguePath });
    return RunTool(arguments, input);
}

std::string ToolTest::MissingFormat(const std::string &format) const
{
    // The type is given because format.edt matches no filename of the catalogue.
    const ToolRun run = Run({ "export", Write("format.edt", LettersFile()), "--type",
        std::to_string(kLetters), "--format", format });
    // Removed at once, so that a later Files() does not list it.
    std::filesystem::remove(Utf8Path(Path("format.edt")));
    // Any other failure also gives "", so the caller goes on and fails in its own checks instead
    // of skipping.
    return run.Status != 0 && run.Err.find("this build of quorvane-edt has no") != std::string::npos
        ? run.Err
        : std::string();
}

std::vector<std::string> ToolTest::Files() const
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(Utf8Path(m_dir.path()))) {
        const std::string name = Utf8String(entry.path().filename());
        if (name != "types.ini")
            names.push_back(name);
    }
    // A directory is walked in no promised order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string ToolTest::OpenAndSave(const std::string &bytes, int type) const
{
    FixedWriteQuestions questions(ReadOnlyAnswer::No, false);
    return EncodeDocument(ReadEdtBytes(bytes, m_catalogue.Type(type)), questions);
}

std::string ToolTest::EveryFieldEdited(const std::string &bytes, int type) const
{
    FixedWriteQuestions questions(ReadOnlyAnswer::No, false);
    Document document = ReadEdtBytes(bytes, m_catalogue.Type(type));
    // The one difference from OpenAndSave: without Original the writer has only the texts to
    // encode, not the bytes that were read.
    document.Original.reset();
    return EncodeDocument(document, questions);
}

std::string LettersFile()
{
    // Record 1: tags, a euro sign (0x80), a quote, a comma; the title fills its field.
    // Record 2: a control code, a space stored as 33, a plain 180 (cell 181), text after a 0 cell.
    // Record 3: empty.
    const std::string record1 = FieldBytes(ShiftedCodes("Dear Sir"), false, 8)
        + FieldBytes(
            ShiftedCodes("Hi,") + "\xB2" + ShiftedCodes("\x80 \"yes\"") + "\xB3", false, 20);
    // The 0 cell is added as a char; the literal "\0" would append nothing.
    const std::string record2 = FieldBytes(ShiftedCodes("Note") + "\x09" + "!" + "\xB5", false, 8)
        + FieldBytes(std::string(ShiftedCodes("ok")) + '\0' + ShiftedCodes("junk"), false, 20);
    const std::string record3 = FieldBytes("", false, 8) + FieldBytes("", false, 20);
    return record1 + record2 + record3;
}

std::string LettersWith(std::string_view title, std::string_view body)
{
    // The last call spans both fields of record 3, 8 + 20 cells.
    return FieldBytes(title, false, 8) + FieldBytes(body, false, 20)
        + FieldBytes(ShiftedCodes("Note"), false, 8) + FieldBytes(ShiftedCodes("ok"), false, 20)
        + FieldBytes("", false, 28);
}

} // namespace quorvane
