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

// A text higher than a page: the game never splits one between pages.
FitVerdict PageOverflow(const TextLayout &layout, const TextLimit &page)
{
    if (page.Lines > 0 && layout.measuredLines > page.Lines)
        return Overflow(Lines(layout.measuredLines) + " as the game measures them; a page holds "
            + std::to_string(page.Lines));
    if (page.Height > 0 && layout.measuredHeight > page.Height)
        return Overflow(std::to_string(layout.measuredHeight) + " px high; a page holds "
            + std::to_string(page.Height));
    return {};
}

} // namespace

FitVerdict JudgeFit(
    const TextLayout &layout, const TextBox &box, const TextLimit &limit, const TextLimit &page)
{
    if (layout.uncutWidth > 0)
        return Overflow(std::to_string(layout.uncutWidth) + " px wide; the game cuts it to "
            + std::to_string(box.width) + " with \"...\"");
    const int widest = WidestLine(layout);
    if (box.width > 0 && widest > box.width) {
        const bool oneLine
            = box.routine == WrapRoutine::SingleLine || box.routine == WrapRoutine::CutLine;
        const std::string what = oneLine ? "" : "a line ";
        return Overflow(
            what + std::to_string(widest) + " px wide; the box holds " + std::to_string(box.width));
    }
    const int drawn = static_cast<int>(layout.Lines.size());
    const std::string holds = "; the box holds " + std::to_string(limit.Lines);
    if (limit.Lines > 0 && drawn > limit.Lines)
        return Overflow(Lines(drawn) + holds);
    if (limit.Lines > 0 && layout.reservedLines > limit.Lines)
        return Overflow(Lines(layout.reservedLines) + " as the game measures them" + holds);
    if (layout.reservedLines < drawn)
        return Overflow(
            Lines(drawn) + "; the game makes room for " + std::to_string(layout.reservedLines));
    if (limit.Height > 0 && layout.reservedHeight > limit.Height)
        return Overflow(std::to_string(layout.reservedHeight) + " px high; the box holds "
            + std::to_string(limit.Height));
    return PageOverflow(layout, page);
}

} // namespace quorvane
