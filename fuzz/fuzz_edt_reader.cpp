// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an EDT file, read as each entry of any small types.ini: reading either fails with a
// DocumentError or gives a document of the declared shape that saves and reads back to its texts.
#include "catalogue/catalogue.h"
#include "document/document.h"
#include "document/document_error.h"
#include "document/edt_reader.h"
#include "document/edt_writer.h"
#include "document/write_questions.h"
#include "fuzz_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace quorvane;

namespace {

// The input is a types.ini, a byte 0, then the file's bytes; only the first entries are tried.
constexpr int kMaxEntriesTried = 3;
// Saving is only tried for layouts up to this size, so that one input cannot take the run's memory.
constexpr long long kMaxSavedLayout = 1 << 20;

// A read document holds no line breaks (they read as the character 255), so nothing may be asked.
class NoQuestions : public WriteQuestions
{
public:
    ReadOnlyAnswer RemoveReadOnly() override
    {
        FUZZ_CHECK(false);
        return ReadOnlyAnswer::Cancel;
    }
    bool ConvertLineBreak(LineBreak) override
    {
        FUZZ_CHECK(false);
        return false;
    }
};

long long LayoutBytes(const Document &document)
{
    long long recordBytes = 0;
    for (int j = 1; j <= document.FieldCount; ++j)
        recordBytes += FieldSize(document.CurrentType, j);
    return recordBytes * (document.CurrentType.oldformat ? 1 : 2) * document.RecordCount;
}

bool IsShifted(const Document &document, int field)
{
    return !FieldEncodingOf(document.CurrentType, field).Unshifted;
}

// Formatting codes reach a text only as tags; a shifted field's stored 181 reads as a plain 180.
void CheckTextsHoldNoRawCodes(const Document &document)
{
    for (int i = 1; i <= document.RecordCount; ++i) {
        for (int j = 1; j <= document.FieldCount; ++j) {
            for (const char16_t code : document.Texts(j, i)) {
                FUZZ_CHECK(code != 0 && code != 178 && code != 179);
                FUZZ_CHECK(code != 180 || IsShifted(document, j));
            }
        }
        RecordLabel(document, i);
    }
}

// What a text reads as after an edit of its field is saved: a 255 (a stored control code) of a
// shifted field of one-byte cells is saved as a space, and every tag, whatever the case of its
// letter, reads back with a capital B.
std::u16string TextAfterEdit(std::u16string_view text, bool shiftedBytes)
{
    std::u16string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::u16string_view rest = text.substr(i);
        const bool tag = rest.size() >= 4 && rest[0] == '<' && (rest[1] == 'B' || rest[1] == 'b')
            && rest[2] >= '2' && rest[2] <= '4' && rest[3] == '>';
        if (tag) {
            result += std::u16string { u'<', u'B', rest[2], u'>' };
            i += 3;
        } else if (shiftedBytes && text[i] == 255) {
            result += u' ';
        } else {
            result += text[i];
        }
    }
    return result;
}

// Saved unchanged, a file at least as long as its layout comes back byte for byte; with every
// field edited, each text reads back as TextAfterEdit says.
void CheckSaveReadsBack(const Document &document, const FileType &type, std::string_view bytes)
{
    NoQuestions questions;
    const std::string saved = EncodeDocument(document, questions);
    FUZZ_CHECK(static_cast<long long>(saved.size())
        == LayoutBytes(document) + static_cast<long long>(document.Tail.size()));
    FUZZ_CHECK(static_cast<long long>(bytes.size()) < LayoutBytes(document) || saved == bytes);

    Document edited = document;
    edited.Original.reset();
    const std::string written = EncodeDocument(edited, questions);
    const Document again = ReadEdtBytes(written, type);
    FUZZ_CHECK(again.Tail == document.Tail);
    for (int i = 1; i <= document.RecordCount; ++i)
        for (int j = 1; j <= document.FieldCount; ++j)
            FUZZ_CHECK(again.Texts(j, i)
                == TextAfterEdit(document.Texts(j, i), IsShifted(document, j) && type.oldformat));
    FUZZ_CHECK(EncodeDocument(again, questions) == written);
}

bool HasUnusableFieldSize(const FileType &type)
{
    for (int j = 1; j <= FieldCountOf(type); ++j)
        if (FieldSize(type, j) < 0)
            return true;
    return false;
}

void ReadAs(const FileType &type, std::string_view bytes)
{
    Document document;
    try {
        document = ReadEdtBytes(bytes, type);
    } catch (const DocumentError &error) {
        FUZZ_CHECK(error.Failure() == DocumentFailure::BadFieldSize && HasUnusableFieldSize(type));
        return;
    }
    FUZZ_CHECK(document.RecordCount == std::clamp<int>(type.records, 0, Document::kMaxRecords));
    FUZZ_CHECK(document.FieldCount == FieldCountOf(type));
    const long long layout = LayoutBytes(document);
    const std::string_view beyond
        = static_cast<long long>(bytes.size()) > layout ? bytes.substr(layout) : std::string_view();
    FUZZ_CHECK(document.Tail == beyond);
    CheckTextsHoldNoRawCodes(document);
    if (layout <= kMaxSavedLayout)
        CheckSaveReadsBack(document, type, bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const size_t split = std::min(input.find('\0'), input.size());
    const std::string_view file
        = split < input.size() ? input.substr(split + 1) : std::string_view();

    Catalogue catalogue;
    if (ParseCatalogue(input.substr(0, split), catalogue) != CatalogueStatus::Read)
        return 0;
    for (int t = 1; t <= std::min(catalogue.FileTypeCount(), kMaxEntriesTried); ++t)
        ReadAs(catalogue.Type(t), file);
    return 0;
}
