// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/list_field.h"

#include <algorithm>

namespace quorvane {

namespace {

// The first run that ends at or after entry i.
template <typename Runs> auto FirstEndingFrom(Runs &runs, int i)
{
    return std::lower_bound(
        runs.begin(), runs.end(), i, [](const auto &run, int entry) { return run.Last < entry; });
}

} // namespace

ListField::ListField(std::initializer_list<std::string> entries)
{
    int i = 0;
    for (const std::string &text : entries) {
        m_runs.push_back({ i, i, text });
        ++i;
    }
}

const std::string &ListItem(const ListField &list, int i)
{
    static const std::string never;
    const auto run = FirstEndingFrom(list.m_runs, i);
    if (run == list.m_runs.end() || run->First > i)
        return never;
    return run->Text;
}

std::string &ListItemForWrite(ListField &list, int i)
{
    auto &runs = list.m_runs;
    const auto run = FirstEndingFrom(runs, i);
    if (run == runs.end() || run->First > i)
        return runs.insert(run, { i, i, {} })->Text;
    // Split the run so that entry i has one of its own; only its own text changes.
    auto at = run - runs.begin();
    const int first = run->First;
    const int last = run->Last;
    if (i < last) {
        runs.insert(runs.begin() + at + 1, { i + 1, last, runs[at].Text });
        runs[at].Last = i;
    }
    if (first < i) {
        runs.insert(runs.begin() + at + 1, { i, i, runs[at].Text });
        runs[at].Last = i - 1;
        ++at;
    }
    return runs[at].Text;
}

void FillListItems(ListField &list, int from, int to)
{
    if (to <= from)
        return;
    auto &runs = list.m_runs;
    const auto run = FirstEndingFrom(runs, from);
    const bool stored = run != runs.end() && run->First <= from;
    if (stored && run->Last >= to)
        return;
    // Drop what entries from + 1..to hold, then let the run of entry from reach to.
    const auto next = stored ? run + 1 : run;
    auto stop = next;
    while (stop != runs.end() && stop->Last <= to)
        ++stop;
    if (stop != runs.end() && stop->First <= to)
        stop->First = to + 1;
    runs.erase(next, stop);
    if (stored)
        run->Last = to;
}

} // namespace quorvane
