// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting texts into the game's boxes: the units the game reads, the fonts of a game folder, the
// quotation marks of a quote, pages, verdicts, and every text of a document.
#include "fitting/document_fit.h"
#include "fitting/field_fit.h"
#include "fitting/game_font_cache.h"
#include "fitting/game_units.h"

#include "catalogue/catalogue.h"
#include "document/document.h"
#include "gamefonts/font_file_error.h"
#include "support/ini_text.h"
#include "support/temp_dir.h"
#include "support/test_game_folder.h"

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

class FieldFitTest : public ::testing::Test
{
protected:
    TempDir dir;
    GameFontCache fonts { WriteGameFolder(dir, TestGameFonts()), GameVersion::English };
};

GameFieldLayout Box(WrapRoutine routine, int width, TextLimit limit = {})
{
    GameFieldLayout layout;
    layout.Font = "FONT10ARIAL";
    layout.Box.Routine = routine;
    layout.Box.Width = width;
    layout.Limit = limit;
    return layout;
}

TEST(GameUnitsOfText, TagsAreTheCodesTheGameReadsAndOtherCharactersTheirOwnUnits)
{
    EXPECT_EQ(GameUnitsOfText(u"a<B2>b<b3>c<B4>", CharsetId::Western), u"a\u00b1b\u00b2c\u00b3");
    // The Polish set stores the center code as 183, which the game reads as 182; ł is unit 179.
    EXPECT_EQ(GameUnitsOfText(u"<B4>\u00b3", CharsetId::Polish), u"\u00b6\u00b3");
    // The colour codes have no tags: the characters of their units stand for them.
    EXPECT_EQ(GameUnitsOfText(u"\xB4x \xB5\xE9", CharsetId::Western), u"\u00b4x \u00b5\u00e9");
    EXPECT_EQ(GameUnitsOfText(u"<B5><B2", CharsetId::Western), u"<B5><B2");
}

TEST_F(FieldFitTest, APlainWrapThatTakesMoreLinesThanTheBoxHoldsOverflows)
{
    // "aaaa" is 20 px and a space 3: two words need 43 px, so a box of 40 takes them on two lines.
    const FieldFit fit = FitField(fonts, Box(WrapRoutine::Plain, 40, { 1, 0 }),
        GameUnitsOfText(u"aaaa aaaa", CharsetId::Western));
    ASSERT_TRUE(fit.Problem.empty()) << fit.Problem;
    ASSERT_NE(fit.Font, nullptr);
    EXPECT_EQ(fit.Layout.Lines.size(), 2u);
    EXPECT_FALSE(fit.Verdict.Fits);
    EXPECT_EQ(fit.Verdict.Reason, "2 lines; the box holds 1");

    const FieldFit wide = FitField(fonts, Box(WrapRoutine::Plain, 43, { 1, 0 }),
        GameUnitsOfText(u"aaaa aaaa", CharsetId::Western));
    EXPECT_TRUE(wide.Verdict.Fits) << wide.Verdict.Reason;
}

TEST_F(FieldFitTest, AOneLineTextWiderThanItsBoxOverflowsByItsPixels)
{
    const FieldFit fit = FitField(fonts, Box(WrapRoutine::SingleLine, 20), u"aaaaa");
    EXPECT_EQ(fit.Verdict.Reason, "25 px wide; the box holds 20");
}

TEST_F(FieldFitTest, AQuoteIsDrawnInQuotationMarksAndMeasuredForItsDialogueBox)
{
    GameFieldLayout quote = Box(WrapRoutine::Plain, 60, { 0, 23 });
    quote.Font = "FONT12ARIAL";
    quote.Quoted = true;
    quote.Box.SizedByParagraphHeight = true;
    // 6 px a character: "\"aaaa\"" is 36 px, one line of 14 px; with another word, two lines.
    const FieldFit one = FitField(fonts, quote, u"aaaa");
    ASSERT_EQ(one.Layout.Lines.size(), 1u);
    EXPECT_EQ(one.Layout.Lines[0].Runs[0].Text, u"\"aaaa\"");
    EXPECT_TRUE(one.Verdict.Fits) << one.Verdict.Reason;
    EXPECT_NE(one.Bold, nullptr);
    const FieldFit two = FitField(fonts, quote, u"aaaa aaaa");
    EXPECT_EQ(two.Layout.ReservedHeight, 28);
    EXPECT_EQ(two.Verdict.Reason, "28 px high; the box holds 23");
}

TEST_F(FieldFitTest, ATextHigherThanAPageOverflowsAsTheHeightRoutineMeasuresIt)
{
    GameFieldLayout mail = Box(WrapRoutine::Paragraph, 403);
    mail.Page.Lines = 2;
    const std::u16string text
        = GameUnitsOfText(u"one <B2> two <B2> three <B2> four <B2> five", CharsetId::Western);
    const FieldFit lines = FitField(fonts, mail, text);
    EXPECT_EQ(lines.Layout.Pages, 3);
    EXPECT_EQ(lines.Verdict.Reason, "5 lines as the game measures them; a page holds 2");
    mail.Page = { 0, 36 };
    const FieldFit pixels = FitField(fonts, mail, text);
    EXPECT_EQ(pixels.Layout.Pages, 2);
    EXPECT_EQ(pixels.Verdict.Reason, "60 px high; a page holds 36");
    mail.Page = { 5, 0 };
    EXPECT_TRUE(FitField(fonts, mail, text).Verdict.Fits);

    // "aaaa aaaa" takes 43 px: the display routine wants less and draws two lines, the height
    // routine by which the pages fill counts one, which a page of one line holds.
    GameFieldLayout file = Box(WrapRoutine::Paragraph, 43);
    file.Page.Lines = 1;
    const FieldFit tight = FitField(fonts, file, u"aaaa aaaa");
    EXPECT_EQ(tight.Layout.Lines.size(), 2u);
    EXPECT_EQ(tight.Layout.MeasuredLines, 1);
    EXPECT_TRUE(tight.Verdict.Fits) << tight.Verdict.Reason;
}

