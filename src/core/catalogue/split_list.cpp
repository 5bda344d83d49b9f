// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.h"

#include "catalogue/ini_values.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace quorvane {

namespace {

// Appends to an entry, growing the list only when there is something to store.
void AppendToEntry(ListField &list, int entry, std::string_view text)
{
    if (!text.empty())
        ListItemForWrite(list, entry).append(text);
}

// Splits value into entries 1..cap of list, adding to what they hold; at the cap the commas are
// dropped and the rest joins the last entry. Returns the number of the last entry.
int SplitIntoEntries(std::string_view value, ListField &list, int cap)
{
    int entry = 1;
    size_t start = 0;
    for (size_t comma = value.find(','); comma != std::string_view::npos && entry < cap;
         comma = value.find(',', start)) {
        AppendToEntry(list, entry, value.substr(start, comma - start));
        start = comma + 1;
        ++entry;
    }
    std::string rest(value.substr(start));
    std::erase(rest, ',');
    AppendToEntry(list, entry, rest);
    return entry;
}

// Half of a count as decimal text: "3" for six, "2.5" for five.
std::string HalfText(int count)
{
    std::string text = std::to_string(count / 2);
    if (count % 2 != 0)
        text += ".5";
    return text;
}

void FinishNames(FileType &entry, int last)
{
    ListItemForWrite(entry.recordnames, 0) = std::to_string(last);
    FillListItems(entry.recordnames, last, std::min<int>(entry.records, FileType::kMaxRecordNames));
}

void FinishContents(FileType &entry, int last)
{
    ListItemForWrite(entry.contents, 0) = HalfText(last);
}

void FinishBoxHeights(FileType &entry, int last)
{
    ListItemForWrite(entry.boxheights, 0) = std::to_string(last);
    // Contents hold at most ten pairs, so F never passes the last field.
    const int fields = FieldCountOf(entry);
    FillListItems(entry.boxheights, last, fields);
    for (int field = 1; field <= fields; ++field)
        entry.singleline[static_cast<size_t>(field)]
            = NumericValue(ListItem(entry.boxheights, field)) == 0 ? 1 : 0;
}

} // namespace

void SplitList(const std::string &value, FileType &entry, ListKind kind)
{
    switch (kind) {
    case ListKind::Names:
        FinishNames(entry, SplitIntoEntries(value, entry.recordnames, FileType::kMaxRecordNames));
        break;
    case ListKind::Contents:
        FinishContents(entry, SplitIntoEntries(value, entry.contents, FileType::kMaxContents));
        break;
    case ListKind::BoxHeights:
        FinishBoxHeights(
            entry, SplitIntoEntries(value, entry.boxheights, FileType::kMaxBoxHeights));
        break;
    }
}

} // namespace quorvane
