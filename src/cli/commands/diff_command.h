// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>

namespace quorvane {

class Catalogue;

struct DiffOptions
{
    std::string First;
    std::string Second;
    std::string Type;
    bool Json = false;
};

// `diff`: the records and fields whose texts differ between two EDT files of one type, both texts
// together, in record order; the bytes beyond the layout too. Returns 0 when the texts are equal,
// 1 when they differ. Throws ToolFailure or DocumentError when a file cannot be read.
int RunDiff(const Catalogue &catalogue, const DiffOptions &options, std::ostream &out);

} // namespace quorvane
