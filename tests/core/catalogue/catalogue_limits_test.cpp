// SPDX-License-Identifier: GPL-3.0-or-later
// Catalogues at the edges: very many sections, very long names, the ends of the 16-bit range and
// negative sizes and counts. Each loads or fails as the format says, and quickly.
#include "catalogue/catalogue.h"

#include "support/ini_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace quorvane;

namespace {

// Far above what linear work needs even under the sanitizers; quadratic work passes it.
constexpr auto kQuickly = std::chrono::seconds(3);

// The time ParseCatalogue takes over bytes, with its status.
std::chrono::steady_clock::duration TimeParse(
    const std::string &bytes, Catalogue &catalogue, CatalogueStatus &status)
{
    const auto start = std::chrono::steady_clock::now();
    status = ParseCatalogue(bytes, catalogue).Status;
    return std::chrono::steady_clock::now() - start;
}

std::string Section(int i)
{
    const std::string n = std::to_string(i);
    return IniText({ "[Type " + n + "]", "name=Type " + n, "filename=t" + n + ",t" + n + "[num3]",
        "records=3", "recordnames=a" + n + ",b" + n, "contents=Name,80,Text,400", "boxheights=0,60",
        "; comment " + n });
}

TEST(CatalogueEdges, TenThousandSectionsLoadInFileOrderQuickly)
{
    constexpr int kSections = 10000;
    std::string bytes = IniText({ "version=edge" });
    for (int i = 1; i <= kSections; ++i)
        bytes += Section(i);
    Catalogue catalogue;
    CatalogueStatus status {};
    EXPECT_LT(TimeParse(bytes, catalogue, status), kQuickly);
    ASSERT_EQ(status, CatalogueStatus::Read);
    ASSERT_EQ(catalogue.FileTypeCount(), kSections);
    EXPECT_EQ(catalogue.CatalogueVersion, "edge");
    for (const int i : { 1, 5000, kSections }) {
        const FileType &type = catalogue.Type(i);
        EXPECT_EQ(type.name, "Type " + std::to_string(i));
        EXPECT_EQ(type.filename, "t" + std::to_string(i) + ",t" + std::to_string(i) + "[num3]");
        EXPECT_EQ(ListItem(type.recordnames, 3), "b" + std::to_string(i));
        EXPECT_EQ(ListItem(type.contents, 4), "400");
        EXPECT_EQ(type.singleline[1], 1);
    }
}

TEST(CatalogueEdges, AThousandNamesOfAThousandCharactersAreKeptWhole)
{
    std::string names;
    for (int i = 0; i < 1000; ++i)
        names += (i > 0 ? "," : "") + std::string(1000, static_cast<char>('a' + i % 26));
    Catalogue catalogue;
    CatalogueStatus status {};
    const std::string bytes = IniText({ "[t]", "records=1000", "recordnames=" + names });
    EXPECT_LT(TimeParse(bytes, catalogue, status), kQuickly);
    ASSERT_EQ(status, CatalogueStatus::Read);
    const FileType &type = catalogue.Type(1);
    EXPECT_EQ(ListItem(type.recordnames, 0), "1000");
    for (int i = 1; i <= 1000; ++i)
        ASSERT_EQ(
            ListItem(type.recordnames, i), std::string(1000, static_cast<char>('a' + (i - 1) % 26)))
            << i;

    // One name more joins the last entry: 2000 characters without the comma.
    Catalogue joined;
    ASSERT_EQ(
        ParseCatalogue(
            IniText({ "[t]", "recordnames=" + names + "," + std::string(1000, 'z') }), joined),
        CatalogueStatus::Read);
    EXPECT_EQ(ListItem(joined.Type(1).recordnames, 1000),
        std::string(1000, static_cast<char>('a' + 999 % 26)) + std::string(1000, 'z'));
}

TEST(CatalogueEdges, IntegerValuesLoadInsideTheSixteenBitRangeAndFailOutside)
{
    const struct
    {
        std::string Value;
        bool Loads;
        int Stored;
    } cases[] = {
        { "32767", true, 32767 },
        { "32767.4", true, 32767 },
        { "32767.5", false, 0 },
        { "32768", false, 0 },
        { "-32768", true, -32768 },
        { "-32768.5", true, -32768 },
        { "-32769", false, 0 },
        { "99999999999999999999999999", false, 0 },
        // Below the smallest double: a plain number close to 0, not an overflow.
        { "0." + std::string(400, '0') + "1", true, 0 },
        { "-1", true, -1 },
    };
    for (const auto &c : cases) {
        for (const std::string key : { "records=", "notencoded=" }) {
            Catalogue catalogue;
            const CatalogueStatus status
                = ParseCatalogue(IniText({ "[t]", key + c.Value }), catalogue).Status;
            EXPECT_EQ(status, c.Loads ? CatalogueStatus::Read : CatalogueStatus::Failed)
                << key << c.Value;
            if (!c.Loads || status != CatalogueStatus::Read)
                continue;
            const FileType &type = catalogue.Type(1);
            EXPECT_EQ(key == "records=" ? type.records : type.notencoded, c.Stored)
                << key << c.Value;
        }
    }
}

// Negative values are stored as given; the document set-up refuses a negative field size later.
TEST(CatalogueEdges, NegativeCountsAndSizesLoadAndFillNothing)
{
    const Catalogue catalogue = Loaded({
        "[t]",
        "records=-5",
        "recordnames=a,b",
        "contents=Name,-80,Text,-1",
        "boxheights=-20",
    });
    const FileType &type = catalogue.Type(1);
    EXPECT_EQ(type.records, -5);
    EXPECT_EQ(ListItem(type.recordnames, 0), "2");
    EXPECT_EQ(ListItem(type.recordnames, 3), "");
    EXPECT_EQ(ListItem(type.contents, 2), "-80");
    EXPECT_EQ(ListItem(type.contents, 4), "-1");
    EXPECT_EQ(ListItem(type.boxheights, 2), "-20");
    EXPECT_EQ(type.singleline[1], 0);
    EXPECT_EQ(type.singleline[2], 0);
}

} // namespace
