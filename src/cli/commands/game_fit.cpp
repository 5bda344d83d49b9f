// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/game_fit.h"

#include "common/tool_failure.h"
#include "common/tool_message.h"
#include "document/document.h"
#include "files/utf8_path.h"
#include "gamefonts/font_file_error.h"
#include "text/code_page.h"

#include <ostream>

namespace quorvane {

// Connects a command to the fonts of a game folder: OpenGameFonts builds the cache that
// FitReported fits documents with, font problems become a ToolFailure or message lines, and
// FieldPlace words where a finding is.
std::optional<GameFontCache> OpenGameFonts(const GameOptions &options)
{
    if (options.Folder.empty())
        return std::nullopt;
    try {
        // Built in place inside the optional, so the cache is neither copied nor moved into it.
        return std::optional<GameFontCache>(
            std::in_place, Utf8Path(options.Folder), options.Version);
    } catch (const FontFileError &error) {
        throw ToolFailure(error.what());
    }
}

bool FitReported(
    const Document &document, GameFontCache &fonts, DocumentFit &fit, std::ostream &err)
{
    // Replaces whatever fit held, and does so even when the result is false.
    fit = FitDocument(document, fonts);
    for (const std::string &problem : fit.Problems)
        WriteMessage(err, Utf8String(fonts.Folder()) + ": " + problem);
    return fit.Problems.empty();
}

std::string FieldPlace(const Document &document, int record, int field)
{
    return FieldPlace(document, record, RecordLabel(document, record), field);
}

std::string FieldPlace(const Document &document, int record, const std::string &label, int field)
{
    return "record " + std::to_string(record) + " (" + label + "), field " + std::to_string(field)
        + " (" + BytesToUtf8(FieldCaption(document.CurrentType, field)) + ")";
}

} // namespace quorvane
