// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/check_command.h"

#include "commands/for_each_input.h"
#include "commands/tool_catalogue.h"
#include "commands/tool_files.h"
#include "commands/tool_write_questions.h"
#include "common/escaped.h"
#include "common/tool_failure.h"
#include "document/edt_reader.h"
#include "document/edt_writer.h"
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
    std::vector<size_t> control;
    std::vector<size_t> highByte;
    std::vector<size_t> afterEnd;
    std::vector<size_t> space33;
    std::vector<size_t> spelledTag;

    bool Empty() const
    {
        return control.empty() && highByte.empty() && afterEnd.empty() && space33.empty()
            && spelledTag.empty();
    }
};

// Walks the cells of a field's bytes beside the text the reader made of them.
FieldCells ScanField(std::string_view bytes, FieldEncoding encoding, const std::string &text)
{
    const size_t width = encoding.oldformat ? 1 : 2;
    FieldCells cells;
    bool ended = false;
    size_t textPosition = 0;
    for (size_t cell = 1; cell * width <= bytes.size(); ++cell) {
        const auto low = static_cast<unsigned char>(bytes[(cell - 1) * width]);
        const auto high
            = width == 2 ? static_cast<unsigned char>(bytes[(cell - 1) * width + 1]) : 0;
        if (ended) {
            if (low != 0 || high != 0)
                cells.afterEnd.push_back(cell);
            continue;
        }
        if (high != 0)
            cells.highByte.push_back(cell);
        if (low == 0) {
            ended = true;
            continue;
        }
        if (low < ' ')
            cells.control.push_back(cell);
        else if (low == '!' && !encoding.unshifted)
            cells.space33.push_back(cell);
        if (!TagOfCode(low).empty()) {
            textPosition += 4;
            continue;
        }
        if (TagCodeAt(text, textPosition) != 0)
            cells.spelledTag.push_back(cell);
        ++textPosition;
    }
    return cells;
}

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

class Checker
{
public:
    Checker(std::string_view bytes, const FileType &type, bool strict)
        : m_bytes(bytes)
        , m_strict(strict)
        , m_document(ReadEdtBytes(bytes, type))
    {
        ToolWriteQuestions keepLineBreaks(LineBreakPolicy::Keep);
        m_saved = EncodeDocument(m_document, keepLineBreaks);
    }

    std::vector<std::string> Findings()
    {
        CheckSize();
        const std::vector<FieldLayout> layouts = FieldLayouts(m_document);
        size_t offset = 0;
        for (int record = 1; record <= m_document.RecordCount; ++record) {
            for (int field = 1; field <= m_document.FieldCount; ++field) {
                const FieldLayout &layout = layouts[static_cast<size_t>(field)];
                CheckField(record, field, offset, layout);
                offset += layout.bytes;
            }
        }
        return std::move(m_findings);
    }

private:
    void CheckSize()
    {
        const size_t layout = m_saved.size() - m_document.Tail.size();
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
        const std::string_view original
            = offset < m_bytes.size() ? m_bytes.substr(offset, layout.bytes) : "";
        const FieldCells cells
            = ScanField(original, layout.encoding, m_document.Texts(field, record));
        const std::string where = FieldPlace(m_document, record, field) + ": ";
        const std::string savedControl = layout.encoding.unshifted ? "the character 255" : "spaces";
        Report(where, cells.control,
            "control codes, shown as the character 255 and saved as " + savedControl);
        Report(where, cells.highByte, "high bytes other than 0, saved as 0");
        Report(where, cells.afterEnd, "bytes after the end of the text, saved as 0");
        Report(where, cells.space33, "spaces stored as 33, saved as 32");
        Report(where, cells.spelledTag,
            "a tag spelt out in plain characters, saved as its formatting code");
        const bool whole = original.size() == layout.bytes;
        if (cells.Empty() && whole
            && original != std::string_view(m_saved).substr(offset, layout.bytes))
            m_findings.push_back(where + "saving changes its bytes");
    }

    void Report(const std::string &where, const std::vector<size_t> &cells, const std::string &what)
    {
        if (!cells.empty())
            m_findings.push_back(where + what + " (" + CellList(cells) + ")");
    }

    std::string_view m_bytes;
    bool m_strict;
    Document m_document;
    std::string m_saved;
    std::vector<std::string> m_findings;
};

} // namespace

std::vector<std::string> CheckFindings(std::string_view bytes, const FileType &type, bool strict)
{
    return Checker(bytes, type, strict).Findings();
}

namespace {

// The findings and the texts that do not fit of one file, as check prints them.
struct FileCheck
{
    std::string file;
    std::vector<std::string> findings;
    nlohmann::ordered_json overflows = nlohmann::ordered_json::array();
    std::vector<std::string> overflowLines;

    bool Clean() const { return findings.empty() && overflowLines.empty(); }
};

void AddOverflows(FileCheck &check, const Document &document, const DocumentFit &fit, bool json)
{
    for (const FieldOverflow &overflow : fit.overflows) {
        check.overflowLines.push_back(FieldPlace(document, overflow.record, overflow.field)
            + ": does not fit: " + overflow.reason);
        if (json)
            check.overflows.push_back({ { "record", overflow.record },
                { "label", BytesToUtf8(RecordLabel(document, overflow.record)) },
                { "field", overflow.field },
                { "caption", BytesToUtf8(FieldCaption(document.CurrentType, overflow.field)) },
                { "reason", overflow.reason } });
    }
}

void PrintText(const FileCheck &check, std::ostream &out)
{
    for (const std::string &finding : check.findings)
        out << Escaped(check.file + ": " + finding) << '\n';
    for (const std::string &line : check.overflowLines)
        out << Escaped(check.file + ": " + line) << '\n';
}

nlohmann::ordered_json CheckJson(const FileCheck &check)
{
    return { { "file", check.file }, { "findings", check.findings },
        { "overflows", check.overflows } };
}

} // namespace

int RunCheck(
    const Catalogue &catalogue, const CheckOptions &options, std::ostream &out, std::ostream &err)
{
    std::optional<GameFontCache> fonts = OpenGameFonts(options.game);
    bool clean = true;
    bool fontsUsable = true;
    nlohmann::ordered_json files = nlohmann::ordered_json::array();
    const bool read = ForEachInput(
        options.inputs,
        [&](const std::string &input) {
            const FileType &type = catalogue.Type(ChooseFileType(catalogue, options.type, input));
            const std::string bytes = ReadInput(input);
            FileCheck check;
            check.file = input;
            check.findings = CheckFindings(bytes, type, options.strict);
            if (fonts) {
                const Document document = ReadEdtBytes(bytes, type);
                DocumentFit fit;
                fontsUsable = FitReported(document, *fonts, fit, err) && fontsUsable;
                AddOverflows(check, document, fit, options.json);
            }
            if (options.json)
                files.push_back(CheckJson(check));
            else
                PrintText(check, out);
            clean = clean && check.Clean();
            return true;
        },
        err);
    if (options.json)
        out << files.dump(2) << '\n';
    return !read || !fontsUsable ? kStatusTrouble : clean ? kStatusClean : kStatusFound;
}

} // namespace quorvane
