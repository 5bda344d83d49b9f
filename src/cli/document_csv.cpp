/*
 * Writes a document as CSV text and reads such text back into an ImportSource. Both directions
 * share one layout: a header row, then a row per record with its number, its label and one cell
 * for each field, and a last row for extra bytes if there are any. DocumentCsv builds the rows as
 * UTF-8 and AppendRow quotes their cells where needed. ParseCsvSource relies on the number and the
 * position of the cells; the label is for people and is not read back.
 */
#include "cli/document_csv.h"

#include "cli/csv_reader.h"
#include "cli/hex.h"
#include "cli/tool_failure.h"
#include "cli/whole_number.h"
#include "document/code_page.h"
#include "document/document.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quorvane {

namespace {

using Row = CsvRow;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The first cell of the last row when the file was longer than its layout; the row's second cell
// holds the extra bytes in hexadecimal.
constexpr const char *kTailCell = "tail";

// A cell that a reader could take apart or trim is quoted; any other stays as it is.
bool NeedsQuotes(std::string_view cell)
{
    if (cell.find_first_of(",\"\r\n") != std::string_view::npos)
        return true;
    // Blanks at either end are quoted because some readers trim them, which would change the text.
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    return !cell.empty() && (isBlank(cell.front()) || isBlank(cell.back()));
}

void AppendCell(std::string &out, std::string_view cell)
{
    if (!NeedsQuotes(cell)) {
        out += cell;
        return;
    }
    out += '"';
    // A quote inside a quoted cell is doubled: a "b" is written as "a ""b""".
    for (const char c : cell)
        out.append(c == '"' ? 2 : 1, c);
    out += '"';
}

void AppendRow(std::string &out, const Row &row)
{
    for (size_t i = 0; i < row.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendCell(out, row[i]);
    }
    out += "\r\n";
}

// Turns the reader's syntax error into the ToolFailure that ends a command with one line.
std::vector<Row> ParseRows(std::string_view text)
{
    try {
        return ReadCsvRows(text);
    } catch (const CsvSyntaxError &error) {
        throw ToolFailure(std::string("the source is not valid CSV: ") + error.what());
    }
}

// row counts from 1 with the header as row 1. It can differ from the line in an editor, since a
// quoted cell may hold line breaks.
long long RecordNumber(const std::string &cell, size_t row)
{
    const std::optional<long long> number = WholeNumber(cell);
    if (!number)
        throw ToolFailure("row " + std::to_string(row) + " of the CSV source: \"" + cell
            + "\" is not a record number");
    return *number;
}

std::string TailBytes(const Row &row, size_t number)
{
    // Stays empty when the row does not have exactly two cells, and also when FromHex refuses the
    // digits, so one check covers both.
    std::optional<std::string> bytes;
    if (row.size() == 2)
        bytes = FromHex(row[1]);
    if (!bytes)
        throw ToolFailure("row " + std::to_string(number)
            + " of the CSV source: a tail row holds \"tail\" and hexadecimal digit pairs");
    return *bytes;
}

} // namespace

std::string DocumentCsv(const Document &document)
{
    std::string out;
    // ParseCsvSource looks for exactly these two names, so the two places must change together.
    Row header { "number", "label" };
    for (int field = 1; field <= document.FieldCount; ++field)
        header.push_back(BytesToUtf8(FieldCaption(document.CurrentType, field)));
    AppendRow(out, header);
    for (int record = 1; record <= document.RecordCount; ++record) {
        Row row { std::to_string(record), BytesToUtf8(RecordLabel(document, record)) };
        for (int field = 1; field <= document.FieldCount; ++field)
            row.push_back(BytesToUtf8(document.Texts(field, record)));
        AppendRow(out, row);
    }
    // The word in the first cell cannot be mistaken for a record, whose first cell holds digits
    // only.
    if (!document.Tail.empty())
        AppendRow(out, { kTailCell, ToHex(document.Tail) });
    return out;
}

ImportSource ParseCsvSource(std::string_view text)
{
    // Left in place, the mark would become part of the first cell, and the header check would
    // fail.
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    const std::vector<Row> rows = ParseRows(text);
    // The size is checked before the cells are touched. The captions after the first two are not
    // compared, so a changed caption does not stop an import.
    if (rows.empty() || rows.front().size() < 2 || rows.front()[0] != "number"
        || rows.front()[1] != "label")
        throw ToolFailure(
            "the CSV source does not begin with the header row number,label,<field captions>");
    ImportSource source;
    // Index 0 is the header; i + 1 in the messages is the row number counted from 1.
    for (size_t i = 1; i < rows.size(); ++i) {
        const Row &row = rows[i];
        if (row.empty())
            continue;
        if (row[0] == kTailCell) {
            source.tail = TailBytes(row, i + 1);
            continue;
        }
        SourceRecord record;
        record.number = RecordNumber(row[0], i + 1);
        // Skips number and label: 7,Title,a,b gives the texts a and b. The minimum keeps the start
        // inside a row with a single cell, which then has no texts.
        record.texts.assign(row.begin() + std::min<size_t>(2, row.size()), row.end());
        source.records.push_back(std::move(record));
    }
    return source;
}

} // namespace quorvane
