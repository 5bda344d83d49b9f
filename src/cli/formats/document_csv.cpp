// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/document_csv.h"

#include "catalogue/ini_values.h"
#include "common/tool_failure.h"
#include "common/whole_number.h"
#include "document/document.h"
#include "formats/csv_reader.h"
#include "formats/hex.h"
#include "formats/source_text.h"
#include "text/code_page.h"

#include <algorithm>
#include <climits>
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
    // A quote inside the cell is doubled, so a"b is written as "a""b".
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

// Bad CSV syntax leaves here as SourceProblems, the same type the other checks on the source
// throw. On return lines[i] is the line on which rows[i] begins.
std::vector<Row> ParseRows(std::string_view text, std::vector<size_t> &lines)
{
    try {
        return ReadCsvRows(text, &lines);
    } catch (const CsvSyntaxError &error) {
        throw SourceProblems({ std::string("the source is not valid CSV: ") + error.what() });
    }
}

// Empty when the row does not have exactly two cells or the second is not accepted as hexadecimal.
std::optional<std::string> TailBytes(const Row &row)
{
    return row.size() == 2 ? FromHex(row[1]) : std::nullopt;
}

// The captions of the text columns; the first column holds the record numbers, and a column
// "label" (the record list's labels, for reading) is left out.
std::vector<std::string> TextCaptions(const Row &header, std::vector<bool> &textColumn)
{
    // textColumn gets one flag per header cell, so it shares its index with the cells of a row,
    // while the captions hold only the flagged ones. The header number,label,Name,Info gives the
    // flags false, false, true, true and two captions.
    std::vector<std::string> captions;
    for (size_t i = 0; i < header.size(); ++i) {
        textColumn.push_back(i > 0 && LowerCase(header[i]) != "label");
        if (textColumn.back())
            captions.push_back(header[i]);
    }
    return captions;
}

// The row must have at least one cell. A first cell that is no whole number gives Number 0 here,
// which is no verdict: ParseCsvSource checks the cell itself and drops such a record.
SourceRecord RecordOfRow(const Row &row, const std::vector<bool> &textColumn)
{
    SourceRecord record;
    record.NumberText = row[0];
    record.Number = WholeNumber(row[0]).value_or(0);
    for (size_t i = 1; i < row.size(); ++i)
        if (i >= textColumn.size() || textColumn[i])
            record.Texts.emplace_back(row[i]);
    return record;
}

} // namespace

std::string DocumentCsv(const Document &document)
{
    std::string out;
    Row header { "number", "label" };
    // Fields and records are both counted from 1, and the captions go in the same field order as
    // the texts of each row below.
    for (int field = 1; field <= document.FieldCount; ++field)
        header.push_back(BytesToUtf8(FieldCaption(document.CurrentType, field)));
    AppendRow(out, header);
    for (int record = 1; record <= document.RecordCount; ++record) {
        Row row { std::to_string(record), RecordLabel(document, record) };
        for (int field = 1; field <= document.FieldCount; ++field)
            row.push_back(Utf8Text(document, document.Texts(field, record)));
        AppendRow(out, row);
    }
    // This row has two cells however wide the header is, which is why ParseCsvSource exempts it
    // from the width check.
    if (!document.Tail.empty())
        AppendRow(out, { kTailCell, ToHex(document.Tail) });
    return out;
}

ImportSource ParseCsvSource(std::string_view text)
{
    // Left in place, the mark would become part of the first cell and the header check would fail.
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    RequireUtf8(text, "iconv --to-code=UTF-8");
    std::vector<size_t> lines;
    const std::vector<Row> rows = ParseRows(text, lines);
    // Just the first cell has to match, in any letter case. The other header cells are taken as
    // they come, so a source without a label column is read too.
    if (rows.empty() || rows.front().empty() || LowerCase(rows.front()[0]) != "number")
        throw SourceProblems({ "the CSV source does not begin with the header row "
                               "number,label,<field captions>" });
    ImportSource source;
    std::vector<bool> textColumn;
    source.Captions = TextCaptions(rows.front(), textColumn);
    // Starts after the header. Problems with single rows are collected rather than thrown, so one
    // pass reports them all; i indexes rows and lines alike.
    for (size_t i = 1; i < rows.size(); ++i) {
        const Row &row = rows[i];
        const std::string where = "line " + std::to_string(lines[i]) + " of the CSV source: ";
        // A line holding just "" is read as one empty cell, and is passed over like an empty line.
        if (row.empty() || (row.size() == 1 && row[0].empty()))
            continue;
        if (row[0] != kTailCell && row.size() != rows.front().size()) {
            // A row cut short (a file cut inside a cell) or one with a cell too many.
            source.Problems.push_back({ 0,
                where + "the row has " + std::to_string(row.size()) + " cells, the header "
                    + std::to_string(rows.front().size()) });
        } else if (row[0] != kTailCell) {
            // The width has been checked by now, so each cell of the row has its flag in
            // textColumn.
            SourceRecord record = RecordOfRow(row, textColumn);
            if (!WholeNumber(row[0]))
                source.Problems.push_back(
                    { 0, where + "\"" + row[0] + "\" is not a record number" });
            else
                source.Records.push_back(std::move(record));
        } else if (source.Tail) {
            source.Problems.push_back({ LLONG_MAX, where + "a second tail row" });
        } else if (const std::optional<std::string> bytes = TailBytes(row)) {
            source.Tail = *bytes;
        } else {
            source.Problems.push_back(
                { LLONG_MAX, where + "a tail row holds \"tail\" and hexadecimal digit pairs" });
            // An empty tail still counts as present, so a further tail row is reported as a second
            // one.
            source.Tail = "";
        }
    }
    return source;
}

} // namespace quorvane
