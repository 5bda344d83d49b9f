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
    // A page limit of 0 switches its check off, so the default TextLimit lets every text through
    // to the fitting verdict below.
    if (page.Lines > 0 && layout.MeasuredLines > page.Lines)
        return Overflow(Lines(layout.MeasuredLines) + " as the game measures them; a page holds "
            + std::to_string(page.Lines));
    if (page.Height > 0 && layout.MeasuredHeight > page.Height)
        return Overflow(std::to_string(layout.MeasuredHeight) + " px high; a page holds "
            + std::to_string(page.Height));
    return {};
}

} // namespace

FitVerdict JudgeFit(
    const TextLayout &layout, const TextBox &box, const TextLimit &limit, const TextLimit &page)
{
    // The first check that fails supplies the whole reason, so the order of the checks decides
    // what is reported for a text with several faults.
    if (layout.UncutWidth > 0)
        return Overflow(std::to_string(layout.UncutWidth) + " px wide; the game cuts it to "
            + std::to_string(box.Width) + " with \"...\"");
    const int widest = WidestLine(layout);
    if (box.Width > 0 && widest > box.Width) {
        const bool oneLine
            = box.Routine == WrapRoutine::SingleLine || box.Routine == WrapRoutine::CutLine;
        const std::string what = oneLine ? "" : "a line ";
        return Overflow(
            what + std::to_string(widest) + " px wide; the box holds " + std::to_string(box.Width));
    }
    const int drawn = static_cast<int>(layout.Lines.size());
    // Worded only for an overflow: most texts fit.
    const auto holds = [&limit] { return "; the box holds " + std::to_string(limit.Lines); };
    if (limit.Lines > 0 && drawn > limit.Lines)
        return Overflow(Lines(drawn) + holds());
    // Reached only when the drawn lines fit. With 2 drawn, 3 reserved and a limit of 2, the text
    // still overflows, because the reserved count is held to the same limit.
    if (limit.Lines > 0 && layout.ReservedLines > limit.Lines)
        return Overflow(Lines(layout.ReservedLines) + " as the game measures them" + holds());
    // Needs no limit from the caller: 3 lines drawn where the layout reserves 2 overflow even when
    // limit.Lines is 0.
    if (layout.ReservedLines < drawn)
        return Overflow(
            Lines(drawn) + "; the game makes room for " + std::to_string(layout.ReservedLines));
    if (limit.Height > 0 && layout.ReservedHeight > limit.Height)
        return Overflow(std::to_string(layout.ReservedHeight) + " px high; the box holds "
            + std::to_string(limit.Height));
    // The page comes last, so its reason appears only for a text that passes all the box checks.
    return PageOverflow(layout, page);
}

} // namespace quorvane
