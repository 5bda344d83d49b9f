#pragma once

#include <iosfwd>
#include <string>

namespace quorvane {

struct Catalogue;

// `identify`: prints the entry AutoSelectType chooses for a UTF-8 file title, 0 when none; when
// one is chosen, a tab and its name follow. The joke's reply goes to err.
void PrintIdentifiedType(
    const Catalogue &catalogue, const std::string &title, std::ostream &out, std::ostream &err);

} // namespace quorvane
