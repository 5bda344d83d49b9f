// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fitting/document_fit.h"
#include "fitting/game_font_cache.h"
#include "gamefonts/game_version.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace quorvane {

class Document;

// The game folder a command fits texts into (--game), and its version (--game-version).
struct GameOptions
{
    std::string Folder;
    GameVersion Version = GameVersion::English;
};

// The fonts of the game folder; nothing when no folder is given. Throws ToolFailure naming the
// folder or the archive when it cannot be used.
std::optional<GameFontCache> OpenGameFonts(const GameOptions &options);

// FitDocument, with each font problem one line on err; false when there was one, as the texts
// that need the font were not checked.
bool FitReported(
    const Document &document, GameFontCache &fonts, DocumentFit &fit, std::ostream &err);

// "record 3 (0003. Name), field 2 (Bio)": where a finding is, for messages.
std::string FieldPlace(const Document &document, int record, int field);
// The same with the record's label given, for a caller that names one record many times.
std::string FieldPlace(const Document &document, int record, const std::string &label, int field);

} // namespace quorvane
