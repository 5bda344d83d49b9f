// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/check_command.h"

#include "commands/for_each_input.h"
#include "commands/tool_catalogue.h"
#include "commands/tool_files.h"
#include "commands/tool_write_questions.h"
#include "common/escaped.h"
#include "common/tool_failure.h"
#include "document/charset_guess.h"
#include "document/edt_reader.h"
#include "document/encoding.h"
#include "document/tags.h"
#include "text/code_page.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>

namespace quorvane {

namespace {

// The 1-based cells of one field that hold each kind of finding.
struct FieldCells
{
    // Cells below 32 that come before the end of the text.
    std::vector<size_t> Control;
    // Cells other than 0 that follow the first 0 cell.
    std::vector<size_t> AfterEnd;
    // Cells holding 33 in a shifted encoding, where they read as spaces.
    std::vector<size_t> Space33;
    // Cells at which a tag starts in the text although the cell itself is a plain character.
    std::vector<size_t> SpelledTag;

    bool Empty() const
    {
        return Control.empty() && AfterEnd.empty() && Space33.empty() && SpelledTag.empty();
    }
};

// These cells each become a four-character tag in the text, which is why ScanField moves on by 4
// for them. The centring cell depends on the encoding, so it can't be a constant here.
bool IsFormattingCell(char16_t cell, FieldEncoding encoding)
{
    return cell == kLineFeedCode || cell == kBoldCode || cell == encoding.CenterCell;
}

// Walks the cells of a field's bytes beside the text the reader made of them.
FieldCells ScanField(std::string_view bytes, FieldEncoding encoding, std::u16string_view text)
{
    // textPosition must stay in step with the cells: one text unit for a plain cell, four for a
    // formatting cell. If the two drift apart, the search for spelt-out tags looks at the wrong
    // place.
    const size_t width = encoding.OldFormat ? 1 : 2;
    FieldCells cells;
    bool ended = false;
    size_t textPosition = 0;
    // A last cell that is cut off by the end of the bytes is not looked at: 5 bytes of two-byte
    // cells give cells 1 and 2.
    for (size_t cell = 1; cell * width <= bytes.size(); ++cell) {
        const auto low = static_cast<unsigned char>(bytes[(cell - 1) * width]);
        const auto high
            = width == 2 ? static_cast<unsigned char>(bytes[(cell - 1) * width + 1]) : 0;
        // The low byte comes first: bytes 0x41 0x01 give 0x0141. One-byte cells have a high part
        // of 0.
        const auto code = static_cast<char16_t>(low | high << 8);
        // The first 0 ends the text, but the walk goes on to collect what was left behind it. Such
        // cells have no counterpart in the text, so textPosition stays put.
        if (ended) {
            if (code != 0)
                cells.AfterEnd.push_back(cell);
            continue;
        }
        if (code == 0) {
            ended = true;
            continue;
        }
        if (code < u' ')
            cells.Control.push_back(cell);
        else if (code == u'!' && !encoding.Unshifted)
            cells.Space33.push_back(cell);
        if (IsFormattingCell(code, encoding)) {
            textPosition += 4;
            continue;
        }
        // Formatting cells have been skipped above, so a tag found here was written out as plain
        // characters.
        if (TagCodeAt(text, textPosition) != 0)
            cells.SpelledTag.push_back(cell);
        ++textPosition;
    }
    return cells;
}

// One cell gives "cell 3"; twelve cells give the first ten followed by ", ... (12 in all)".
std::string CellList(const std::vector<size_t> &cells)
{
    constexpr size_t kShown = 10;
    std::string list = cells.size() == 1 ? "cell " : "cells ";
    for (size_t i = 0; i < cells.size() && i < kShown; ++i)
        list += (i > 0 ? ", " : "") + std::to_string(cells[i]);
    if (cells.size() > kShown)
        list += ", ... (" + std::to_string(cells.size()) + " in all)";
    return list;
}

// Compares the raw bytes of one file with the document read from them. It keeps a view and a
// reference, not copies, so both must outlive it.
class Checker
{
public:
    Checker(std::string_view bytes, const Document &document, bool strict)
        : m_bytes(bytes)
        , m_strict(strict)
        , m_document(document)
    {
    }

