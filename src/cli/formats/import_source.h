// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/document.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

struct FileType;

// The texts of one record of an import source: its 1-based number (as given, and as a number when
// it is one), and its UTF-8 texts by column; a column without a text keeps what the document has.
struct SourceRecord
{
    long long Number = 0;
    std::string NumberText;
    std::vector<std::optional<std::string>> Texts;
};

// The type an export recorded.
struct SourceType
{
    long long Index = 0;
    std::string Name;
};

// A unit of a translators' file: the context that names its record and field, and its text; none
// keeps what the document has.
struct SourceUnit
{
    std::string Context;
    // The unit as its file names it, for messages: its context and its line or id.
    std::string Name;
    std::optional<std::string> Text;
};

// What an export gives back: texts by record number and column, the bytes that lay beyond the
// layout, and what the source says about the problems it met while being read.
struct ImportSource
{
    // The caption of each column, matched to the fields without regard to case; empty when the
    // columns are the fields in order.
    std::vector<std::string> Captions;
    std::vector<SourceRecord> Records;
    std::optional<std::string> Tail;
    std::optional<SourceType> Type;
    // The character set the export was written in.
    std::optional<CharsetId> Charset;
    // Problems found while reading, each with the record number it belongs to (0: before all).
    std::vector<std::pair<long long, std::string>> Problems;
};

// Takes each unit of a translators' file as it is read, with what the file has told before it (the
// type, the character set, the problems so far).
using UnitSink = std::function<void(const ImportSource &told, SourceUnit &unit)>;

// Takes the set a source names in what (a member, header field or note); a name of no set is a
// problem of the source.
void RecordCharset(ImportSource &source, std::string_view name, const std::string &what);

// How the line feeds and carriage returns of imported texts are treated.
enum class LineBreakPolicy { Refuse, Space, Keep };

struct ImportRules
{
    LineBreakPolicy LineBreaks = LineBreakPolicy::Refuse;
    // Characters that would not read back as themselves are written the editor's way, each change
    // listed, instead of being refused.
    bool Lossy = false;
};

// The document of the source's texts over base, both made into it (the texts of records and fields
// the source does not give; the source's tail, when it has one, replaces base's). Every problem is
// gathered, in record order, and thrown at the end as SourceProblems naming record, field and
// character: a record number outside the document or given twice, a column no field has or a field
// no column has, a character no set can store (beyond the 16-bit range), a character that would not
// read back as itself (unless lossy; then each change is added to changes), a line break under
// Refuse, and a text too long for its field.
Document DocumentFromSource(Document base, ImportSource source, const ImportRules &rules,
    std::vector<std::string> *changes = nullptr);

// Builds the document of a source over its base as the source is read, gathering its problems as
// DocumentFromSource does: for a translators' file, each unit's text goes into the document as soon
// as it is read, so that no list of the units is ever held beside it.
class SourceImporter
{
public:
    SourceImporter(Document base, const ImportRules &rules, std::vector<std::string> *changes);
    ~SourceImporter();
    SourceImporter(const SourceImporter &) = delete;
    SourceImporter &operator=(const SourceImporter &) = delete;

    // The records of a JSON or CSV source, each text let go once stored.
    void TakeRecords(ImportSource &source);
    // A unit of a translators' file, stored where its context names in the type; a context that
    // names no field, a field named twice and a record outside the document are problems.
    void TakeUnit(SourceUnit &unit);
    // The document, with the source's tail when it has one; throws SourceProblems with every
    // problem, in record order, those the source met while being read first among equals.
    Document Finish(const ImportSource &source);

private:
    class Importer;
    std::unique_ptr<Importer> m_importer;
};

// The same over an empty document of the type.
Document DocumentFromSource(const FileType &type, ImportSource source, const ImportRules &rules,
    std::vector<std::string> *changes = nullptr);

} // namespace quorvane
