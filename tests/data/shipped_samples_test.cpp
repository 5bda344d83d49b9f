// SPDX-License-Identifier: GPL-3.0-or-later
// The sample documents beside the editor: their names select their types, they hold the texts of
// their sources, saving them changes nothing, and quorvane-edt's export then import gives them back
// byte for byte.

#include "catalogue/auto_select.h"
#include "catalogue/catalogue.h"
#include "document/edt_reader.h"
#include "document/edt_writer.h"
#include "document/write_questions.h"
#include "formats/document_json.h"
#include "formats/import_source.h"
#include "support/run_tool.h"
#include "support/scripted_write_questions.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

using namespace quorvane;

namespace {

// Open does the shared work here: it reads the shipped catalogue, lets the file name pick the type
// and decodes the sample with that type. The tests then compare the result with the sample's own
// bytes, with its JSON source, or with a file that went through the command-line tool and back. A
// type of 0 means that no entry matched, so each test asserts on it before it uses the document.
const char *const kSamples[] = { "Email.edt", "ItemDesc.edt", "FlowerDesc.edt", "quests.edt" };

std::string SamplePath(const std::string &name)
{
    return std::string(QUORVANE_PROGRAM_DIR) + "/samples/" + name;
}

// Only the part before the first dot is kept, so Email.edt leads to Email.json in the source
// folder.
std::string SourcePath(const std::string &name)
{
    return std::string(QUORVANE_SAMPLE_SOURCES) + "/" + name.substr(0, name.find('.')) + ".json";
}

struct OpenedSample
{
    int Type = 0;
    quorvane::Document Document;
};

OpenedSample Open(const std::string &name)
{
    Catalogue catalogue;
    // EXPECT and not ASSERT: a fatal gtest assertion returns without a value, which a function
    // returning OpenedSample cannot do.
    EXPECT_EQ(
        LoadCatalogue(DataFolders { { QUORVANE_PROGRAM_DIR } }, catalogue), CatalogueStatus::Read);
    OpenedSample opened;
    opened.Type = AutoSelectType(name, catalogue);
    // With no matching type there is nothing to decode by, so Document stays as constructed and
    // the caller learns of it from Type.
    if (opened.Type != 0)
        opened.Document = ReadEdtFile(SamplePath(name), catalogue.Type(opened.Type));
    return opened;
}

TEST(ShippedSamples, OpenUnderTheirOwnTypeAndSaveUnchanged)
{
    for (const char *name : kSamples) {
        SCOPED_TRACE(name);
        const OpenedSample opened = Open(name);
        ASSERT_NE(opened.Type, 0);
        // Texts takes the field first and the record second, both counted from 1.
        EXPECT_FALSE(opened.Document.Texts(1, 1).empty());
        EXPECT_TRUE(opened.Document.Tail.empty());
        // No question is expected: every sample saves as it is.
        ScriptedWriteQuestions questions;
        EXPECT_EQ(EncodeDocument(opened.Document, questions), ReadWholeFile(SamplePath(name)));
    }
}

TEST(ShippedSamples, HoldTheTextsOfTheirSources)
{
    for (const char *name : kSamples) {
        SCOPED_TRACE(name);
        const OpenedSample opened = Open(name);
        ASSERT_NE(opened.Type, 0);
        // The source is built under the type the sample was opened with, so the same field and
        // record numbers can be compared on both sides.
        const Document source = DocumentFromSource(opened.Document.CurrentType,
            ParseJsonSource(ReadWholeFile(SourcePath(name))), ImportRules {});
        for (int i = 1; i <= source.RecordCount; ++i)
            for (int j = 1; j <= source.FieldCount; ++j)
                EXPECT_EQ(opened.Document.Texts(j, i), source.Texts(j, i))
                    << "record " << i << ", field " << j;
    }
}

TEST(ShippedSamples, EmailShowsAllThreeTags)
{
    const OpenedSample opened = Open("Email.edt");
    ASSERT_NE(opened.Type, 0);
    // The texts of field 1 are joined over all records, so the three tags may stand in different
    // records.
    std::u16string all;
    for (int i = 1; i <= opened.Document.RecordCount; ++i)
        all += opened.Document.Texts(1, i);
    for (const char16_t *tag : { u"<B2>", u"<B3>", u"<B4>" })
        EXPECT_NE(all.find(tag), std::u16string::npos);
}

TEST(ShippedSamples, ExportThenImportGivesThemBackByteForByte)
{
    const TempDir folder;
    const std::string catalogue = std::string(QUORVANE_PROGRAM_DIR) + "/types.ini";
    for (const char *name : kSamples) {
        const OpenedSample opened = Open(name);
        ASSERT_NE(opened.Type, 0) << name;
        for (const char *format : { "json", "csv" }) {
            SCOPED_TRACE(std::string(name) + " as " + format);
            // For Email.edt and json the two paths end in Email.edt.json and json_Email.edt. With
            // the format in both names, the csv round cannot pass on a file left by the json
            // round.
            const std::string exported = folder.file(std::string(name) + "." + format);
            const std::string imported = folder.file(std::string(format) + "_" + name);
            ASSERT_EQ(RunTool({ "--catalogue", catalogue, "export", SamplePath(name), "--format",
                                  format, "-o", exported })
                          .Status,
                0);
            // The import reads what the export has just written, so a failed export must end the
            // test first, which ASSERT_EQ on its status does.
            ASSERT_EQ(RunTool({ "--catalogue", catalogue, "import", exported, "--format", format,
                                  "--type", std::to_string(opened.Type), "-o", imported })
                          .Status,
                0);
            EXPECT_EQ(ReadWholeFile(imported), ReadWholeFile(SamplePath(name)));
        }
    }
}

} // namespace
