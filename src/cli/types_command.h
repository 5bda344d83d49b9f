#pragma once

#include <iosfwd>

namespace quorvane {

struct Catalogue;

// `types`: lists the catalogue's entries, one line each (index, name, records, field count, tab
// separated), or as one JSON object with every field exactly as loaded.
void PrintTypes(const Catalogue &catalogue, bool json, std::ostream &out);

} // namespace quorvane
