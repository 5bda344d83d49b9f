// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/game_fit.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace quorvane {

class Catalogue;

struct StatsOptions
{
    // Translated EDT files.
    std::vector<std::string> Inputs;
    std::string Type;
    // The original-language file, or a folder holding the originals by name; empty for none.
    std::string Source;
    bool Json = false;
    // With a game folder, the texts that do not fit their boxes in the game are counted too.
    GameOptions Game;
};

// `stats`: per file, its units (fields of records) translated, untranslated (empty, or the same
// as the original) and too long for their field, as a table or JSON; without an original, the
// units, those with a text, their characters and those too long; with a game folder, also those
// too large for their box in the game. Returns 0 when every input was read, 2 when any failed or
// a font of the game folder could not be used; each failure is one line on err.
int RunStats(
    const Catalogue &catalogue, const StatsOptions &options, std::ostream &out, std::ostream &err);

} // namespace quorvane
