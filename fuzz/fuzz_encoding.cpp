// SPDX-License-Identifier: GPL-3.0-or-later
// Any document text through tag translation, EncodeField and DecodeField: what is written reads
// back to what the text meant, with the line-break questions asked once each, in order. The meaning
// is worked out here independently, tags by the two-state scan the format defines.
#include "catalogue/catalogue.h"
#include "document/document.h"
#include "document/edt_reader.h"
#include "document/edt_writer.h"
#include "document/encoding.h"
#include "document/tags.h"
#include "document/write_questions.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace quorvane;

namespace {

// The first input byte: bit 0 one-byte cells, bit 1 an unshifted field, bits 2 to 7 the answers to
// the line-break questions, used in turn. The rest of the input is the text, its units low byte
// first.
struct Setup
{
    FieldEncoding Encoding;
    unsigned Answers = 0;
};

constexpr unsigned kAnswerBits = 6;

bool Answer(const Setup &setup, size_t question)
{
    return (setup.Answers >> (question % kAnswerBits)) & 1;
}

// Answers from the setup and records what was asked.
class ScriptedAnswers : public WriteQuestions
{
public:
    explicit ScriptedAnswers(const Setup &setup)
        : m_setup(setup)
    {
    }
    ReadOnlyAnswer RemoveReadOnly() override
    {
        FUZZ_CHECK(false);
        return ReadOnlyAnswer::Cancel;
    }
    bool ConvertLineBreak(LineBreak lineBreak) override
    {
        Asked.push_back(static_cast<char>(lineBreak));
        return Answer(m_setup, Asked.size() - 1);
    }

    std::string Asked;

private:
    const Setup &m_setup;
};

// One character of a text after tag translation: a formatting code from a tag, or a plain one.
struct Unit
{
    char16_t Code;
    bool Tag;
};

// Tag translation as the format defines it: outside or inside a tag, with the pending text p.
std::vector<Unit> TranslateTags(std::u16string_view text)
{
    std::vector<Unit> units;
    std::u16string pending;
    bool inside = false;
    const auto flush = [&units](const std::u16string &plain) {
        for (const char16_t c : plain)
            units.push_back({ c, false });
    };
    for (const char16_t c : text) {
        if (!inside) {
            if (c == u'<') {
                inside = true;
                pending = u"<";
            } else {
                flush(std::u16string(1, c));
            }
        } else if (c == u'<') {
            flush(pending);
            pending = u"<";
        } else if (c == u'>') {
            const bool tag = pending.size() == 3 && (pending[1] == u'B' || pending[1] == u'b')
                && pending[2] >= u'2' && pending[2] <= u'4';
            if (tag)
                units.push_back({ static_cast<char16_t>(178 + (pending[2] - u'2')), true });
            else
                flush(pending + u'>');
            inside = false;
        } else {
            pending += c;
        }
    }
    if (inside)
        flush(pending);
    return units;
}

std::u16string TagOf(unsigned code)
{
    return std::u16string { u'<', u'B', static_cast<char16_t>(u'2' + (code - 178)), u'>' };
}

// The cell a plain unit is written as; the line breaks are handled by the caller. A unit whose
// cell would not fit becomes a space.
unsigned CellOf(char16_t c, FieldEncoding encoding)
{
    const unsigned largest = encoding.OldFormat ? 255 : 65535;
    unsigned cell = c;
    if (c > 32 && !encoding.Unshifted && c != 178 && c != 179)
        cell = c + 1U;
    return cell > largest ? 32 : cell;
}

// What a cell reads as.
std::u16string ReadingOf(unsigned cell, bool unshifted)
{
    if (cell >= 1 && cell <= 31)
        return u"\xFF";
    if (cell >= 178 && cell <= 180)
        return TagOf(cell);
    if (cell <= 32 || unshifted)
        return std::u16string(1, static_cast<char16_t>(cell));
    return std::u16string(1, static_cast<char16_t>(cell - 1));
}

struct Expectation
{
    std::u16string Reading;
    std::string Questions;
};

Expectation Expect(const std::vector<Unit> &units, const Setup &setup)
{
    Expectation expected;
    bool ended = false;
    for (const Unit &unit : units) {
        unsigned cell = unit.Tag ? unit.Code : CellOf(unit.Code, setup.Encoding);
        if (!unit.Tag && (unit.Code == 10 || unit.Code == 13)) {
            if (Answer(setup, expected.Questions.size()))
                cell = 32;
            expected.Questions += static_cast<char>(unit.Code);
        }
        ended = ended || cell == 0;
        if (!ended)
            expected.Reading += ReadingOf(cell, setup.Encoding.Unshifted);
    }
    return expected;
}

// The writer lays the same cells out in a field that fits the text exactly, with an empty record
// after it: nothing may reach past the text's cells.
void CheckWriterLaysOutTheCells(
    std::u16string_view text, const Setup &setup, const std::string &cells)
{
    const size_t width = setup.Encoding.OldFormat ? 1 : 2;
    const size_t size = cells.size() / width;
    if (size > static_cast<size_t>(Document::kMaxFieldSize))
        return;
    FileType type;
    type.records = 2;
    type.oldformat = setup.Encoding.OldFormat;
    type.notencoded = setup.Encoding.Unshifted ? 1 : 0;
    SplitList("Text," + std::to_string(size), type, ListKind::Contents);
    Document document = SetUpDocument(type);
    document.Texts(1, 1) = std::u16string(text);

    ScriptedAnswers answers(setup);
    FUZZ_CHECK(EncodeDocument(document, answers) == cells + std::string(cells.size(), '\0'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    Setup setup;
    setup.Encoding.OldFormat = data[0] & 1;
    setup.Encoding.Unshifted = data[0] & 2;
    setup.Answers = data[0] >> 2;
    std::u16string text;
    for (size_t i = 1; i + 1 < size; i += 2)
        text.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));

    const std::vector<Unit> units = TranslateTags(text);
    std::u16string codes;
    for (const Unit &unit : units)
        codes += unit.Code;
    FUZZ_CHECK(TagsToCodes(text) == codes);
    FUZZ_CHECK(CodedLength(text) == units.size());

    ScriptedAnswers answers(setup);
    std::string cells;
    EncodeField(text, setup.Encoding, answers, cells);
    FUZZ_CHECK(cells.size() == units.size() * (setup.Encoding.OldFormat ? 1 : 2));

    const Expectation expected = Expect(units, setup);
    FUZZ_CHECK(answers.Asked == expected.Questions);
    FUZZ_CHECK(DecodeField(cells, setup.Encoding) == expected.Reading);
    CheckWriterLaysOutTheCells(text, setup, cells);
    return 0;
}
