// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/game_fit.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class Catalogue;
class Document;

struct CheckOptions
{
    std::vector<std::string> Inputs;
    std::string Type;
    // The bytes beyond the layout, which saving keeps, count as a finding too.
    bool Strict = false;
    // With a game folder, every text that does not fit its box in the game is a finding too.
    GameOptions Game;
    bool Json = false;
};

// What in the bytes of an EDT file an edit would change, one sentence each (an untouched field is
// saved as it was read): texts that look like another character set, a size other than the
// layout's (a longer one only when strict, as saving keeps the extra bytes), control codes, bytes
// after the end of a text, spaces stored as 33, tags spelt out in plain characters. document is
// what ReadEdtBytes made of the bytes, which a check with a game folder fits into its boxes too.
std::vector<std::string> CheckFindings(
    std::string_view bytes, const Document &document, bool strict = false);

// `check`: prints each file's findings as "path: finding" on out, or one JSON list of the files
// with their findings and the texts that do not fit. Returns 0 when no file had any, 1 when one
// had, 2 when any could not be read or a font of the game folder could not be used (each failure
// is one line on err).
int RunCheck(
    const Catalogue &catalogue, const CheckOptions &options, std::ostream &out, std::ostream &err);

} // namespace quorvane
