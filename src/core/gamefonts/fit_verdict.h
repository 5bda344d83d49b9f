// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefonts/text_layout.h"

#include <string>

namespace quorvane {

// What a text's box holds; 0 for no limit.
struct TextLimit
{
    int Lines = 0;
    // Pixels of height the game allows, as it reserves them (the dialogue box of a quote: 179).
    int Height = 0;
};

// Whether a laid-out text fits its box, and if not why, in the words the editor shows: "3 lines;
// the box holds 2".
struct FitVerdict
{
    bool Fits = true;
    std::string Reason;
};

// page is the height of a page where the game pages its texts: each text whole on one page, as
// the height routine measures it.
FitVerdict JudgeFit(const TextLayout &layout, const TextBox &box, const TextLimit &limit,
    const TextLimit &page = {});

} // namespace quorvane
