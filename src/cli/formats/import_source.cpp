// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/import_source.h"

#include "catalogue/ini_values.h"
#include "common/tool_failure.h"
#include "common/whole_number.h"
#include "document/edt_writer.h"
#include "document/faithful_text.h"
#include "text/charset.h"
#include "text/code_page.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string_view>

namespace quorvane {

namespace {

struct Problem
{
    long long Record = 0;
    int Field = 0;
    std::string Text;
};

std::string CodePointName(char32_t codePoint)
{
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

// A unit as the character its set shows, with the character's code point.
std::string CharacterName(char16_t unit, CharsetId charset)
{
    const char16_t character = CharacterOfUnit(charset, unit);
    const std::string shown = character < u' ' || character == 0x7F
        ? ""
        : "'" + UnitsToUtf8(std::u16string_view(&unit, 1), charset) + "' ";
    return shown + "(" + CodePointName(character) + ")";
}

// Builds the document and gathers the problems of the source, in the order they are met.
class Importer
{
public:
    Importer(Document base, ImportSource source, const ImportRules &rules,
        std::vector<std::string> *changes)
        : m_document(std::move(base))
        , m_source(std::move(source))
        , m_rules(rules)
        , m_changes(changes)
        , m_seen(static_cast<size_t>(m_document.RecordCount) + 1, false)
    {
    }

    Document Run()
    {
        for (const auto &[record, text] : m_source.Problems)
            m_problems.push_back({ record, 0, text });
        NoteUnitNames();
        const std::vector<int> fields = ColumnFields();
        for (SourceRecord &record : m_source.Records)
            if (CheckRecordNumber(record))
                TakeTexts(record, fields);
        if (m_source.Tail)
            m_document.Tail = *m_source.Tail;
        for (const OverlongText &text : OverlongTexts(m_document))
            Add(text.Record, text.Field,
                "the text is " + std::to_string(text.Length) + " characters long, the field holds "
                    + std::to_string(text.Size));
        if (!m_problems.empty())
            throw SourceProblems(Lines());
        return std::move(m_document);
    }

private:
    // The field as the source names it: its unit in a translators' file, else record and field.
    std::string FieldName(const std::string &record, int field) const
    {
        const std::optional<long long> number = WholeNumber(record);
        if (number && *number >= 1 && *number < static_cast<long long>(m_unitNames.size())) {
            const std::vector<std::string> *names = m_unitNames[static_cast<size_t>(*number)];
            if (names && static_cast<size_t>(field) <= names->size()
                && !(*names)[static_cast<size_t>(field - 1)].empty())
                return (*names)[static_cast<size_t>(field - 1)];
        }
        return "record " + record + ", field " + std::to_string(field) + " ("
            + BytesToUtf8(FieldCaption(m_document.CurrentType, field)) + ")";
    }

    void NoteUnitNames()
    {
        m_unitNames.assign(static_cast<size_t>(m_document.RecordCount) + 1, nullptr);
        for (const SourceRecord &record : m_source.Records)
            if (record.Number >= 1 && record.Number <= m_document.RecordCount)
                m_unitNames[static_cast<size_t>(record.Number)] = &record.UnitNames;
    }

    // A translators' file numbers the records as the list's labels do, from 0.
    std::string OutsideDocument(const SourceRecord &record) const
    {
        const auto named = std::find_if(record.UnitNames.begin(), record.UnitNames.end(),
            [](const std::string &name) { return !name.empty(); });
        if (named == record.UnitNames.end())
            return "record " + record.NumberText + " is outside the document (records 1 to "
                + std::to_string(m_document.RecordCount) + ")";
        return *named + ": the document has no record " + std::to_string(record.Number - 1)
            + " (its records are " + RecordNumber(m_document, 1) + " to "
            + RecordNumber(m_document, m_document.RecordCount) + ")";
    }

    void Add(long long record, int field, const std::string &what)
    {
        const std::string where = field == 0 ? "record " + std::to_string(record) + " "
                                             : FieldName(std::to_string(record), field) + ": ";
        m_problems.push_back({ record, field, where + what });
    }

    // The field of each column: by caption when the source names its columns, else in order.
    std::vector<int> ColumnFields()
    {
        std::vector<int> fields;
        if (m_source.Captions.empty()) {
            for (int field = 1; field <= std::max<int>(m_document.FieldCount, Widest()); ++field)
                fields.push_back(field);
            return fields;
        }
        std::vector<bool> given(static_cast<size_t>(m_document.FieldCount) + 1, false);
        for (const std::string &caption : m_source.Captions) {
            const int field = FieldOfCaption(caption);
            if (field == 0)
                m_problems.push_back(
                    { 0, 0, "the column \"" + caption + "\" is no field of the type" });
            else if (given[static_cast<size_t>(field)])
                m_problems.push_back({ 0, 0, "the column \"" + caption + "\" is given twice" });
            else
                given[static_cast<size_t>(field)] = true;
            fields.push_back(given[static_cast<size_t>(field)] ? field : 0);
        }
        for (int field = 1; field <= m_document.FieldCount; ++field)
            if (!given[static_cast<size_t>(field)])
                m_problems.push_back({ 0, 0,
                    "no column for the field \""
                        + BytesToUtf8(FieldCaption(m_document.CurrentType, field)) + "\"" });
        return fields;
    }

    int Widest() const
    {
        size_t widest = 0;
        for (const SourceRecord &record : m_source.Records)
            widest = std::max(widest, record.Texts.size());
        return static_cast<int>(widest);
    }

    int FieldOfCaption(const std::string &caption) const
    {
        const std::string wanted = LowerCase(Utf8ToBytes(caption).Bytes);
        for (int field = 1; field <= m_document.FieldCount; ++field)
            if (LowerCase(FieldCaption(m_document.CurrentType, field)) == wanted)
                return field;
        return 0;
    }

    bool CheckRecordNumber(const SourceRecord &record)
    {
        const long long number = record.Number;
        const long long order = number < 1 ? 0 : number;
        if (number < 1 || number > m_document.RecordCount) {
            m_problems.push_back({ order, 0, OutsideDocument(record) });
            return false;
        }
        if (m_seen[static_cast<size_t>(number)]) {
            Add(number, 0, "is given twice");
            return false;
        }
        m_seen[static_cast<size_t>(number)] = true;
        return true;
    }

    // Each text is let go once stored, so that the source and the document are not held whole
    // side by side.
    void TakeTexts(SourceRecord &record, const std::vector<int> &fields)
    {
        const int number = static_cast<int>(record.Number);
        for (size_t column = 0; column < record.Texts.size(); ++column) {
            std::optional<std::string> &text = record.Texts[column];
            const int field = column < fields.size() ? fields[column] : 0;
            if (!text || (field == 0 && !m_source.Captions.empty()))
                continue;
            if (field == 0 || field > m_document.FieldCount) {
                if (!text->empty())
                    Add(number, 0,
                        "has a text for field " + std::to_string(column + 1) + ", but the type has "
                            + std::to_string(m_document.FieldCount) + " fields");
                continue;
            }
            m_document.Texts(field, number) = StoredText(number, field, *text);
            std::string().swap(*text);
        }
    }

    // The units of one imported text; each character that would not be what was meant is a
    // problem, or a change under lossy. A text the document already has is its own: it is written
    // back with the bytes it was read from.
    std::u16string StoredText(int record, int field, const std::string &utf8)
    {
        const CharsetId charset = m_document.CurrentType.Charset;
        const CharsetText converted = Utf8ToUnits(utf8, charset);
        constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
        for (const RefusedCharacter &c : converted.Unstorable)
            Add(record, field,
                "character " + std::to_string(c.Position + 1) + ": "
                    + (c.CodePoint == 0xFFFD
                                && utf8.find(kReplacementCharacter) == std::string::npos
                            ? std::string("the text is not valid UTF-8")
                            : "the character " + CodePointName(c.CodePoint)
                                + " cannot be stored in the game's texts"));
        const std::u16string &units = converted.Units;
        if (units == m_document.Texts(field, record))
            return units;
        if (m_rules.LineBreaks == LineBreakPolicy::Refuse) {
            const size_t lineBreak = units.find_first_of(u"\r\n");
            if (lineBreak != std::string::npos)
                Add(record, field,
                    "character " + std::to_string(lineBreak + 1)
                        + ": a line break, which the game cannot show; use --line-breaks space or "
                          "--line-breaks keep");
        }
        const FieldEncoding encoding = FieldEncodingOf(m_document.CurrentType, field);
        for (const UnfaithfulCharacter &c : UnfaithfulCharacters(units, encoding)) {
            const std::string what = "character " + std::to_string(c.Position + 1) + ": "
                + CharacterName(c.Unit, charset);
            // A character 0 would cut the text: never written, whatever the rules.
            if (m_rules.Lossy && c.Unit != 0 && m_changes)
                m_changes->push_back(FieldName(std::to_string(record), field) + ", " + what
                    + " is written so that it reads back as " + std::string(c.ReadsBack));
            else if (!m_rules.Lossy || c.Unit == 0)
                Add(record, field,
                    what + " would read back as " + std::string(c.ReadsBack)
                        + "; --lossy writes it so");
        }
        return units;
    }

    std::vector<std::string> Lines()
    {
        std::stable_sort(
            m_problems.begin(), m_problems.end(), [](const Problem &a, const Problem &b) {
                return a.Record != b.Record ? a.Record < b.Record : a.Field < b.Field;
            });
        std::vector<std::string> lines;
        for (Problem &problem : m_problems)
            lines.push_back(std::move(problem.Text));
        return lines;
    }

    Document m_document;
    ImportSource m_source;
    ImportRules m_rules;
    std::vector<std::string> *m_changes;
    std::vector<bool> m_seen;
    std::vector<Problem> m_problems;
    // By record number, the names of a translators' file's units; null where it has none.
    std::vector<const std::vector<std::string> *> m_unitNames;
};

} // namespace

void RecordCharset(ImportSource &source, std::string_view name, const std::string &what)
{
    source.Charset = CharsetNamed(name);
    if (!source.Charset)
        source.Problems.push_back({ 0,
            what + " names no character set (western, russian, polish or unicode): "
                + std::string(name) });
}

Document DocumentFromSource(
    Document base, ImportSource source, const ImportRules &rules, std::vector<std::string> *changes)
{
    return Importer(std::move(base), std::move(source), rules, changes).Run();
}

Document DocumentFromSource(const FileType &type, ImportSource source, const ImportRules &rules,
    std::vector<std::string> *changes)
{
    return DocumentFromSource(SetUpDocument(type), std::move(source), rules, changes);
}

} // namespace quorvane
