// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting list values: entries, caps, the count in entry 0 and the fill rule of each kind.
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quorvane;

namespace {

// Entries 0..last of a list field.
std::vector<std::string> Entries(const ListField &list, int last)
{
    std::vector<std::string> entries;
    // Entries that were never stored read as empty texts, so a case can ask for more entries than
    // its list has and see that nothing follows them.
    for (int i = 0; i <= last; ++i)
        entries.push_back(ListItem(list, i));
    return entries;
}

using Strings = std::vector<std::string>;

// Entry 0 holds half the number of entries, because contents come in pairs: three entries in
// "a,,b" give 1.5. An empty value still counts as one empty entry and gives 0.5, and a lone comma
// makes two entries and gives 1.
TEST(SplitList, CommasSplitIntoUntrimmedEntriesThatMayBeEmpty)
{
    const struct
    {
        const char *Value;
        Strings contents; // entries 0..4
    } cases[] = {
        { "a,,b", { "1.5", "a", "", "b", "" } },
        { "a,b,", { "1.5", "a", "b", "", "" } },
        { "", { "0.5", "", "", "", "" } },
        { " a , b", { "1", " a ", " b", "", "" } },
        { ",", { "1", "", "", "", "" } },
    };
    for (const auto &c : cases) {
        FileType type;
        SplitList(c.Value, type, ListKind::Contents);
        EXPECT_EQ(Entries(type.contents, 4), c.contents) << c.Value;
    }
}

// Entries 21 and 22 are appended to entry 20 without their commas, so "20", "21" and "22" become
// "202122". The count stays at 20 halves, 10, as if they had not been there.
TEST(SplitList, ContentsCountHalfTheirEntriesAndJoinEverythingPastTwenty)
{
    std::string twenty;
    for (int i = 1; i <= 20; ++i)
        twenty += (i > 1 ? "," : "") + std::to_string(i);
    FileType exact;
    SplitList(twenty, exact, ListKind::Contents);
    EXPECT_EQ(ListItem(exact.contents, 0), "10");
    EXPECT_EQ(ListItem(exact.contents, 20), "20");

    FileType over;
    SplitList(twenty + ",21,22", over, ListKind::Contents);
    EXPECT_EQ(ListItem(over.contents, 0), "10");
    EXPECT_EQ(ListItem(over.contents, 19), "19");
    EXPECT_EQ(ListItem(over.contents, 20), "202122");
    // The extra one is entry 0, which holds the count.
    EXPECT_EQ(over.contents.EntryCount(), FileType::kMaxContents + 1);
}

// Entry 0 counts names whole, not in halves, and counts only the names given: "x,y" with 4 records
// stores 2, although entries 3 and 4 are then filled with "y". An empty value is one empty name.
TEST(SplitList, NamesCountTheirEntriesAndTheLastNameFillsUpToTheRecords)
{
    const struct
    {
        const char *Value;
        int16_t records;
        Strings Names; // entries 0..5
    } cases[] = {
        { "x,y", 4, { "2", "x", "y", "y", "y", "" } },
        { "", 3, { "1", "", "", "", "", "" } },
        // More names than records: nothing is filled and nothing is cut.
        { "a,b,c", 1, { "3", "a", "b", "c", "", "" } },
    };
    for (const auto &c : cases) {
        FileType type;
        // The records must be set before the split, since the fill reads them to know where to
        // end.
        type.records = c.records;
        SplitList(c.Value, type, ListKind::Names);
        EXPECT_EQ(Entries(type.recordnames, 5), c.Names) << c.Value;
    }
}

TEST(SplitList, NamesJoinEverythingPastOneThousandAndFillNoFurther)
{
    std::string names;
    for (int i = 1; i <= 1002; ++i)
        names += (i > 1 ? "," : "") + std::to_string(i);
    FileType type;
    SplitList(names, type, ListKind::Names);
    EXPECT_EQ(ListItem(type.recordnames, 0), "1000");
    for (int i = 1; i <= 999; ++i)
        ASSERT_EQ(ListItem(type.recordnames, i), std::to_string(i));
    // Names 1000, 1001 and 1002 run together in the last entry.
    EXPECT_EQ(ListItem(type.recordnames, 1000), "100010011002");
    EXPECT_EQ(type.recordnames.EntryCount(), FileType::kMaxRecordNames + 1);

    FileType many;
    // With 1500 records the fill still ends at entry 1000, the last a name can have.
    many.records = 1500;
    SplitList("first,second", many, ListKind::Names);
    EXPECT_EQ(ListItem(many.recordnames, 1), "first");
    for (int i = 2; i <= 1000; ++i)
        ASSERT_EQ(ListItem(many.recordnames, i), "second") << i;
    EXPECT_EQ(many.recordnames.EntryCount(), FileType::kMaxRecordNames + 1);
}

// A height of "0" sets its field's one-line flag, and a filled entry counts like a given one: "0"
// alone over two fields flags both. An entry that stays empty sets no flag, as field 3 of the
// second case shows.
TEST(SplitList, BoxHeightsFillUpToTheFieldCountAndSetTheOneLineFlags)
{
    const struct
    {
        const char *contents;
        const char *Heights;
        Strings Entries; // entries 0..3
        std::vector<int> SingleLine; // the flags of fields 1..3
    } cases[] = {
        { "a,1,b,2,c,3", "0,25", { "2", "0", "25", "25" }, { 1, 0, 0 } },
        // With five contents entries the field count is 2.5: fields 1 and 2 only.
        { "a,1,b,2,c", "0", { "1", "0", "0", "" }, { 1, 1, 0 } },
        // More heights than fields are kept as given.
        { "a,1", "0,10,20", { "3", "0", "10", "20" }, { 1, 0, 0 } },
    };
    for (const auto &c : cases) {
        FileType type;
        // Contents go first, because the fill of the heights takes its end from the count they
        // leave in entry 0. Six contents entries give 3 fields, so "0,25" gets a second 25 in
        // entry 3.
        SplitList(c.contents, type, ListKind::Contents);
        SplitList(c.Heights, type, ListKind::BoxHeights);
        EXPECT_EQ(Entries(type.boxheights, 3), c.Entries) << c.contents;
        // Fields are numbered from 1, so the flags are read from index 1 too.
        const std::vector<int> flags { type.singleline[1], type.singleline[2], type.singleline[3] };
        EXPECT_EQ(flags, c.SingleLine) << c.contents;
    }
}

// The stored half count is rounded down: "a,1,b" holds 1.5 and gives 1 field, and an empty value
// holds 0.5 and gives none.
TEST(FieldCountOf, CountsWholePairsUpToTen)
{
    const struct
    {
        const char *contents;
        int Fields;
    } cases[] = {
        { "", 0 },
        { "a", 0 },
        { "a,1", 1 },
        { "a,1,b", 1 },
        { "a,1,b,2,c,3", 3 },
    };
    for (const auto &c : cases) {
        FileType type;
        SplitList(c.contents, type, ListKind::Contents);
        EXPECT_EQ(FieldCountOf(type), c.Fields) << c.contents;
    }
}

} // namespace
