// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>

namespace quorvane {

class Catalogue;

// The commands that read the catalogue alone: `types` and `identify`.

// `types`: lists the catalogue's entries, one line each (index, name, records, field count, tab
// separated), or as one JSON object with every field exactly as loaded. Each key line that no rule
// reads, which the programs ignore, is named on err with the line of the catalogue's file, path.
void PrintTypes(const Catalogue &catalogue, const std::string &path, bool json, std::ostream &out,
    std::ostream &err);

// `identify`: prints the entry AutoSelectType chooses for a UTF-8 file title, 0 when none; when
// one is chosen, a tab and its name follow. The joke's reply goes to err.
void PrintIdentifiedType(
    const Catalogue &catalogue, const std::string &title, std::ostream &out, std::ostream &err);

} // namespace quorvane
