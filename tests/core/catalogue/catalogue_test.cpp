// SPDX-License-Identifier: GPL-3.0-or-later
// Reading types.ini into the catalogue: line kinds, the key table, the order of keys, and the
// statuses of a missing, empty or unreadable file.
#include "catalogue/catalogue.h"

#include "support/ini_text.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace quorvane;

namespace {

// A copy, so that it may outlive a catalogue made in the same expression.
FileType Entry(const Catalogue &catalogue, int index) { return catalogue.Type(index); }

// A line is trimmed before its kind is decided, so the indented header and the comment after a tab
// are still recognised. The header is then kept whole as the section text: a missing closing
// bracket or words after it neither reject nor shorten it.
TEST(ParseCatalogue, SectionsMakeEntriesInFileOrderAndCommentsAreSkipped)
{
    const Catalogue catalogue = Loaded({
        "; the catalogue",
        "[First]",
        "name=One",
        "; between",
        "  [Second] trailing words  ",
        "name=Two",
        "\t;indented comment",
        "[Third",
        "name=Three",
    });
    ASSERT_EQ(catalogue.FileTypeCount(), 3);
    EXPECT_EQ(Entry(catalogue, 1).section, "[First]");
    EXPECT_EQ(Entry(catalogue, 2).section, "[Second] trailing words");
    EXPECT_EQ(Entry(catalogue, 3).section, "[Third");
    EXPECT_EQ(Entry(catalogue, 1).name, "One");
    EXPECT_EQ(Entry(catalogue, 2).name, "Two");
    EXPECT_EQ(Entry(catalogue, 3).name, "Three");
}

// The key is what stands before the first equals sign, compared whole: "name " with a blank and
// "names" are other keys, and a line with no sign sets nothing. Blanks after the sign stay in the
// value, while those at the line's end go with the trim. Further equals signs drop out of the
// value, so a=b=c gives abc.
TEST(ParseCatalogue, KeysMatchIgnoringCaseButBlanksBelongToKeyAndValue)
{
    const struct
    {
        const char *Line;
        const char *name;
    } cases[] = {
        { "NAME=Letters", "Letters" },
        { "Name=Letters", "Letters" },
        { "name =Letters", "" },
        { " name=Letters", "Letters" }, // the line is trimmed as a whole
        { "name= Letters  ", " Letters" },
        { "name=a=b=c", "abc" },
        { "name", "" },
        { "names=Letters", "" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(Entry(Loaded({ "[t]", c.Line }), 1).name, c.name) << c.Line;
}

TEST(ParseCatalogue, PlainValuesAreStoredAsTheKeyTableSays)
{
    const Catalogue catalogue = Loaded({
        "[t]",
        "name=Item descriptions",
        "filename=itemdesc,item[num3]",
        "records=350",
        "notencoded=2",
        "oldformat=yes",
    });
    const FileType &type = Entry(catalogue, 1);
    EXPECT_EQ(type.name, "Item descriptions");
    EXPECT_EQ(type.filename, "itemdesc,item[num3]");
    EXPECT_EQ(type.records, 350);
    EXPECT_EQ(type.notencoded, 2);
    EXPECT_TRUE(type.oldformat);
}

// The value is trimmed and compared as a whole, unlike name, which keeps its leading blank; the
// other values tried, "1" included, read as false.
TEST(ParseCatalogue, OldformatIsTrueOnlyForYesInAnyCaseWithBlanksAround)
{
    const struct
    {
        const char *Value;
        bool oldformat;
    } cases[] = {
        { "yes", true },
        { "  YES", true },
        { "\tYes", true },
        { "y", false },
        { "no", false },
        { "1", false },
        { "", false },
        { "yes please", false },
    };
    for (const auto &c : cases) {
        const std::string line = std::string("oldformat=") + c.Value;
        EXPECT_EQ(Entry(Loaded({ "[t]", line }), 1).oldformat, c.oldformat) << line;
    }
}

// The number at the start of the value counts and the rest is dropped, so 12abc gives 12; with no
// number there the value is 0. Halves round to the even neighbour on both sides of zero: 2.5 gives
// 2, 3.5 gives 4 and -2.5 gives -2.
TEST(ParseCatalogue, IntegerKeysTakeTheRoundedNumericValue)
{
    const struct
    {
        const char *Value;
        int records;
    } cases[] = {
        { "12abc", 12 },
        { "abc", 0 },
        { "", 0 },
        { " 7", 7 },
        { "-3", -3 },
        { "2.4", 2 },
        { "2.5", 2 }, // halves go to the even neighbour
        { "3.5", 4 },
        { "-2.5", -2 },
    };
    for (const auto &c : cases) {
        const std::string records = std::string("records=") + c.Value;
        const std::string notencoded = std::string("notencoded=") + c.Value;
        // The const reference keeps the returned copy alive for the loop body, after the catalogue
        // itself is gone.
        const FileType &type = Entry(Loaded({ "[t]", records, notencoded }), 1);
        EXPECT_EQ(type.records, c.records) << c.Value;
        EXPECT_EQ(type.notencoded, c.records) << c.Value;
    }
}

TEST(ParseCatalogue, APlainKeyGivenTwiceKeepsTheLaterValue)
{
    const FileType &type = Entry(Loaded({ "[t]", "name=a", "records=4", "name=b", "records=9",
                                     "oldformat=yes", "oldformat=no" }),
        1);
    EXPECT_EQ(type.name, "b");
    EXPECT_EQ(type.records, 9);
    EXPECT_FALSE(type.oldformat);
}

// version belongs to the file, not to a section, so the lines inside [a] and [b] overwrite the one
// at the top. The key ignores case and the value keeps its leading blank.
TEST(ParseCatalogue, TheLastVersionLineAnywhereIsTheVersion)
{
    EXPECT_EQ(Loaded({ "version=1.1", "[a]", "version=1.2", "[b]", "name=x", "version=1.3" })
                  .CatalogueVersion,
        "1.3");
    EXPECT_EQ(Loaded({ "[a]", "name=x" }).CatalogueVersion, "");
    EXPECT_EQ(Loaded({ "VERSION= 2 beta" }).CatalogueVersion, " 2 beta");
}

// Entries count from 1, and there is no entry 0 to catch stray keys. Such keys are still read,
// though: an integer out of range there fails the load, as a case further down shows.
TEST(ParseCatalogue, KeysBeforeTheFirstSectionGoToNoFileType)
{
    const Catalogue catalogue = Loaded({ "name=Hidden", "records=3", "[t]" });
    ASSERT_EQ(catalogue.FileTypeCount(), 1);
    EXPECT_EQ(Entry(catalogue, 1).name, "");
    EXPECT_EQ(Entry(catalogue, 1).records, FileType {}.records);
    EXPECT_THROW(catalogue.Type(0), std::out_of_range);
}

TEST(ParseCatalogue, ASectionWithoutKeysHoldsTheDefaults)
{
    const FileType &type = Entry(Loaded({ "[a]", "[b]", "name=x" }), 1);
    EXPECT_EQ(type.section, "[a]");
    EXPECT_EQ(type.name, "");
    EXPECT_EQ(type.filename, "");
    EXPECT_FALSE(type.oldformat);
    EXPECT_EQ(type.notencoded, 0);
    EXPECT_EQ(type.records, 0);
    // Item 0 is the count once a list has been read; it is empty here, not "0", because no list
    // line came.
    for (int i = 0; i <= FileType::kMaxRecordNames; ++i)
        EXPECT_EQ(ListItem(type.recordnames, i), "");
    for (int i = 0; i <= FileType::kMaxContents; ++i) {
        EXPECT_EQ(ListItem(type.contents, i), "");
        EXPECT_EQ(ListItem(type.boxheights, i), "");
    }
    for (const uint8_t flag : type.singleline)
        EXPECT_EQ(flag, 0);
}

// The names and box-height fills read records and contents as they stand when the list is split.
TEST(ParseCatalogue, ListFillsDependOnTheOrderOfKeys)
{
    // records is 5 when the names are split, so the last name, Beta, fills entries 3 to 5. Item 0
    // keeps the number of names given, 2, not the number after the fill.
    const FileType &before = Entry(Loaded({ "[t]", "records=5", "recordnames=Alpha,Beta" }), 1);
    EXPECT_EQ(ListItem(before.recordnames, 0), "2");
    EXPECT_EQ(ListItem(before.recordnames, 1), "Alpha");
    for (int i = 2; i <= 5; ++i)
        EXPECT_EQ(ListItem(before.recordnames, i), "Beta") << i;
    EXPECT_EQ(ListItem(before.recordnames, 6), "");

    // Here records is still 0 at the split, so nothing is filled, and the later records=5 does not
    // go back over the list.
    const FileType &after = Entry(Loaded({ "[t]", "recordnames=Alpha,Beta", "records=5" }), 1);
    EXPECT_EQ(ListItem(after.recordnames, 2), "Beta");
    for (int i = 3; i <= 5; ++i)
        EXPECT_EQ(ListItem(after.recordnames, i), "") << i;

    // With no contents yet there are no fields to cover: the height 0 neither fills entry 2 nor
    // marks field 1 as a one-line box.
    const FileType &heightsFirst
        = Entry(Loaded({ "[t]", "boxheights=0", "contents=a,10,b,20" }), 1);
    EXPECT_EQ(ListItem(heightsFirst.boxheights, 2), "");
    EXPECT_EQ(heightsFirst.singleline[1], 0);
    EXPECT_EQ(heightsFirst.singleline[2], 0);
}

TEST(ParseCatalogue, BoxHeightsGiveOneLineBoxesForZeroAndFillFromTheLast)
{
    const FileType &twoHeights
        = Entry(Loaded({ "[t]", "contents=a,10,b,20", "boxheights=0,40" }), 1);
    EXPECT_EQ(twoHeights.singleline[1], 1);
    EXPECT_EQ(twoHeights.singleline[2], 0);
    EXPECT_EQ(ListItem(twoHeights.boxheights, 0), "2");

    // One height for two fields: 30 is repeated for field 2 and stops there, so entry 3 stays
    // empty, while item 0 still says 1.
    const FileType &oneHeight = Entry(Loaded({ "[t]", "contents=a,10,b,20", "boxheights=30" }), 1);
    EXPECT_EQ(ListItem(oneHeight.boxheights, 0), "1");
    EXPECT_EQ(ListItem(oneHeight.boxheights, 1), "30");
    EXPECT_EQ(ListItem(oneHeight.boxheights, 2), "30");
    EXPECT_EQ(ListItem(oneHeight.boxheights, 3), "");
    EXPECT_EQ(oneHeight.singleline[1], 0);
    EXPECT_EQ(oneHeight.singleline[2], 0);

    // Only a value of exactly 0 is a one-line box; text reads as 0 too.
    const FileType &odd
        = Entry(Loaded({ "[t]", "contents=a,1,b,1,c,1,d,1", "boxheights=0.5,-10,x,0.0" }), 1);
    // 0.5 has to be compared unrounded; the rounding of the integer keys would turn it into 0 and
    // set the flag.
    EXPECT_EQ(odd.singleline[1], 0);
    EXPECT_EQ(odd.singleline[2], 0);
    EXPECT_EQ(odd.singleline[3], 1);
    EXPECT_EQ(odd.singleline[4], 1);
}

// A list key given twice appends entry by entry to what the first value and its fill left.
TEST(ParseCatalogue, ARepeatedListKeyAppendsToTheFirstList)
{
    // The first line leaves a, b, b. The second appends c to entry 1, making ac, and counts one
    // entry; its fill then overwrites entries 2 and 3 with ac instead of appending to them.
    const FileType &type
        = Entry(Loaded({ "[t]", "records=3", "recordnames=a,b", "recordnames=c" }), 1);
    EXPECT_EQ(ListItem(type.recordnames, 0), "1");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(ListItem(type.recordnames, i), "ac") << i;

    const FileType &contents = Entry(Loaded({ "[t]", "contents=a,1", "contents=b,2,c,3" }), 1);
    // Item 0 of contents counts fields, not items: the second line has four items and gives 2. Its
    // b and 2 join a and 1, while c and 3 land in entries still empty.
    EXPECT_EQ(ListItem(contents.contents, 0), "2");
    EXPECT_EQ(ListItem(contents.contents, 1), "ab");
    EXPECT_EQ(ListItem(contents.contents, 2), "12");
    EXPECT_EQ(ListItem(contents.contents, 3), "c");
}

// One byte is enough for a load here: a lone line end or zero byte gives a catalogue without
// types. An input of no bytes fails instead, as tested further down.
TEST(ParseCatalogue, FilesWithoutSectionsOrKeysLoadEmpty)
{
    const struct
    {
        std::string Bytes;
        std::string Version;
    } cases[] = {
        { "\r\n", "" },
        { "\n", "" },
        { "\r", "" },
        { " \t \r\n", "" },
        { "; only a comment", "" },
        { "version=7", "7" },
        { std::string("\0", 1), "" },
    };
    for (const auto &c : cases) {
        Catalogue catalogue;
        EXPECT_EQ(ParseCatalogue(c.Bytes, catalogue), CatalogueStatus::Read);
        EXPECT_EQ(catalogue.FileTypeCount(), 0);
        EXPECT_EQ(catalogue.CatalogueVersion, c.Version);
    }
}

TEST(ParseCatalogue, LineFeedsAndCarriageReturnsAloneEndLinesToo)
{
    for (const std::string end : { "\r\n", "\n", "\r" }) {
        const std::string bytes = "[a]" + end + "name=A" + end + end + "[b]" + end + "name=B";
        Catalogue catalogue;
        ASSERT_EQ(ParseCatalogue(bytes, catalogue), CatalogueStatus::Read);
        ASSERT_EQ(catalogue.FileTypeCount(), 2);
        EXPECT_EQ(Entry(catalogue, 1).name, "A");
        EXPECT_EQ(Entry(catalogue, 2).name, "B");
    }
    // Mixed ends, and a line feed before a carriage return is two line ends.
    Catalogue catalogue;
    // The line feed and carriage return after [a] leave an empty line that is skipped; the last
    // line end opens no further entry.
    ASSERT_EQ(ParseCatalogue("[a]\n\rname=A\r[b]\r\nname=B\n", catalogue), CatalogueStatus::Read);
    ASSERT_EQ(catalogue.FileTypeCount(), 2);
    EXPECT_EQ(Entry(catalogue, 1).name, "A");
    EXPECT_EQ(Entry(catalogue, 2).name, "B");
}

// ParseCatalogue changes its target only on success, so a caller still has the earlier catalogue
// after a bad file. An integer failure names its line, counted from 1 with comment lines included,
// and quotes the offending text.
TEST(ParseCatalogue, FailsOnNoBytesOrAnIntegerOutOfRangeAndKeepsTheOldCatalogue)
{
    struct Case
    {
        std::string Bytes;
        std::string Where; // CatalogueFailureText
    };
    // The integer range is checked even for a key above the first section, whose value would go to
    // no type.
    const Case failing[] = {
        { "", "the file has no lines" },
        { IniText({ "[t]", "records=32768" }),
            "line 2: the value of records=32768 does not fit in -32768 to 32767" },
        { IniText({ "[t]", "; notencoded", "notencoded=-32769" }),
            "line 3: the value of notencoded=-32769 does not fit in -32768 to 32767" },
        { IniText({ "records=99999999999999999999", "[t]" }),
            "line 1: the value of records=99999999999999999999 does not fit in -32768 to 32767" },
    };
    for (const auto &[bytes, where] : failing) {
        Catalogue catalogue = Loaded({ "[kept]", "name=Kept", "version=1" });
        const CatalogueResult result = ParseCatalogue(bytes, catalogue);
        EXPECT_EQ(result, CatalogueStatus::Failed) << bytes;
        EXPECT_EQ(CatalogueFailureText(result), where);
        ASSERT_EQ(catalogue.FileTypeCount(), 1);
        EXPECT_EQ(Entry(catalogue, 1).name, "Kept");
        EXPECT_EQ(catalogue.CatalogueVersion, "1");
    }
}

TEST(LoadCatalogue, ReadsTypesIniOfTheGivenProgramDirectory)
{
    TempDir dir;
    dir.write("types.ini", IniText({ "[t]", "name=From disk", "version=4" }));
    Catalogue catalogue;
    ASSERT_EQ(LoadCatalogue(DataFolders { { dir.path() } }, catalogue), CatalogueStatus::Read);
    ASSERT_EQ(catalogue.FileTypeCount(), 1);
    EXPECT_EQ(Entry(catalogue, 1).name, "From disk");
    EXPECT_EQ(catalogue.CatalogueVersion, "4");
    EXPECT_EQ(FindCatalogue(DataFolders { { dir.path() } }), dir.file("types.ini"));
}

// The first folder that holds a types.ini decides, even when that one cannot be read: a broken
// catalogue is reported, never silently passed over for another.
TEST(LoadCatalogue, TheFirstDataFolderWithATypesIniWins)
{
    TempDir program, user, installed;
    const DataFolders folders { { program.path(), user.path(), installed.path() }, user.path() };
    // Files appear from the last folder to the first, so each step adds one that must win over
    // those already there.
    installed.write("types.ini", IniText({ "[t]", "name=Installed" }));
    Catalogue catalogue;
    ASSERT_EQ(LoadCatalogue(folders, catalogue), CatalogueStatus::Read);
    EXPECT_EQ(Entry(catalogue, 1).name, "Installed");

    user.write("types.ini", IniText({ "[t]", "name=User" }));
    ASSERT_EQ(LoadCatalogue(folders, catalogue), CatalogueStatus::Read);
    EXPECT_EQ(Entry(catalogue, 1).name, "User");
    EXPECT_EQ(FindCatalogue(folders), user.file("types.ini"));

    // The empty file in the first folder fails the load with no fallback to the user's file; the
    // name User checked next is left over from the load before.
    program.write("types.ini", "");
    EXPECT_EQ(LoadCatalogue(folders, catalogue), CatalogueStatus::Failed);
    EXPECT_EQ(Entry(catalogue, 1).name, "User");
    EXPECT_EQ(FindCatalogue(DataFolders {}), "");
}

TEST(LoadCatalogue, ReportsAMissingOrUnopenableFileAsMissing)
{
    TempDir dir;
    Catalogue catalogue;
    EXPECT_EQ(LoadCatalogue(DataFolders { { dir.path() } }, catalogue), CatalogueStatus::Missing);
    // A directory of that name exists but is no file to read, so it counts as missing, not as
    // failed.
    std::filesystem::create_directory(dir.file("types.ini"));
    EXPECT_EQ(LoadCatalogue(DataFolders { { dir.path() } }, catalogue), CatalogueStatus::Missing);
}

// The file opens here but gives no lines or no bytes, which sets Failed apart from Missing. The
// /proc path ties the last check to Linux.
TEST(LoadCatalogue, ReportsAnEmptyOrUnreadableFileAsFailed)
{
    TempDir dir;
    Catalogue catalogue;
    const std::string empty = dir.write("types.ini", "");
    const CatalogueResult result = LoadCatalogue(DataFolders { { dir.path() } }, catalogue);
    EXPECT_EQ(result, CatalogueStatus::Failed);
    // Loading from a folder puts the file's path before the reason; ParseCatalogue, which is given
    // bytes alone, has no path to name.
    EXPECT_EQ(CatalogueFailureText(result), empty + ": the file has no lines");
    // Opens for reading, but reading its first bytes fails with an I/O error.
    EXPECT_EQ(LoadCatalogueFile("/proc/self/mem", catalogue), CatalogueStatus::Failed);
}

TEST(CatalogueStatusMessage, GivesTheStartUpTexts)
{
    EXPECT_EQ(kInitializationErrorTitle, "Initialization Error");
    EXPECT_EQ(CatalogueStatusMessage(CatalogueStatus::Missing),
        "No types.ini in current directory. Look in readme.txt how to create one.");
    EXPECT_EQ(CatalogueStatusMessage(CatalogueStatus::Failed), "Error loading types.ini, quitting");
    EXPECT_EQ(CatalogueStatusMessage(CatalogueStatus::Read), "");
}

} // namespace
