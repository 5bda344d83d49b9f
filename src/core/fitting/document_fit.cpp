// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitting/document_fit.h"

#include "catalogue/game_layout.h"
#include "document/document.h"
#include "fitting/field_fit.h"
#include "fitting/game_units.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace quorvane {

namespace {

// The overflow of one text laid out as given; a font problem is added to problems once.
std::string OverflowIn(const Document &document, int field, int record,
    const GameFieldLayout &layout, GameFontCache &fonts, std::vector<std::string> *problems)
{
    // Only the verdict is wanted, not the notes.
    const FieldFit fit = FitField(fonts, layout,
        GameUnitsOfText(document.Texts(field, record), document.CurrentType.Charset),
        LayoutNotes::Skipped);
    if (!fit.Problem.empty() && problems
        && std::find(problems->begin(), problems->end(), fit.Problem) == problems->end())
        problems->push_back(fit.Problem);
    return fit.Verdict.Fits ? std::string() : fit.Verdict.Reason;
}

// The layouts of the fields of one record after another, made again only where the type's layout
// lines for a record are not those of the record before: most records share them all.
class RecordLayouts
{
public:
    explicit RecordLayouts(const Document &document)
        : m_document(document)
    {
    }

    // The layouts of the fields of record (1-based), by field from 0.
    const std::vector<std::optional<GameFieldLayout>> &Of(int record)
    {
        std::vector<bool> lines = LayoutLinesFor(m_document.CurrentType, record - 1);
        if (m_layouts.empty() || lines != m_lines) {
            m_lines = std::move(lines);
            m_layouts.clear();
            for (int field = 1; field <= m_document.FieldCount; ++field)
                m_layouts.push_back(GameLayoutOf(m_document.CurrentType, field, record - 1));
        }
        return m_layouts;
    }

private:
    const Document &m_document;
    std::vector<bool> m_lines;
    std::vector<std::optional<GameFieldLayout>> m_layouts;
};

} // namespace

std::string OverflowOf(const Document &document, int field, int record, GameFontCache &fonts,
    std::vector<std::string> *problems)
{
    const auto layout = GameLayoutOf(document.CurrentType, field, record - 1);
    return layout ? OverflowIn(document, field, record, *layout, fonts, problems) : std::string();
}

DocumentFit FitDocument(const Document &document, GameFontCache &fonts)
{
    DocumentFit result;
    if (!HasGameLayout(document.CurrentType))
        return result;
    RecordLayouts layouts(document);
    for (int record = 1; record <= document.RecordCount; ++record) {
        const std::vector<std::optional<GameFieldLayout>> &fields = layouts.Of(record);
        for (int field = 1; field <= document.FieldCount; ++field) {
            const std::optional<GameFieldLayout> &layout = fields[static_cast<size_t>(field - 1)];
            if (!layout)
                continue;
            if (std::string reason
                = OverflowIn(document, field, record, *layout, fonts, &result.Problems);
                !reason.empty())
                result.Overflows.push_back({ field, record, std::move(reason) });
        }
    }
    return result;
}

} // namespace quorvane
