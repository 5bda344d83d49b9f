// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitting/document_fit.h"

#include "catalogue/game_layout.h"
#include "document/document.h"
#include "fitting/field_fit.h"
#include "fitting/game_units.h"

#include <algorithm>

namespace quorvane {

std::string OverflowOf(const Document &document, int field, int record, GameFontCache &fonts,
    std::vector<std::string> *problems)
{
    const auto layout = GameLayoutOf(document.CurrentType, field, record - 1);
    if (!layout)
        return {};
    // Only the verdict is wanted, not the notes.
    const FieldFit fit = FitField(fonts, *layout,
        GameUnitsOfText(document.Texts(field, record), document.CurrentType.Charset),
        LayoutNotes::Skipped);
    if (!fit.Problem.empty() && problems
        && std::find(problems->begin(), problems->end(), fit.Problem) == problems->end())
        problems->push_back(fit.Problem);
    return fit.Verdict.Fits ? std::string() : fit.Verdict.Reason;
}

DocumentFit FitDocument(const Document &document, GameFontCache &fonts)
{
    DocumentFit result;
    if (!HasGameLayout(document.CurrentType))
        return result;
    for (int record = 1; record <= document.RecordCount; ++record)
        for (int field = 1; field <= document.FieldCount; ++field)
            if (std::string reason = OverflowOf(document, field, record, fonts, &result.Problems);
                !reason.empty())
                result.Overflows.push_back({ field, record, std::move(reason) });
    return result;
}

} // namespace quorvane
