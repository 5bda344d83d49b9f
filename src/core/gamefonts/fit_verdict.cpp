// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefonts/fit_verdict.h"

#include <algorithm>
#include <utility>

namespace quorvane {

namespace {

FitVerdict Overflow(std::string reason) { return { false, std::move(reason) }; }

int WidestLine(const TextLayout &layout)
{
    int widest = 0;
    for (const TextLine &line : layout.Lines)
        widest = std::max(widest, line.Width);
    return widest;
}

std::string Lines(int count) { return std::to_string(count) + (count == 1 ? " line" : " lines"); }

} // namespace

FitVerdict JudgeFit(const TextLayout &layout, const TextBox &box, const TextLimit &limit)
{
    const int widest = WidestLine(layout);
    if (box.Width > 0 && widest > box.Width) {
        const std::string what = box.Routine == WrapRoutine::SingleLine ? "" : "a line ";
        return Overflow(
            what + std::to_string(widest) + " px wide; the box holds " + std::to_string(box.Width));
    }
    const int drawn = static_cast<int>(layout.Lines.size());
    const std::string holds = "; the box holds " + std::to_string(limit.Lines);
    if (limit.Lines > 0 && drawn > limit.Lines)
        return Overflow(Lines(drawn) + holds);
    if (limit.Lines > 0 && layout.ReservedLines > limit.Lines)
        return Overflow(Lines(layout.ReservedLines) + " as the game measures them" + holds);
    if (layout.ReservedLines < drawn)
        return Overflow(
            Lines(drawn) + "; the game makes room for " + std::to_string(layout.ReservedLines));
    if (limit.Height > 0 && layout.ReservedHeight > limit.Height)
        return Overflow(std::to_string(layout.ReservedHeight) + " px high; the box holds "
            + std::to_string(limit.Height));
    return {};
}

} // namespace quorvane
