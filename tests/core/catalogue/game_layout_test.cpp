// SPDX-License-Identifier: GPL-3.0-or-later
// The layout keys of types.ini: lists by field with the fill rule, lines for some records, the
// values each key reads, refusals with their line and reason, and the keys no rule reads.
#include "catalogue/game_layout.h"

#include "catalogue/catalogue.h"

#include "support/ini_text.h"

#include <gtest/gtest.h>

#include <string>

using namespace quorvane;

namespace {

// Checks how the layout keys of a section combine into the layout of one field for one record. The
// tests load small catalogues from literal lines and mostly look at the first type, with fields
// counted from 1 and records from 0. LayoutOf reports a failure when the field has no layout and
// then returns a default one, so the checks after it still run. Tests that expect no layout call
// GameLayoutOf directly.
GameFieldLayout LayoutOf(const Catalogue &catalogue, int field, int record = 0)
{
    const auto layout = GameLayoutOf(catalogue.Type(1), field, record);
    EXPECT_TRUE(layout) << "field " << field << ", record " << record;
    return layout.value_or(GameFieldLayout {});
}

TEST(GameLayout, ListsGoByFieldAndTheLastEntryStandsForTheRest)
{
    // Two fonts serve four fields: fields 3 and 4 repeat the second. An empty entry keeps its own
    // meaning and takes no fill, so field 1 has no limit.
    const Catalogue catalogue = Loaded({
        "[Bios]",
        "contents=Name,80,Bio,400,Info,160,Price,80",
        "fonts=FONT12ARIAL, font10arial",
        "boxwidths=0,470,470,112",
        "wraps=single,plain,plain,cut",
        "aligns=centre,left,left,right",
        "limits=,3 lines,46 px",
        "pages=,20 lines",
    });
    const GameFieldLayout name = LayoutOf(catalogue, 1);
    EXPECT_EQ(name.Font, "FONT12ARIAL");
    EXPECT_EQ(name.Box.Width, 0);
    EXPECT_EQ(name.Box.Routine, WrapRoutine::SingleLine);
    EXPECT_EQ(name.Box.Align, TextAlign::Centre);
    EXPECT_EQ(name.Limit.Lines, 0);
    for (const int field : { 2, 3 }) {
        const GameFieldLayout text = LayoutOf(catalogue, field);
        EXPECT_EQ(text.Font, "FONT10ARIAL");
        EXPECT_EQ(text.Box.Width, 470);
        EXPECT_EQ(text.Box.Routine, WrapRoutine::Plain);
        EXPECT_EQ(text.Box.Align, TextAlign::Left);
        EXPECT_EQ(text.Page.Lines, 20);
    }
    const GameFieldLayout price = LayoutOf(catalogue, 4);
    EXPECT_EQ(price.Box.Routine, WrapRoutine::CutLine);
    EXPECT_EQ(price.Box.Align, TextAlign::Right);
    EXPECT_EQ(price.Box.Width, 112);
    EXPECT_EQ(LayoutOf(catalogue, 2).Limit.Lines, 3);
    // A limit is held either as lines or as pixels: 46 px sets the height and leaves the lines at
    // 0.
    EXPECT_EQ(LayoutOf(catalogue, 3).Limit.Height, 46);
    EXPECT_EQ(LayoutOf(catalogue, 3).Limit.Lines, 0);
}

TEST(GameLayout, AFieldWithoutAFontHasNoLayoutAndOneLineIsTheDefault)
{
    const Catalogue catalogue = Loaded({
        "[Items]",
        "contents=Short,80,Name,80",
        "fonts=,BLOCKFONT2",
    });
    // The empty first entry means no font, so field 1 has no layout; the font of field 2 alone is
    // enough for HasGameLayout.
    EXPECT_FALSE(GameLayoutOf(catalogue.Type(1), 1, 0));
    EXPECT_EQ(LayoutOf(catalogue, 2).Box.Routine, WrapRoutine::SingleLine);
    EXPECT_TRUE(HasGameLayout(catalogue.Type(1)));

    const Catalogue without = Loaded({ "[Plain]", "contents=Text,80", "boxwidths=100" });
    EXPECT_FALSE(GameLayoutOf(without.Type(1), 1, 0));
    EXPECT_FALSE(HasGameLayout(without.Type(1)));
}

// A line for given records beats the general line even when it stands above it, as boxwidths(0)
// does. Among lines naming the same record the later wins, so record 45 gets 210, not 200. Each
// key is settled by itself: record 0 has its own width but the general font.
TEST(GameLayout, LinesForSomeRecordsWinWhereverTheyStand)
{
    const Catalogue catalogue = Loaded({
        "[History]",
        "contents=Text,400",
        "boxwidths(0)=360",
        "fonts=FONT10ARIAL",
        "boxwidths=460",
        "fonts(1-2)=FONT12ARIAL",
        "boxwidths(43,45, 50-51)=200",
        "boxwidths(45)=210",
    });
    EXPECT_EQ(LayoutOf(catalogue, 1, 0).Box.Width, 360);
    EXPECT_EQ(LayoutOf(catalogue, 1, 0).Font, "FONT10ARIAL");
    EXPECT_EQ(LayoutOf(catalogue, 1, 1).Font, "FONT12ARIAL");
    EXPECT_EQ(LayoutOf(catalogue, 1, 2).Font, "FONT12ARIAL");
    EXPECT_EQ(LayoutOf(catalogue, 1, 3).Font, "FONT10ARIAL");
    EXPECT_EQ(LayoutOf(catalogue, 1, 3).Box.Width, 460);
    EXPECT_EQ(LayoutOf(catalogue, 1, 43).Box.Width, 200);
    EXPECT_EQ(LayoutOf(catalogue, 1, 44).Box.Width, 460);
    EXPECT_EQ(LayoutOf(catalogue, 1, 45).Box.Width, 210);
    EXPECT_EQ(LayoutOf(catalogue, 1, 51).Box.Width, 200);
}

TEST(GameLayout, TheDialogueRoutineIsThePlainWrapInQuotesMeasuredAsAParagraph)
{
    const Catalogue catalogue = Loaded({
        "[Quotes]",
        "contents=Quote,240",
        "fonts=FONT12ARIAL",
        "wraps=DIALOGUE",
        "limits=179 px",
    });
    // One wraps word sets three fields here, and its case is ignored; the limit in px goes to
    // Height as usual.
    const GameFieldLayout quote = LayoutOf(catalogue, 1);
    EXPECT_EQ(quote.Box.Routine, WrapRoutine::Plain);
    EXPECT_TRUE(quote.Box.SizedByParagraphHeight);
    EXPECT_TRUE(quote.Quoted);
    EXPECT_EQ(quote.Limit.Height, 179);
}

TEST(GameLayout, AValueThatCannotBeReadFailsTheLoadWithItsLineAndReason)
{
    struct Case
    {
        const char *Line;
        const char *Reason;
    };
    // Values are lowered before they are checked, so FONT 10 is quoted as font 10. The last case
    // counts eleven entries against the limit of 10 for a type, not against the one field declared
    // here.
    const Case cases[] = {
        { "wraps=plian", "wraps: \"plian\" is not single, cut, plain, paragraph or dialogue" },
        { "boxwidths=wide", "boxwidths: \"wide\" is not a width in pixels, 0 to 10000" },
        { "boxwidths=-3", "boxwidths: \"-3\" is not a width in pixels, 0 to 10000" },
        { "aligns=justified", "aligns: \"justified\" is not left, centre or right" },
        { "limits=3", "limits: \"3\" is not a count such as \"2 lines\" or \"179 px\"" },
        { "pages=3 pages", "pages: \"3 pages\" is not a count such as \"2 lines\" or \"179 px\"" },
        { "fonts=FONT 10", "fonts: \"font 10\" is not a font name such as FONT10ARIAL" },
        { "fonts(2-1)=FONT10ARIAL",
            "fonts(2-1): the records in brackets are not numbers or ranges such as (3) or "
            "(1-2,5)" },
        { "fonts(x=FONT10ARIAL",
            "fonts(x: the records in brackets are not numbers or ranges such as (3) or (1-2,5)" },
        { "fonts=A,A,A,A,A,A,A,A,A,A,A", "fonts: more entries than the 10 fields a type can have" },
    };
    for (const Case &bad : cases) {
        Catalogue catalogue;
        const CatalogueResult result
            = ParseCatalogue(IniText({ "[T]", "contents=Text,80", bad.Line }), catalogue);
        EXPECT_EQ(result, CatalogueStatus::Failed) << bad.Line;
        EXPECT_EQ(result.Line, 3) << bad.Line;
        EXPECT_EQ(result.Reason, bad.Reason);
    }
}

TEST(GameLayout, KeysNoRuleReadsAreListedWithLineAndSection)
{
    const Catalogue catalogue = Loaded({
        "colour=red",
        "[Bios]",
        "name=Bios",
        "",
        "fnts=FONT10ARIAL",
        "name =Spaced",
        "just words",
    });
    const std::vector<UnknownKey> &unknown = catalogue.UnknownKeys();
    ASSERT_EQ(unknown.size(), 4u);
    EXPECT_EQ(unknown[0].Line, 1);
    EXPECT_EQ(unknown[0].Section, "");
    EXPECT_EQ(unknown[0].Key, "colour");
    EXPECT_EQ(unknown[1].Line, 5);
    EXPECT_EQ(unknown[1].Section, "[Bios]");
    EXPECT_EQ(unknown[1].Key, "fnts");
    EXPECT_EQ(unknown[2].Key, "name ");
    EXPECT_EQ(unknown[3].Key, "just words");
}

} // namespace
