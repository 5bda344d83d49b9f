// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a file type from a file title: the three pattern kinds, the double-match rule, the
// noautoselect marker and the joke.
#include "catalogue/auto_select.h"

#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using namespace quorvane;

namespace {

// A catalogue whose entries 1, 2, ... have the given filename lists.
Catalogue WithFilenames(std::initializer_list<const char *> lists)
{
    Catalogue catalogue;
    for (const char *list : lists) {
        FileType type;
        type.filename = list;
        catalogue.AddType(type);
    }
    return catalogue;
}

struct Case
{
    std::initializer_list<const char *> Lists;
    const char *Title;
    int Expected;
};

void ExpectSelections(std::initializer_list<Case> cases)
{
    for (const Case &c : cases) {
        const Catalogue catalogue = WithFilenames(c.Lists);
        std::string lists;
        for (const char *list : c.Lists)
            lists += std::string(" {") + list + "}";
        EXPECT_EQ(AutoSelectType(c.Title, catalogue), c.Expected) << c.Title << " against" << lists;
    }
}

TEST(AutoSelectType, PlainPatternsMatchTheLowerCaseBaseExactly)
{
    ExpectSelections({
        { { "items" }, "ITEMS.EDT", 1 },
        { { "items" }, "items.edt", 1 },
        { { "Items" }, "Items.edt", 0 },
        { { "Items" }, "ITEMS.EDT", 0 },
        { { "items" }, "ITEMS2.EDT", 0 },
        { { "x,items" }, "Items.Edt", 1 },
        { { "a, b" }, "A.EDT", 1 },
        { { "a, b" }, "B.EDT", 0 }, // the blank belongs to the pattern
        { { "file." }, "FILE.TEXT", 1 },
        { { "\xE4"
            "b" },
            "\xC4"
            "B.EDT",
            1 }, // Windows-1252 letters are lowered too
        { { "one", "two", "three" }, "THREE.EDT", 3 },
    });
}

TEST(AutoSelectType, CounterPatternsNeedThePrefixAndExactlyTheirWidthOfNumber)
{
    ExpectSelections({
        { { "item[num3]" }, "ITEM007.EDT", 1 },
        { { "item[num3]" }, "ITEM123.EDT", 1 },
        { { "item[num3]" }, "ITEM07.EDT", 0 },
        { { "item[num3]" }, "ITEM0007.EDT", 0 },
        { { "item[num3]" }, "ITEMABC.EDT", 0 },
        { { "item[num3]" }, "ITEX123.EDT", 0 },
        { { "Item[num3]" }, "ITEM123.EDT", 0 }, // the prefix is compared as written
        { { "[NUM2]" }, "42.EDT", 1 },
        { { "[Num 2]" }, "42.EDT", 1 },
        { { "[num]" }, "42.EDT", 0 },
        { { "ab[num0]" }, "AB.EDT", 0 },
        { { "[numx]" }, "4.EDT", 0 },
        { { "ab[num2" }, "AB12.EDT", 0 }, // a group without "]" is never evaluated
        { { "ab[num2]x" }, "AB12.EDT", 1 },
        { { "ab[num2]2]" }, "AB12.EDT", 1 }, // the second "]" tests "num22" too
        { { "ab[num2]]" }, "AB12.EDT", 0 }, // the same group matches twice
        { { "[num1[x]" }, "5.EDT", 1 }, // only the first "[" opens a group
        // The counter is numeric text as a whole, which a sign or a point can be.
        { { "item[num3]" }, "ITEM+12.EDT", 1 },
        { { "item[num3]" }, "ITEM1.5.EDT", 1 },
        { { "item[num3]" }, "ITEM1 2.EDT", 0 },
    });
}

TEST(AutoSelectType, SectorPatternsMatchTheGamesSectorCodes)
{
    ExpectSelections({
        { { "[sector]" }, "A9.EDT", 1 }, { { "[sector]" }, "a1.edt", 1 },
        { { "[sector]" }, "P16.EDT", 1 }, { { "[sector]" }, "H10.EDT", 1 },
        { { "[Sector]" }, "B13.EDT", 1 }, { { "[sector]" }, "A09.EDT", 0 },
        { { "[sector]" }, "A0.EDT", 0 }, { { "[sector]" }, "Q1.EDT", 0 },
        { { "[sector]" }, "A17.EDT", 0 }, { { "[sector]" }, "A20.EDT", 0 },
        { { "[sector]" }, "A.EDT", 0 }, { { "[sector]" }, "A1X.EDT", 0 },
        { { "[sector]" }, "A100.EDT", 0 },
        { { "xy[sector]" }, "A9.EDT", 1 }, // the prefix is not looked at
    });
}

TEST(AutoSelectType, ShortListsAndShortTitlesSelectNothing)
{
    ExpectSelections({
        { { "x" }, "X.EDT", 0 },
        { { "" }, ".EDT", 0 },
        { { "x,,y" }, ".EDT", 0 }, // the empty pattern is never tested against an empty base
        { { "x,,y" }, "EDT", 0 },
        { { "x,,y" }, "", 0 },
        { {}, "ITEMS.EDT", 0 },
    });
}

TEST(AutoSelectType, TwoMatchesAnywhereSelectNothing)
{
    ExpectSelections({
        { { "abc", "abc,def" }, "ABC.EDT", 0 },
        { { "abc", "abc,def" }, "DEF.EDT", 2 },
        { { "abc,abc" }, "ABC.EDT", 0 },
        { { "a[num2]", "[sector]" }, "A12.EDT", 0 },
        { { "abc,x", "y", "z,abc" }, "ABC.EDT", 0 },
    });
}

TEST(AutoSelectType, NoautoselectUndoesOnlyTheMatchesBeforeIt)
{
    ExpectSelections({
        { { "abc", "xyz,[noautoselect]" }, "ABC.EDT", 0 },
        { { "abc", "xyz,[noautoselect]" }, "XYZ.EDT", 0 },
        { { "abc", "xyz,[noautoselect]" }, "QQQ.EDT", 0 },
        { { "abc", "[noautoselect],xyz" }, "ABC.EDT", 0 },
        { { "[noautoselect],xyz" }, "XYZ.EDT", 1 },
        { { "xyz,pre[NoAutoSelect]" }, "XYZ.EDT", 0 },
        { { "xyz,[noautoselection]" }, "XYZ.EDT", 0 }, // the word only has to begin the group
        { { "xyz,[noauto]" }, "XYZ.EDT", 1 },
    });
}

TEST(AutoSelectType, TheJokeAnswersBackWithoutMatchingOrStopping)
{
    std::vector<std::pair<std::string, std::string>> shown;
    const EggCallback egg = [&shown](const std::string &title, const std::string &text) {
        shown.emplace_back(title, text);
    };
    EXPECT_EQ(AutoSelectType("ABC.EDT", WithFilenames({ "[FuckYou],abc" }), egg), 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "egg");
    EXPECT_EQ(shown[0].second, "Fuck you, too!");

    // Every "]" evaluates the group again.
    shown.clear();
    EXPECT_EQ(AutoSelectType("X.EDT", WithFilenames({ "[fuckyou and more]]" }), egg), 0);
    EXPECT_EQ(shown.size(), 2u);
    // Two matches end the walk before the joke is reached.
    shown.clear();
    EXPECT_EQ(AutoSelectType("ABC.EDT", WithFilenames({ "abc,abc,[fuckyou]" }), egg), 0);
    EXPECT_TRUE(shown.empty());
    shown.clear();
    EXPECT_EQ(AutoSelectType("X.EDT", WithFilenames({ "[fuckyo]" }), egg), 0);
    EXPECT_TRUE(shown.empty());

    EXPECT_EQ(AutoSelectType("X.EDT", WithFilenames({ "[fuckyou]" })), 0);
}

} // namespace
