// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace quorvane {

// A list field of a catalogue entry, entries 0..cap. Entries are held as runs of equal entries, so
// the one name that stands for a thousand records is stored once and a catalogue costs memory in
// proportion to its file, not to the counts it declares. Entries never stored read as "".
class ListField
{
public:
    ListField() = default;
    // Entries 0, 1, ... in order.
    ListField(std::initializer_list<std::string> entries);

    // One past the last entry stored; 0 when none is.
    int EntryCount() const { return m_runs.empty() ? 0 : m_runs.back().Last + 1; }

private:
    // Entries first..last, each holding text.
    struct Run
    {
        int First = 0;
        int Last = 0;
        std::string Text;
    };

    friend const std::string &ListItem(const ListField &list, int i);
    friend std::string &ListItemForWrite(ListField &list, int i);
    friend void FillListItems(ListField &list, int from, int to);

    // Sorted by entry and never overlapping.
    std::vector<Run> m_runs;
};

// Returns entry i of a list field, "" when it was never stored.
const std::string &ListItem(const ListField &list, int i);

// Returns entry i (0 or more) of a list field for writing; the entries around it keep their texts.
std::string &ListItemForWrite(ListField &list, int i);

// Sets the entries after from, up to and including to, to the text of entry from, without copying
// it.
void FillListItems(ListField &list, int from, int to);

} // namespace quorvane