    std::vector<std::string> Findings()
    {
        CheckCharset();
        // Indexed by field number, from 1. CheckSize adds up every element, so it relies on
        // element 0 holding no bytes.
        const std::vector<FieldLayout> layouts = FieldLayouts(m_document);
        CheckSize(layouts);
        // Fields lie back to back, record after record. With fields of 12 and 8 bytes, field 2 of
        // record 2 starts at 20 + 12 = 32.
        size_t offset = 0;
        for (int record = 1; record <= m_document.RecordCount; ++record) {
            for (int field = 1; field <= m_document.FieldCount; ++field) {
                const FieldLayout &layout = layouts[static_cast<size_t>(field)];
                CheckField(record, field, offset, layout);
                offset += layout.Bytes;
            }
        }
        // Moves the list out, so this can be called only once per Checker.
        return std::move(m_findings);
    }

private:
    void CheckCharset()
    {
        const CharsetId charset = m_document.CurrentType.Charset;
        if (const std::optional<CharsetId> likelier = LikelierCharset(m_document))
            m_findings.push_back("its texts look like the " + std::string(CharsetTitle(*likelier))
                + " character set rather than the " + std::string(CharsetTitle(charset))
                + " one; give --charset " + std::string(CharsetName(*likelier)));
    }

    void CheckSize(const std::vector<FieldLayout> &layouts)
    {
        // Fields of 12 and 8 bytes in 4 records make a layout of 80 bytes: a file of 90 has 10
        // beyond the records, one of 75 lacks 5. Extra bytes count as a finding only when strict;
        // missing ones always do.
        size_t recordSize = 0;
        for (const FieldLayout &layout : layouts)
            recordSize += layout.Bytes;
        const size_t layout = recordSize * static_cast<size_t>(m_document.RecordCount);
        const std::string sizes = "the file is " + std::to_string(m_bytes.size())
            + " bytes, the layout of its type " + std::to_string(layout) + ": ";
        if (m_bytes.size() > layout && m_strict)
            m_findings.push_back(sizes + std::to_string(m_bytes.size() - layout)
                + " bytes lie beyond the records; saving keeps them after the records");
        else if (m_bytes.size() < layout)
            m_findings.push_back(sizes + std::to_string(layout - m_bytes.size())
                + " bytes are missing; they read as empty texts and saving writes them in full");
    }

    void CheckField(int record, int field, size_t offset, const FieldLayout &layout)
    {
        // A short file leaves its last fields cut off or empty. The test keeps substr from
        // throwing when offset lies past the end.
        const std::string_view original
            = offset < m_bytes.size() ? m_bytes.substr(offset, layout.Bytes) : "";
        const FieldCells cells
            = ScanField(original, layout.Encoding, m_document.Texts(field, record));
        if (!cells.Control.empty()) {
            const bool spaces = layout.Encoding.OldFormat && !layout.Encoding.Unshifted;
            Report(record, field, cells.Control,
                std::string("control codes, shown as the character 255; an edit of the field "
                            "saves them as ")
                    + (spaces ? "spaces" : "the character 255"));
        }
        Report(record, field, cells.AfterEnd,
            "bytes after the end of the text; an edit of the field saves them as 0");
        Report(record, field, cells.Space33,
            "spaces stored as 33; an edit of the field saves them as 32");
        Report(record, field, cells.SpelledTag,
            "a tag spelt out in plain characters; an edit of the field saves it as its formatting "
            "code");
        // The catch-all for differences that no finding above explains. A cut-off field is left
        // out, as it would differ by its length alone and CheckSize has reported that. Encoding
        // comes last in the condition, so it runs only when the cheaper tests pass.
        const bool whole = original.size() == layout.Bytes;
        if (cells.Empty() && whole && original != Reencoded(field, record, layout))
            m_findings.push_back(Where(record, field) + "an edit of the field changes its bytes");
    }

    // Built only for a finding: most fields have none.
    std::string Where(int record, int field) const
    {
        return FieldPlace(m_document, record, field) + ": ";
    }

    // The bytes of a field as an edit of it saves them, line breaks kept.
    std::string Reencoded(int field, int record, const FieldLayout &layout) const
    {
        ToolWriteQuestions keepLineBreaks(LineBreakPolicy::Keep);
        // The encoder is handed a bare pointer, so the buffer gets room beyond the field: 4 more
        // bytes for each text unit. A 24-byte field with 5 units gets 44 bytes, cut back to 24
        // before the comparison.
        std::string bytes(layout.Bytes + 4 * m_document.Texts(field, record).size(), '\0');
        EncodeFieldInto(
            m_document.Texts(field, record), layout.Encoding, keepLineBreaks, bytes.data());
        bytes.resize(layout.Bytes);
        return bytes;
    }

