// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/import_source.h"

#include "catalogue/ini_values.h"
#include "common/tool_failure.h"
#include "document/edt_writer.h"
#include "document/faithful_text.h"
#include "formats/translation_units.h"
#include "text/charset.h"
#include "text/code_page.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <iterator>
#include <map>
#include <string_view>

namespace quorvane {

namespace {

// One complaint with its place in the report: Record 0 stands for the source as a whole, Field 0
// for a whole record. The two numbers only sort; Text already says in words where the problem is.
struct Problem
{
    long long Record = 0;
    int Field = 0;
    std::string Text;
};

std::string CodePointName(char32_t codePoint)
{
    // Room for "U+", up to eight digits and the terminator. Short values are padded to four
    // digits, so 9 becomes U+0009.
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

// A unit as the character its set shows, with the character's code point.
std::string CharacterName(char16_t unit, CharsetId charset)
{
    const char16_t character = CharacterOfUnit(charset, unit);
    // Control characters would garble the message line, so they are given by code point alone.
    const std::string shown = character < u' ' || character == 0x7F
        ? ""
        : "'" + UnitsToUtf8(std::u16string_view(&unit, 1), charset) + "' ";
    return shown + "(" + CodePointName(character) + ")";
}

} // namespace

// Builds the document and gathers the problems of the source, in the order they are met.
class SourceImporter::Importer
{
public:
    // The base is moved in and then edited in place, so whatever the source does not give keeps
    // its base text. m_seen has one slot more than there are records, so that numbers counted from
    // 1 index it directly.
    Importer(Document base, const ImportRules &rules, std::vector<std::string> *changes)
        : m_document(std::move(base))
        , m_rules(rules)
        , m_changes(changes)
        , m_seen(static_cast<size_t>(m_document.RecordCount) + 1, false)
    {
    }

    // Empties the texts of source as it goes, but leaves its problems and tail for Finish. A
    // record whose number is refused is skipped whole, and the others are still checked, so one
    // run reports as much as it can.
    void TakeRecords(ImportSource &source)
    {
        const std::vector<int> fields = ColumnFields(source);
        for (SourceRecord &record : source.Records)
            if (CheckRecordNumber(record))
                TakeTexts(record, fields, !source.Captions.empty());
    }

    // Takes one unit of a translators' file. Problems are gathered rather than thrown, so reading
    // goes on to the end and Finish reports them together.
    void TakeUnit(SourceUnit &unit)
    {
        const auto place = UnitOfContext(unit.Context, m_document.CurrentType);
        if (!place) {
            m_problems.push_back(
                { 0, 0, unit.Name + ": the context names no record and field of the type" });
            return;
        }
        const auto [record, field] = *place;
        std::string &first = UnitName(record, field);
        if (!first.empty()) {
            m_problems.push_back({ record, 0,
                unit.Name + ": the record and field are given twice, first by " + first });
            return;
        }
        // Kept before StoredText runs, since FieldName looks the name up to say which unit a
        // problem belongs to. It also marks the place as taken, even when the unit brings no text
        // and the base text stays.
        first = std::move(unit.Name);
        if (record <= m_document.RecordCount && unit.Text)
            m_document.Texts(field, record) = StoredText(record, field, *unit.Text);
    }

