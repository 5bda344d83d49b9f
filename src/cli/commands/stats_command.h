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
    std::vector<std::string> inputs;
    std::string type;
    // The original-language file, or a folder holding the originals by name; empty for none.
    std::string source;
    bool json = false;
    // With a game folder, the texts that do not fit their boxes in the game are counted too.
    GameOptions game;
};

// `stats`: per file, its units (fields of records) translated, untranslated (empty, or the same
// as the original) and too long for their field, as a table or JSON; without an original, the
// units, those with a text, their characters and those too long; with a game folder, also those
// too large for their box in the game. Returns 0 when every input was read, 2 when any failed or
// a font of the game folder could not be used; each failure is one line on err.
int RunStats(
    const Catalogue &catalogue, const StatsOptions &options, std::ostream &out, std::ostream &err);

} // namespace quorvane