TEST_F(FieldFitTest, AFontTheFolderLacksIsAProblemNotAVerdict)
{
    GameFieldLayout layout = Box(WrapRoutine::Plain, 100);
    layout.Font = "FONT14ARIAL";
    const FieldFit fit = FitField(fonts, layout, u"text");
    EXPECT_EQ(fit.Font, nullptr);
    EXPECT_EQ(fit.Problem, "the game folder has no font FONT14ARIAL");
    EXPECT_TRUE(fit.Verdict.Fits);
}

TEST(GameFontCache, AFolderWithoutFontsIsRefusedByName)
{
    TempDir dir;
    EXPECT_THROW(GameFontCache(dir.path(), GameVersion::English), FontFileError);
}

TEST_F(FieldFitTest, EveryTextOfADocumentIsFittedWithTheRulesOfItsRecord)
{
    Catalogue catalogue;
    ASSERT_EQ(ParseCatalogue(IniText({
                                 "[Bios]",
                                 "records=4",
                                 "contents=Name,80,Bio,400",
                                 "fonts=FONT10ARIAL,FONT10ARIAL",
                                 "boxwidths=20,40",
                                 "wraps=single,plain",
                                 "limits=,1 line",
                                 "boxwidths(2)=0,100",
                             }),
                  catalogue),
        CatalogueStatus::Read);
    Document document = SetUpDocument(catalogue, 1);
    document.Texts(1, 1) = u"aaaaa";
    document.Texts(2, 1) = u"aaaa aaaa";
    document.Texts(1, 3) = u"aaaaa";
    document.Texts(2, 3) = u"aaaa aaaa";
    // The record after the one with lines of its own has the rules of every record again.
    document.Texts(1, 4) = u"aaaaa";
    document.Texts(2, 4) = u"aaaa aaaa";
    const DocumentFit fit = FitDocument(document, fonts);
    ASSERT_EQ(fit.Overflows.size(), 4u);
    EXPECT_EQ(fit.Overflows[0].Field, 1);
    EXPECT_EQ(fit.Overflows[0].Record, 1);
    EXPECT_EQ(fit.Overflows[0].Reason, "25 px wide; the box holds 20");
    EXPECT_EQ(fit.Overflows[1].Field, 2);
    EXPECT_EQ(fit.Overflows[1].Record, 1);
    EXPECT_EQ(fit.Overflows[1].Reason, "2 lines; the box holds 1");
    EXPECT_EQ(fit.Overflows[2].Record, 4);
    EXPECT_EQ(fit.Overflows[2].Reason, "25 px wide; the box holds 20");
    EXPECT_EQ(fit.Overflows[3].Record, 4);
    EXPECT_EQ(fit.Overflows[3].Reason, "2 lines; the box holds 1");
    EXPECT_TRUE(fit.Problems.empty());
}

} // namespace

TEST_F(FieldFitTest, SkippingTheNotesChangesNothingElse)
{
    // Texts with notes of each routine: a word wider than its box, a code inside a word, a
    // character without a glyph, a text higher than its box.
    const struct
    {
        WrapRoutine Routine;
        int Width;
        std::u16string Text;
    } cases[] = {
        { WrapRoutine::Plain, 20, u"aaaaaaa aa" },
        { WrapRoutine::Paragraph, 43, u"aa\u00b2aa aaaa \u00b2 aaaa aaaa\u00e9" },
        { WrapRoutine::Paragraph, 20, u"aaaaaaa \u00b3 aa aa \u00b3 aaaa" },
        { WrapRoutine::SingleLine, 20, u"aaaaa\u4e2d" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("case " + std::to_string(&c - cases));
        const GameFieldLayout layout = Box(c.Routine, c.Width, { 1, 0 });
        const FieldFit taken = FitField(fonts, layout, c.Text);
        const FieldFit skipped = FitField(fonts, layout, c.Text, LayoutNotes::Skipped);
        EXPECT_FALSE(taken.Layout.Notes.empty());
        EXPECT_TRUE(skipped.Layout.Notes.empty());
        EXPECT_EQ(skipped.Verdict.Fits, taken.Verdict.Fits);
        EXPECT_EQ(skipped.Verdict.Reason, taken.Verdict.Reason);
        EXPECT_EQ(skipped.Layout.ReservedLines, taken.Layout.ReservedLines);
        EXPECT_EQ(skipped.Layout.MeasuredLines, taken.Layout.MeasuredLines);
        EXPECT_EQ(skipped.Layout.Height, taken.Layout.Height);
        ASSERT_EQ(skipped.Layout.Lines.size(), taken.Layout.Lines.size());
        for (std::size_t i = 0; i < taken.Layout.Lines.size(); ++i) {
            EXPECT_EQ(skipped.Layout.Lines[i].Width, taken.Layout.Lines[i].Width);
            ASSERT_EQ(skipped.Layout.Lines[i].Runs.size(), taken.Layout.Lines[i].Runs.size());
            for (std::size_t run = 0; run < taken.Layout.Lines[i].Runs.size(); ++run) {
                EXPECT_EQ(
                    skipped.Layout.Lines[i].Runs[run].Text, taken.Layout.Lines[i].Runs[run].Text);
                EXPECT_EQ(skipped.Layout.Lines[i].Runs[run].X, taken.Layout.Lines[i].Runs[run].X);
            }
        }
    }
}
