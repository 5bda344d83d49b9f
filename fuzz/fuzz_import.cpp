// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a JSON or CSV import source for a few small file types: the import either refuses
// with a message or gives a file whose export, imported again, reproduces what opening and saving
// it writes, byte for byte.
#include "catalogue/catalogue.h"
#include "commands/tool_write_questions.h"
#include "common/tool_failure.h"
#include "document/document.h"
#include "document/document_error.h"
#include "document/edt_reader.h"
#include "document/edt_writer.h"
#include "document/tags.h"
#include "formats/document_csv.h"
#include "formats/document_json.h"
#include "formats/import_source.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace quorvane;

namespace {

// Two-byte cells; one-byte cells with an unshifted field and an odd size; a single field.
constexpr std::string_view kTypes = "[Two fields]\n"
                                    "records=4\n"
                                    "recordnames=&{1}\n"
                                    "contents=Name,6,Text,12\n"
                                    "[One byte]\n"
                                    "records=3\n"
                                    "contents=A,5,B,3,C,4\n"
                                    "oldformat=yes\n"
                                    "notencoded=2\n"
                                    "[Lines]\n"
                                    "records=2\n"
                                    "contents=Line,20\n";

const Catalogue &Types()
{
    static const Catalogue catalogue = [] {
        Catalogue parsed;
        FUZZ_CHECK(ParseCatalogue(kTypes, parsed) == CatalogueStatus::Read);
        return parsed;
    }();
    return catalogue;
}

// The first input byte: bit 0 CSV instead of JSON, bits 1-2 the line-break policy, bits 3-4 the
// file type. The rest is the source.
struct Setup
{
    bool Csv = false;
    LineBreakPolicy Policy = LineBreakPolicy::Refuse;
    int Type = 1;
};

Setup SetupOf(uint8_t flags)
{
    constexpr LineBreakPolicy kPolicies[] = { LineBreakPolicy::Refuse, LineBreakPolicy::Space,
        LineBreakPolicy::Keep, LineBreakPolicy::Refuse };
    return { (flags & 1) != 0, kPolicies[(flags >> 1) & 3], 1 + ((flags >> 3) & 3) % 3 };
}

ImportSource Parse(std::string_view text, bool csv)
{
    return csv ? ParseCsvSource(text) : ParseJsonSource(std::string(text));
}

// A refused save names a text that is longer than its field.
void CheckTooLong(const DocumentError &error, const Document &document)
{
    FUZZ_CHECK(error.Failure() == DocumentFailure::TooLong);
    FUZZ_CHECK(error.Record() >= 1 && error.Record() <= document.RecordCount);
    FUZZ_CHECK(error.Field() >= 1 && error.Field() <= document.FieldCount);
    FUZZ_CHECK(CodedLength(document.Texts(error.Field(), error.Record()))
        > static_cast<size_t>(FieldSize(document.CurrentType, error.Field())));
}

void CheckNoLineBreaks(const Document &document)
{
    for (const std::u16string &text : document.AllTexts())
        FUZZ_CHECK(text.find_first_of(u"\r\n") == std::u16string::npos);
}

// Export in both formats, import again: over the file itself, the file's bytes (an open and save);
// over nothing, the bytes of an edit of every field.
void CheckExportImportsBack(const std::string &file, const FileType &type, const std::string &tail)
{
    ToolWriteQuestions questions(LineBreakPolicy::Refuse);
    const Document opened = ReadEdtBytes(file, type);
    FUZZ_CHECK(opened.Tail == tail);
    FUZZ_CHECK(EncodeDocument(opened, questions) == file);
    Document edited = opened;
    edited.Original.reset();
    const std::string saved = EncodeDocument(edited, questions);
    FUZZ_CHECK(EncodeDocument(ReadEdtBytes(saved, type), questions) == saved);
    const ImportRules rules { LineBreakPolicy::Refuse, true };
    for (const bool csv : { false, true }) {
        const std::string exported = csv ? DocumentCsv(opened) : DocumentJson(opened, 1).dump();
        const Document imported = DocumentFromSource(type, Parse(exported, csv), rules);
        FUZZ_CHECK(EncodeDocument(imported, questions) == saved);
        const Document based = DocumentFromSource(opened, Parse(exported, csv), rules);
        FUZZ_CHECK(EncodeDocument(based, questions) == file);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const Setup setup = SetupOf(data[0]);
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
    const FileType &type = Types().Type(setup.Type);

    Document document;
    try {
        document = DocumentFromSource(type, Parse(text, setup.Csv), { setup.Policy, false });
    } catch (const ToolFailure &) {
        return 0;
    }
    if (setup.Policy == LineBreakPolicy::Refuse)
        CheckNoLineBreaks(document);

    ToolWriteQuestions questions(setup.Policy);
    std::string file;
    try {
        file = EncodeDocument(document, questions);
    } catch (const DocumentError &error) {
        CheckTooLong(error, document);
        return 0;
    }
    CheckExportImportsBack(file, type, document.Tail);
    return 0;
}
