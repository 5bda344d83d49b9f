// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

// The sizes of document the growth benchmarks measure: ten fields of two-byte cells in each record.
// The editor keeps at most 1000 records; the format allows fields of up to 32,767 cells.
struct DocumentSize
{
    const char *name;
    int records;
    int Cells;
};

inline constexpr int kSizeFields = 10;
inline constexpr DocumentSize kDocumentSizes[] = {
    { "80 KB", 10, 400 },
    { "8 MB", 1000, 400 },
    { "80 MB", 1000, 4000 },
    { "655 MB", 1000, 32767 },
};
enum SizeIndex { Small = 0, Large = 1, Larger = 2, Huge = 3 };

// The indexes of the sizes this run measures: the 655 MB document only with BENCH_HUGE=1.
inline std::vector<int> MeasuredSizes()
{
    const char *huge = std::getenv("BENCH_HUGE");
    if (huge != nullptr && std::string(huge) == "1")
        return { Small, Large, Larger, Huge };
    return { Small, Large, Larger };
}

// The field names of the catalogue's contents line: "Field 1,CELLS,Field 2,CELLS..."
inline std::string SizeContents(const DocumentSize &size)
{
    std::string contents;
    for (int field = 1; field <= kSizeFields; ++field)
        contents += (field > 1 ? ",Field " : "Field ") + std::to_string(field) + ","
            + std::to_string(size.Cells);
    return contents;
}