    // Last step, to be called once: it moves the document out. It throws SourceProblems with every
    // gathered line if there is a single problem, so a partly imported document never reaches the
    // caller.
    Document Finish(const ImportSource &source)
    {
        // A translators' file numbers the records as the list's labels do, from 0.
        for (const auto &[record, names] : m_outside) {
            // One line per unknown record is enough, however many of its fields came. The name
            // chosen is that of the lowest field given, not of the unit read first.
            const auto named = std::find_if(
                names.begin(), names.end(), [](const std::string &name) { return !name.empty(); });
            if (named == names.end())
                continue;
            // Sorted by the inner number but printed one lower: inner record 12 is reported as
            // record 11.
            m_problems.push_back({ record, 0,
                *named + ": the document has no record " + std::to_string(record - 1)
                    + " (its records are " + RecordNumber(m_document, 1) + " to "
                    + RecordNumber(m_document, m_document.RecordCount) + ")" });
        }
        // The source's own problems go in front, so that the stable sort in Lines keeps them ahead
        // of the importer's for the same record and field 0.
        std::vector<Problem> found;
        for (const auto &[record, text] : source.Problems)
            found.push_back({ record, 0, text });
        found.insert(found.end(), std::make_move_iterator(m_problems.begin()),
            std::make_move_iterator(m_problems.end()));
        m_problems = std::move(found);
        if (source.Tail)
            m_document.Tail = *source.Tail;
        // Lengths are measured on the finished document, after all texts are in place, so a base
        // text that was kept can be reported too.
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
    std::string FieldName(long long record, int field) const
    {
        // The range is checked on the long long before the cast to int, and keeps TextIndex inside
        // m_names. m_names stays empty for sources that come as records, which then get the record
        // and field wording.
        if (!m_names.empty() && record >= 1 && record <= m_document.RecordCount) {
            const std::string &name = m_names[TextIndex(static_cast<int>(record), field)];
            if (!name.empty())
                return name;
        }
        return "record " + std::to_string(record) + ", field " + std::to_string(field) + " ("
            + BytesToUtf8(FieldCaption(m_document.CurrentType, field)) + ")";
    }

    // Texts lie field by field, all records of field 1 first. With 10 records, record 3 of field 2
    // is at 1 * 10 + 2 = 12. Both numbers count from 1 and must be in range.
    size_t TextIndex(int record, int field) const
    {
        return static_cast<size_t>(field - 1) * static_cast<size_t>(m_document.RecordCount)
            + static_cast<size_t>(record - 1);
    }

    // Where the name of the unit of a record and field is kept; empty while none has come.
    std::string &UnitName(int record, int field)
    {
        // Records past the end get a map entry of their own, so a large number in a context does
        // not size a table by itself. Finish walks these entries in record order.
        if (record > m_document.RecordCount) {
            std::vector<std::string> &names = m_outside[record];
            // Changes nothing after the first unit of the record, so names already kept survive.
            names.resize(static_cast<size_t>(m_document.FieldCount));
            return names[static_cast<size_t>(field - 1)];
        }
        if (m_names.empty())
            m_names.resize(static_cast<size_t>(m_document.RecordCount)
                * static_cast<size_t>(m_document.FieldCount));
        return m_names[TextIndex(record, field)];
    }

    // Adds a problem under its place. Field 0 speaks of the record, and what continues the
    // sentence ("record 5 is given twice"); otherwise what follows the field's name and a colon.
    void Add(long long record, int field, const std::string &what)
    {
        const std::string where = field == 0 ? "record " + std::to_string(record) + " "
                                             : FieldName(record, field) + ": ";
        m_problems.push_back({ record, field, where + what });
    }

    // The field of each column: by caption when the source names its columns, else in order.
    std::vector<int> ColumnFields(const ImportSource &source)
    {
        std::vector<int> fields;
        if (source.Captions.empty()) {
            // Runs on to the widest record so that surplus texts are noticed: with 3 fields and a
            // record of 5 texts the columns map to 1 to 5, and TakeTexts reports 4 and 5 unless
            // they are empty.
            for (int field = 1; field <= std::max<int>(m_document.FieldCount, Widest(source));
                 ++field)
                fields.push_back(field);
            return fields;
        }
        // Slot 0 is never set, so an unknown caption, whose field is 0, maps its column to 0
        // below.
        std::vector<bool> given(static_cast<size_t>(m_document.FieldCount) + 1, false);
        for (const std::string &caption : source.Captions) {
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
        // A named column may stand anywhere, but each field needs one; a missing column is a
        // problem, not a request to keep the base text.
        for (int field = 1; field <= m_document.FieldCount; ++field)
            if (!given[static_cast<size_t>(field)])
                m_problems.push_back({ 0, 0,
                    "no column for the field \""
                        + BytesToUtf8(FieldCaption(m_document.CurrentType, field)) + "\"" });
        return fields;
    }

    static int Widest(const ImportSource &source)
    {
        size_t widest = 0;
        for (const SourceRecord &record : source.Records)
            widest = std::max(widest, record.Texts.size());
        return static_cast<int>(widest);
    }

    int FieldOfCaption(const std::string &caption) const
    {
        // The caption is brought from UTF-8 to the bytes the type's captions are held in before
        // the two are compared, ignoring case. 0 means no match, as fields count from 1.
        const std::string wanted = LowerCase(Utf8ToBytes(caption).Bytes);
        for (int field = 1; field <= m_document.FieldCount; ++field)
            if (LowerCase(FieldCaption(m_document.CurrentType, field)) == wanted)
                return field;
        return 0;
    }

    bool CheckRecordNumber(const SourceRecord &record)
    {
        const long long number = record.Number;
        // Numbers below 1 sort with the problems of the whole source; those past the end keep
        // their own place.
        const long long order = number < 1 ? 0 : number;
        if (number < 1 || number > m_document.RecordCount) {
            m_problems.push_back({ order, 0,
                "record " + record.NumberText + " is outside the document (records 1 to "
                    + std::to_string(m_document.RecordCount) + ")" });
            return false;
        }
        if (m_seen[static_cast<size_t>(number)]) {
            Add(number, 0, "is given twice");
            return false;
        }
        // Set only for a number accepted for the first time, so the first of two equal records is
        // taken and the later one is reported.
        m_seen[static_cast<size_t>(number)] = true;
        return true;
    }

    // Each text is let go once stored, so that the source and the document are not held whole
    // side by side.
    void TakeTexts(SourceRecord &record, const std::vector<int> &fields, bool byCaption)
    {
        const int number = static_cast<int>(record.Number);
        for (size_t column = 0; column < record.Texts.size(); ++column) {
            std::optional<std::string> &text = record.Texts[column];
            const int field = column < fields.size() ? fields[column] : 0;
            // An absent text keeps the base text, unlike an empty one, which replaces it. Under
            // captions a column without a field is passed over here, as ColumnFields has reported
            // unknown captions once for the whole source.
            if (!text || (field == 0 && byCaption))
                continue;
            if (field == 0 || field > m_document.FieldCount) {
                // Surplus empty cells, such as trailing separators leave, do no harm and are
                // ignored.
                if (!text->empty())
                    Add(number, 0,
                        "has a text for field " + std::to_string(column + 1) + ", but the type has "
                            + std::to_string(m_document.FieldCount) + " fields");
                continue;
            }
            m_document.Texts(field, number) = StoredText(number, field, *text);
            // Swapping with a temporary gives the memory back at once; clear() would usually keep
            // the buffer.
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
        // Must come before the line-break and read-back checks: an unchanged text passes even
        // where a new one like it would be refused. Refused characters have been reported by then.
        if (units == m_document.Texts(field, record))
            return units;
        if (m_rules.LineBreaks == LineBreakPolicy::Refuse) {
            // Only the first break is reported, as the advice covers the whole text. Positions are
            // shown from 1, so a break at index 4 is character 5.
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
                m_changes->push_back(FieldName(record, field) + ", " + what
                    + " is written so that it reads back as " + std::string(c.ReadsBack));
            else if (!m_rules.Lossy || c.Unit == 0)
                Add(record, field,
                    what + " would read back as " + std::string(c.ReadsBack)
                        + "; --lossy writes it so");
        }
        // Returned even after problems were added; they make Finish throw, so the text goes no
        // further.
        return units;
    }

    // Orders the problems by record, then field, with field 0 first. Record 0 leads the report,
    // and a reader can use LLONG_MAX to put a problem last. Being stable, the sort leaves problems
    // of one place in the order they were met. The texts are moved out, so this can run only once.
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
    ImportRules m_rules;
    std::vector<std::string> *m_changes;
    std::vector<bool> m_seen;
    std::vector<Problem> m_problems;
    // The names of a translators' file's units, by text; empty until the first comes.
    std::vector<std::string> m_names;
    // The same for the records outside the document, by field.
    std::map<long long, std::vector<std::string>> m_outside;
};

// An unknown name leaves Charset empty and adds a problem under record 0, so the import fails in
// Finish rather than here; what opens the message and tells where the name was found.
void RecordCharset(ImportSource &source, std::string_view name, const std::string &what)
{
    source.Charset = CharsetNamed(name);
    if (!source.Charset)
        source.Problems.push_back({ 0,
            what + " names no character set (western, russian, polish or unicode): "
                + std::string(name) });
}

SourceImporter::SourceImporter(
    Document base, const ImportRules &rules, std::vector<std::string> *changes)
    : m_importer(std::make_unique<Importer>(std::move(base), rules, changes))
{
}

// Defined here, where Importer is complete, because the unique_ptr needs the full type to delete
// it.
SourceImporter::~SourceImporter() = default;

void SourceImporter::TakeRecords(ImportSource &source) { m_importer->TakeRecords(source); }

void SourceImporter::TakeUnit(SourceUnit &unit) { m_importer->TakeUnit(unit); }

Document SourceImporter::Finish(const ImportSource &source) { return m_importer->Finish(source); }

// For sources read whole: source is taken by value because TakeRecords empties its texts, while
// Finish still needs its problems and tail.
Document DocumentFromSource(
    Document base, ImportSource source, const ImportRules &rules, std::vector<std::string> *changes)
{
    SourceImporter importer(std::move(base), rules, changes);
    importer.TakeRecords(source);
    return importer.Finish(source);
}

// Without a base file, the document set up for the type takes its place, and its records bound the
// numbers accepted.
Document DocumentFromSource(const FileType &type, ImportSource source, const ImportRules &rules,
    std::vector<std::string> *changes)
{
    return DocumentFromSource(SetUpDocument(type), std::move(source), rules, changes);
}

} // namespace quorvane
