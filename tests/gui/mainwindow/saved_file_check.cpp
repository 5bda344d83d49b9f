// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved_file_check.h"

#include "document/document.h"
#include "document/document_error.h"
#include "document/edt_reader.h"
#include "document/edt_writer.h"
#include "document/faithful_text.h"
#include "document/tags.h"
#include "document/write_questions.h"
#include "text/code_page.h"

#include <algorithm>

namespace quorvane {

namespace {

// Answers the line-break questions as the user did during the save; counts the questions.
class ReplayedAnswers : public WriteQuestions
{
public:
    explicit ReplayedAnswers(const std::vector<bool> &answers)
        : m_answers(answers)
    {
    }
    ReadOnlyAnswer RemoveReadOnly() override { return ReadOnlyAnswer::Yes; }
    // The nth question gets the nth recorded answer. A question past the end of the list gets
    // false but is still counted, so with two answers and three questions Asked() gives 3 and
    // SavedFileFault sees the mismatch.
    bool ConvertLineBreak(LineBreak) override
    {
        const bool convert = m_asked < m_answers.size() && m_answers[m_asked];
        ++m_asked;
        return convert;
    }
    size_t Asked() const { return m_asked; }

private:
    // Held by reference: the caller's vector must outlive this object.
    const std::vector<bool> &m_answers;
    size_t m_asked = 0;
};

// Shows at most eight bytes, each with a space before it; a start at the end of the string gives
// an empty result.
std::string Hex(const std::string &bytes, size_t from)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (size_t i = from; i < bytes.size() && i < from + 8; ++i) {
        // Unsigned, so that a byte of 0x80 or more cannot give a negative index: 0xe9 gives
        // digits[14] and digits[9], "e9".
        const auto byte = static_cast<unsigned char>(bytes[i]);
        hex += { ' ', digits[byte >> 4], digits[byte & 15] };
    }
    return hex;
}

// Where two byte strings part, with the next bytes of each.
std::string FirstDifference(const std::string &file, const std::string &other)
{
    // Stops at the end of the shorter string too: if one is the start of the other, the position
    // is the shorter length and that side shows no bytes.
    size_t at = 0;
    while (at < file.size() && at < other.size() && file[at] == other[at])
        ++at;
    return "byte " + std::to_string(at) + " (file" + Hex(file, at) + ", expected" + Hex(other, at)
        + ")";
}

// Whether the file keeps every unit of a text, after tag translation, as it is: no line break
// (which the save asks about) and nothing UnfaithfulCharacters finds.
bool KeptAsItIs(const std::u16string &text, FieldEncoding encoding)
{
    return text.find_first_of(u"\r\n") == std::u16string::npos
        && UnfaithfulCharacters(text, encoding).empty();
}

// The first text that does not read back as the document holds it; "" when all do.
std::string ReadBackFault(const Document &back, const Document &document)
{
    // Must come first: the loops below index both documents with the counts of one.
    if (back.RecordCount != document.RecordCount || back.FieldCount != document.FieldCount
        || back.Tail != document.Tail)
        return "the saved file reads back with other counts or another tail";
    // Fields are the outer loop, so a fault in field 1 of record 5 is reported before one in field
    // 2 of record 1.
    for (int field = 1; field <= document.FieldCount; ++field) {
        const FieldEncoding encoding = FieldEncodingOf(document.CurrentType, field);
        for (int record = 1; record <= document.RecordCount; ++record) {
            const std::u16string &text = document.Texts(field, record);
            const std::string where
                = "record " + std::to_string(record) + ", field " + std::to_string(field);
            if (text.find(u'\0') != std::u16string::npos)
                return where + " holds a NUL character, where the file ends the text";
            // Both sides are compared as codes, so a tag that reads back in another spelling of
            // the same code is no fault.
            const std::u16string coded = TagsToCodes(text);
            if (KeptAsItIs(text, encoding) && TagsToCodes(back.Texts(field, record)) != coded)
                return where + " reads back as \"" + Utf8Text(back, back.Texts(field, record))
                    + "\", the document holds \"" + Utf8Text(document, text) + "\"";
        }
    }
    return {};
}

} // namespace

// One record's field bytes times the records, plus the tail: fields of 80 and 320 bytes, 3 records
// and a tail of 2 give 1202.
size_t LayoutSize(const Document &document)
{
    size_t record = 0;
    for (const FieldLayout &field : FieldLayouts(document))
        record += field.Bytes;
    return record * static_cast<size_t>(document.RecordCount) + document.Tail.size();
}

// Returns "" when no check finds a fault, otherwise the first fault only.
std::string SavedFileFault(
    const std::string &bytes, const Document &document, const std::vector<bool> &lineBreakAnswers)
{
    if (bytes.size() != LayoutSize(document))
        return "the saved file has " + std::to_string(bytes.size()) + " bytes, its type's layout "
            + std::to_string(LayoutSize(document));
    try {
        ReplayedAnswers answers(lineBreakAnswers);
        const std::string expected = EncodeDocument(document, answers);
        // Checked before the bytes, since answers that do not line up with the questions would
        // make the expected bytes meaningless.
        if (answers.Asked() != lineBreakAnswers.size())
            return "the save asked " + std::to_string(lineBreakAnswers.size())
                + " line-break questions, the document has " + std::to_string(answers.Asked());
        if (bytes != expected)
            return "the saved file differs from the document at "
                + FirstDifference(bytes, expected);
        // Reading back also catches a mistake EncodeDocument makes itself, which would be in both
        // byte strings and compare equal.
        return ReadBackFault(ReadEdtBytes(bytes, document.CurrentType), document);
    } catch (const DocumentError &error) {
        return "checking the saved file failed: " + error.Text();
    }
}

} // namespace quorvane