    // Does nothing for an empty list, so callers can pass each kind without testing it.
    void Report(int record, int field, const std::vector<size_t> &cells, std::string_view what)
    {
        if (!cells.empty())
            m_findings.push_back(Where(record, field).append(what) + " (" + CellList(cells) + ")");
    }

    std::string_view m_bytes;
    bool m_strict;
    const Document &m_document;
    std::vector<std::string> m_findings;
};

} // namespace

// The bytes must be the ones the document was read from, as offsets into them are worked out from
// its layout.
std::vector<std::string> CheckFindings(
    std::string_view bytes, const Document &document, bool strict)
{
    return Checker(bytes, document, strict).Findings();
}

namespace {

// The findings and the texts that do not fit of one file, as check prints them.
struct FileCheck
{
    std::string File;
    std::vector<std::string> Findings;
    // Filled only for JSON output, whereas OverflowLines is filled in both modes.
    nlohmann::ordered_json Overflows = nlohmann::ordered_json::array();
    std::vector<std::string> OverflowLines;

    // Tests OverflowLines because Overflows stays empty in text mode, where a text that does not
    // fit would otherwise go unnoticed.
    bool Clean() const { return Findings.empty() && OverflowLines.empty(); }
};

void AddOverflows(FileCheck &check, const Document &document, const DocumentFit &fit, bool json)
{
    // The overflows come in record order: each record's label is made once.
    int labelled = 0;
    std::string label;
    for (const FieldOverflow &overflow : fit.Overflows) {
        // Records count from 1, so the starting 0 matches none and the first overflow makes its
        // label.
        if (overflow.Record != labelled) {
            labelled = overflow.Record;
            label = RecordLabel(document, overflow.Record);
        }
        check.OverflowLines.push_back(FieldPlace(document, overflow.Record, label, overflow.Field)
            + ": does not fit: " + overflow.Reason);
        if (json)
            check.Overflows.push_back(
                { { "record", overflow.Record }, { "label", label }, { "field", overflow.Field },
                    { "caption", BytesToUtf8(FieldCaption(document.CurrentType, overflow.Field)) },
                    { "reason", overflow.Reason } });
    }
}

// Escaping covers the whole line, file name included; the line break is added afterwards so that
// it stays a real one.
void PrintText(const FileCheck &check, std::ostream &out)
{
    for (const std::string &finding : check.Findings)
        out << Escaped(check.File + ": " + finding) << '\n';
    for (const std::string &line : check.OverflowLines)
        out << Escaped(check.File + ": " + line) << '\n';
}

nlohmann::ordered_json CheckJson(const FileCheck &check)
{
    return { { "file", check.File }, { "findings", check.Findings },
        { "overflows", check.Overflows } };
}

} // namespace

int RunCheck(
    const Catalogue &catalogue, const CheckOptions &options, std::ostream &out, std::ostream &err)
{
    // Opened once and shared by all inputs. Without fonts the fit of the texts is not checked at
    // all.
    std::optional<GameFontCache> fonts = OpenGameFonts(options.Game);
    bool clean = true;
    bool fontsUsable = true;
    nlohmann::ordered_json files = nlohmann::ordered_json::array();
    const bool read = ForEachInput(
        options.Inputs,
        [&](const std::string &input) {
            const FileType &type = catalogue.Type(ChooseFileType(catalogue, options.Type, input));
            const std::string bytes = ReadInput(input);
            FileCheck check;
            check.File = input;
            const Document document = ReadEdtBytes(bytes, type);
            check.Findings = CheckFindings(bytes, document, options.Strict);
            if (fonts) {
                DocumentFit fit;
                // FitReported stands left of && so that every file is measured, even after fonts
                // have failed for an earlier one.
                fontsUsable = FitReported(document, *fonts, fit, err) && fontsUsable;
                AddOverflows(check, document, fit, options.Json);
            }
            // Output comes after all the checks, so an input that throws before this point adds no
            // partial result.
            if (options.Json)
                files.push_back(CheckJson(check));
            else
                PrintText(check, out);
            clean = clean && check.Clean();
            return true;
        },
        err);
    // Written once after the loop, so that all files form a single array; with no results it is
    // still a valid empty one.
    if (options.Json)
        out << files.dump(2) << '\n';
    // Trouble outranks findings: if one file can't be read and another has findings, the status is
    // kStatusTrouble.
    return !read || !fontsUsable ? kStatusTrouble : clean ? kStatusClean : kStatusFound;
}

} // namespace quorvane
