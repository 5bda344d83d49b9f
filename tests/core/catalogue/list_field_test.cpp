// SPDX-License-Identifier: GPL-3.0-or-later
// List fields: entries answered by index, writes that touch one entry, fills that share one text.
#include "catalogue/catalogue.h"
#include "catalogue/list_field.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

constexpr int kLast = FileType::kMaxRecordNames + 1;

// The plain form of a list: one text per entry, every fill a copy.
class PlainList
{
public:
    std::string &Write(int i)
    {
        if (static_cast<size_t>(i) >= m_entries.size())
            m_entries.resize(static_cast<size_t>(i) + 1);
        return m_entries[static_cast<size_t>(i)];
    }
    void Fill(int from, int to)
    {
        const std::string text = Read(from);
        for (int i = from + 1; i <= to; ++i)
            Write(i) = text;
    }
    std::string Read(int i) const
    {
        return i >= 0 && static_cast<size_t>(i) < m_entries.size()
            ? m_entries[static_cast<size_t>(i)]
            : std::string();
    }

private:
    std::vector<std::string> m_entries;
};

// The first entry of -1..kLast where the two lists differ, or kLast + 1.
int FirstDifference(const ListField &list, const PlainList &plain)
{
    for (int i = -1; i <= kLast; ++i) {
        if (ListItem(list, i) != plain.Read(i))
            return i;
    }
    return kLast + 1;
}

TEST(ListField, FillsAnswerEveryEntryUpToTheirEndAndNoFurther)
{
    ListField names;
    ListItemForWrite(names, 1) = "x";
    FillListItems(names, 1, FileType::kMaxRecordNames);
    EXPECT_EQ(ListItem(names, 0), "");
    EXPECT_EQ(ListItem(names, 1), "x");
    EXPECT_EQ(ListItem(names, 2), "x");
    EXPECT_EQ(ListItem(names, 999), "x");
    EXPECT_EQ(ListItem(names, 1000), "x");
    EXPECT_EQ(ListItem(names, 1001), "");
    EXPECT_EQ(ListItem(names, -1), "");
    EXPECT_EQ(names.EntryCount(), 1001);

    // A fill that ends at or before its start changes nothing.
    FillListItems(names, 1000, 1000);
    FillListItems(names, 1000, 3);
    EXPECT_EQ(ListItem(names, 1001), "");
    EXPECT_EQ(names.EntryCount(), 1001);
}

TEST(ListField, WritingIntoAFillChangesThatEntryAlone)
{
    ListField names;
    ListItemForWrite(names, 1) = "x";
    FillListItems(names, 1, 1000);
    ListItemForWrite(names, 500) += "y";
    ListItemForWrite(names, 2) += "first";
    ListItemForWrite(names, 1000) += "last";
    EXPECT_EQ(ListItem(names, 1), "x");
    EXPECT_EQ(ListItem(names, 2), "xfirst");
    EXPECT_EQ(ListItem(names, 3), "x");
    EXPECT_EQ(ListItem(names, 499), "x");
    EXPECT_EQ(ListItem(names, 500), "xy");
    EXPECT_EQ(ListItem(names, 501), "x");
    EXPECT_EQ(ListItem(names, 999), "x");
    EXPECT_EQ(ListItem(names, 1000), "xlast");
}

TEST(ListField, AFillReplacesWhatItsEntriesHeldAndKeepsWhatLiesBeyond)
{
    ListField list { "0", "a", "b", "c", "d", "e" };
    FillListItems(list, 1, 3);
    EXPECT_EQ(ListItem(list, 3), "a");
    EXPECT_EQ(ListItem(list, 4), "d");

    // From an entry never stored, the fill clears.
    ListField gap { "0", "a", "b", "c" };
    FillListItems(gap, 7, 9);
    FillListItems(gap, 1, 2);
    ListItemForWrite(gap, 6) = "f";
    FillListItems(gap, 5, 6);
    EXPECT_EQ(ListItem(gap, 2), "a");
    EXPECT_EQ(ListItem(gap, 3), "c");
    EXPECT_EQ(ListItem(gap, 6), "");
    EXPECT_EQ(gap.EntryCount(), 4);
}

// Any mix of writes and fills answers every entry as the plain list does.
TEST(ListField, AnswersAsAListOfOneTextPerEntry)
{
    std::mt19937 random(17);
    for (int round = 0; round < 200; ++round) {
        ListField list;
        PlainList plain;
        for (int step = 0; step < 40; ++step) {
            // Entries near the ends and near one another, so fills overlap writes and each other.
            const int i = std::uniform_int_distribution<int>(0, 3)(random) == 0
                ? std::uniform_int_distribution<int>(0, kLast)(random)
                : std::uniform_int_distribution<int>(0, 12)(random);
            if (std::uniform_int_distribution<int>(0, 2)(random) == 0) {
                const int to = i + std::uniform_int_distribution<int>(-2, 1000)(random);
                FillListItems(list, i, to);
                plain.Fill(i, to);
            } else {
                const std::string text(1, static_cast<char>('a' + step % 26));
                ListItemForWrite(list, i) += text;
                plain.Write(i) += text;
            }
            ASSERT_EQ(FirstDifference(list, plain), kLast + 1) << round << " " << step;
        }
    }
}

TEST(ListField, CopiesAnswerAlike)
{
    FileType type;
    type.records = 1000;
    SplitList("a,b", type, ListKind::Names);
    const FileType copy = type;
    ListItemForWrite(type.recordnames, 7) += "!";
    EXPECT_EQ(ListItem(copy.recordnames, 7), "b");
    EXPECT_EQ(ListItem(copy.recordnames, 1000), "b");
    EXPECT_EQ(ListItem(type.recordnames, 7), "b!");
}

} // namespace
