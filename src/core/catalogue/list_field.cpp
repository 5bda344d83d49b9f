// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/list_field.h"

#include <algorithm>

namespace quorvane {

namespace {

// The first run that ends at or after entry i.
template <typename Runs> auto FirstEndingFrom(Runs &runs, int i)
{
    return std::lower_bound(
        runs.begin(), runs.end(), i, [](const auto &run, int entry) { return run.last < entry; });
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
    if (run == list.m_runs.end() || run->first > i)
        return never;
    return run->text;
}

std::string &ListItemForWrite(ListField &list, int i)
{
    auto &runs = list.m_runs;
    const auto run = FirstEndingFrom(runs, i);
    if (run == runs.end() || run->first > i)
        return runs.insert(run, { i, i, {} })->text;
    // Split the run so that entry i has one of its own; only its own text changes.
    auto at = run - runs.begin();
    const int first = run->first;
    const int last = run->last;
    if (i < last) {
        runs.insert(runs.begin() + at + 1, { i + 1, last, runs[at].text });
        runs[at].last = i;
    }
    if (first < i) {
        runs.insert(runs.begin() + at + 1, { i, i, runs[at].text });
        runs[at].last = i - 1;
        ++at;
    }
    return runs[at].text;
}

void FillListItems(ListField &list, int from, int to)
{
    if (to <= from)
        return;
    auto &runs = list.m_runs;
    const auto run = FirstEndingFrom(runs, from);
    const bool stored = run != runs.end() && run->first <= from;
    if (stored && run->last >= to)
        return;
    // Drop what entries from + 1..to hold, then let the run of entry from reach to.
    const auto next = stored ? run + 1 : run;
    auto stop = next;
    while (stop != runs.end() && stop->last <= to)
        ++stop;
    if (stop != runs.end() && stop->first <= to)
        stop->first = to + 1;
    runs.erase(next, stop);
    if (stored)
        run->last = to;
}

} // namespace quorvane
