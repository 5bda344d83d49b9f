// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped types.ini: it loads, every entry describes a layout the editor can use, and the
// game's own file names pick the intended entry or leave the choice to the Identify dialog.

#include "catalogue/auto_select.h"
#include "catalogue/catalogue.h"
#include "catalogue/game_layout.h"
#include "catalogue/ini_values.h"
#include "document/document.h"
#include "fitting/document_fit.h"
#include "fitting/game_font_cache.h"

#include "support/temp_dir.h"
#include "support/test_game_folder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

// Heights in twips of the right pane at the main window's starting size, and of a one-line field
// (its caption and its box), which the layout adds on top of the percentages.
constexpr double kStartingPaneHeight = 4815 - 240;
constexpr double kOneLineFieldHeight = 255 + 285;

const Catalogue &Shipped()
{
    static const Catalogue catalogue = [] {
        Catalogue loaded;
        EXPECT_EQ(
            LoadCatalogue(DataFolders { { QUORVANE_PROGRAM_DIR } }, loaded), CatalogueStatus::Read);
        return loaded;
    }();
    return catalogue;
}

std::string NameOfEntry(int index)
{
    return index == 0 ? std::string() : Shipped().Type(index).name;
}

TEST(ShippedCatalogue, LoadsWithAVersionAndDistinctNames)
{
    const Catalogue &catalogue = Shipped();
    ASSERT_GT(catalogue.FileTypeCount(), 0);
    EXPECT_FALSE(catalogue.CatalogueVersion.empty());

    std::set<std::string> names;
    for (int t = 1; t <= catalogue.FileTypeCount(); ++t) {
        const std::string &name = catalogue.Type(t).name;
        EXPECT_FALSE(name.empty()) << "entry " << t;
        EXPECT_TRUE(names.insert(name).second) << "two entries are named " << name;
    }
}

TEST(ShippedCatalogue, EveryEntryDescribesAUsableLayout)
{
    const Catalogue &catalogue = Shipped();
    ASSERT_GT(catalogue.FileTypeCount(), 0);
    for (int t = 1; t <= catalogue.FileTypeCount(); ++t) {
        const FileType &type = catalogue.Type(t);
        SCOPED_TRACE(type.name);
        const Document document = SetUpDocument(catalogue, t);

        // Every file of the game has two-byte cells, all of them shifted.
        EXPECT_FALSE(type.oldformat);
        EXPECT_EQ(type.notencoded, 0);

        EXPECT_GT(document.RecordCount, 0);
        EXPECT_LE(type.records, Document::kMaxRecords);
        ASSERT_GE(document.FieldCount, 1);
        // Whole name-and-size pairs only: a stray item would shift every later caption.
        EXPECT_EQ(NumericValue(ListItem(type.contents, 0)), document.FieldCount);

        double multiLinePercent = 0;
        int oneLineFields = 0;
        for (int j = 1; j <= document.FieldCount; ++j) {
            SCOPED_TRACE("field " + std::to_string(j));
            EXPECT_FALSE(FieldCaption(type, j).empty());
            EXPECT_GT(FieldSize(type, j), 0);
            const double height = NumericValue(ListItem(type.boxheights, j));
            EXPECT_EQ(type.singleline[j] == 1, height == 0);
            if (height == 0)
                ++oneLineFields;
            else
                multiLinePercent += height;
        }
        EXPECT_LE(multiLinePercent, 100);
        EXPECT_LE(
            multiLinePercent / 100 * kStartingPaneHeight + oneLineFields * kOneLineFieldHeight,
            kStartingPaneHeight);
    }
}

// A name list filled in the wrong order, or a field reference past the last field, leaves records
// without a name once every field holds text.
TEST(ShippedCatalogue, EveryRecordIsNamedOnceItsFieldsHoldText)
{
    const Catalogue &catalogue = Shipped();
    ASSERT_GT(catalogue.FileTypeCount(), 0);
    for (int t = 1; t <= catalogue.FileTypeCount(); ++t) {
        SCOPED_TRACE(catalogue.Type(t).name);
        Document document = SetUpDocument(catalogue, t);
        for (int i = 1; i <= document.RecordCount; ++i)
            for (int j = 1; j <= document.FieldCount; ++j)
                document.Texts(j, i) = u"text";
        for (int i = 1; i <= document.RecordCount; ++i)
            EXPECT_FALSE(RecordName(document, i).empty()) << "record " << i;
    }
}

TEST(ShippedCatalogue, GameFileNamesSelectTheIntendedEntry)
{
    // An empty expectation means no automatic choice: the Identify dialog opens.
    const struct
    {
        const char *Title;
        const char *Entry;
    } cases[] = {
        { "ITEMDESC.EDT", "Item descriptions (ItemDesc.edt)" },
        { "BrayDesc.edt", "Bobby Ray's item descriptions (BrayDesc.edt)" },
        { "aimbios.edt", "A.I.M. biographies (aimbios.edt)" },
        { "MERCBIOS.EDT", "M.E.R.C. biographies (MercBios.edt)" },
        { "AimHist.edt", "A.I.M. history (AimHist.edt)" },
        { "AimPol.edt", "A.I.M. policies (AimPol.edt)" },
        { "AlumName.edt", "A.I.M. alumni names (AlumName.edt)" },
        { "Alumni.edt", "A.I.M. alumni (Alumni.edt)" },
        { "InsuranceSingle.edt", "Insurance texts, short lines (InsuranceSingle.edt)" },
        { "InsuranceMulti.edt", "Insurance texts, paragraphs (InsuranceMulti.edt)" },
        { "IMPText.EDT", "I.M.P. texts (IMPText.EDT)" },
        { "FlowerCard.edt", "Florist card sentiments (FlowerCard.edt)" },
        { "FlowerDesc.edt", "Florist bouquets (FlowerDesc.edt)" },
        { "Email.edt", "E-mails (Email.edt)" },
        { "Impass.edt", "I.M.P. results e-mail (Impass.edt)" },
        { "Files.edt", "Laptop files (Files.edt)" },
        { "RIS.EDT", "Enrico's intel report (RIS.EDT)" },
        { "quests.edt", "History: quest texts (quests.edt)" },
        { "Credits.edt", "Credits (Credits.edt)" },
        { "Help.edt", "Help screen texts (Help.edt)" },
        { "MainMenu.edt", "Main menu tester mark (MainMenu.edt)" },
        // Merc and NPC quote files share the three-digit form; only the folder tells them apart.
        { "017.EDT", "" },
        { "098.edt", "" },
        { "d_098.edt", "NPC alternate quotes (NPCDATA\\d_nnn.EDT)" },
        { "D_151.EDT", "NPC alternate quotes (NPCDATA\\d_nnn.EDT)" },
        { "CIV07.EDT", "Civilian quotes (NPCDATA\\CIVnn.edt)" },
        { "civ35.edt", "Civilian quotes (NPCDATA\\CIVnn.edt)" },
        { "H8.edt", "Sector hints (NPCDATA\\<row><col>.edt)" },
        { "A2.EDT", "Sector hints (NPCDATA\\<row><col>.edt)" },
        { "B13.edt", "Sector hints (NPCDATA\\<row><col>.edt)" },
        { "L12.EDT", "Sector hints (NPCDATA\\<row><col>.edt)" },
        // Files of JA2 1.13 whose layouts are not known must not pass for their 1.12 namesakes.
        { "Email25.edt", "" },
        { "IMPText25.edt", "" },
        { "Credits_Mod.edt", "" },
        { "quests25.edt", "" },
        { "MissionBriefing.EDT", "" },
        { "letters.edt", "" },
    };
    ASSERT_GT(Shipped().FileTypeCount(), 0);
    for (const auto &c : cases)
        EXPECT_EQ(NameOfEntry(AutoSelectType(c.Title, Shipped())), c.Entry) << c.Title;
}

// The names of the entries whose patterns, each entry on its own, select the title.
std::set<std::string> EntriesMatchingAlone(const std::string &title)
{
    std::set<std::string> names;
    for (int t = 1; t <= Shipped().FileTypeCount(); ++t) {
        Catalogue single;
        single.AddType(Shipped().Type(t));
        if (AutoSelectType(title, single) == 1)
            names.insert(Shipped().Type(t).name);
    }
    return names;
}

// A three-digit quote file goes to the Identify dialog because both quote entries claim it, not
// because no pattern fits it; the 1.13 names fit none at all.
TEST(ShippedCatalogue, ThreeDigitQuoteFilesAreClaimedByMercAndNpcQuotes)
{
    const std::set<std::string> quoteEntries
        = { "Merc quotes (MERCEDT\\nnn.EDT)", "NPC quotes (NPCDATA\\nnn.EDT)" };
    for (const char *title : { "017.EDT", "098.edt", "151.EDT", "000.edt" })
        EXPECT_EQ(EntriesMatchingAlone(title), quoteEntries) << title;
    for (const char *title : { "Email25.edt", "MissionBriefing.EDT", "17.EDT", "0170.EDT" })
        EXPECT_TRUE(EntriesMatchingAlone(title).empty()) << title;
}

// The type of a section, "[ItemDesc]"; fails the test when there is none.
const FileType &TypeOfSection(const std::string &section)
{
    for (const FileType &type : Shipped().Types())
        if (type.section == section)
            return type;
    ADD_FAILURE() << section;
    return Shipped().Type(1);
}

TEST(ShippedCatalogue, GivesTheGamesFontsAndBoxesWhereTheTextsAreShown)
{
    constexpr TextAlign left = TextAlign::Left;
    constexpr TextAlign centre = TextAlign::Centre;
    struct Case
    {
        const char *section;
        int Field;
        int Record;
        const char *Font;
        int Width;
        WrapRoutine Routine;
        TextAlign Align;
    };
    const Case cases[] = {
        { "[ItemDesc]", 3, 0, "BLOCKFONT2", 301, WrapRoutine::Plain, left },
        { "[BrayDesc]", 1, 0, "FONT10ARIAL", 112, WrapRoutine::CutLine, left },
        { "[aimbios]", 1, 0, "FONT10ARIAL", 470, WrapRoutine::Plain, left },
        { "[MercBios]", 2, 0, "FONT14ARIAL", 450, WrapRoutine::Plain, left },
        { "[AimHist]", 1, 0, "FONT10ARIAL", 360, WrapRoutine::Plain, centre },
        { "[AimHist]", 1, 2, "FONT12ARIAL", 220, WrapRoutine::Plain, centre },
        { "[AimHist]", 1, 5, "FONT10ARIAL", 400, WrapRoutine::SingleLine, centre },
        { "[AimHist]", 1, 7, "FONT10ARIAL", 460, WrapRoutine::Plain, left },
        { "[AimPol]", 1, 0, "FONT14ARIAL", 203, WrapRoutine::SingleLine, centre },
        { "[AimPol]", 1, 2, "FONT10ARIAL", 300, WrapRoutine::Plain, left },
        { "[AimPol]", 1, 40, "FONT12ARIAL", 200, WrapRoutine::SingleLine, left },
        { "[AimPol]", 1, 41, "FONT10ARIAL", 380, WrapRoutine::Plain, left },
        { "[AlumName]", 1, 0, "FONT12ARIAL", 56, WrapRoutine::SingleLine, centre },
        { "[Alumni]", 2, 0, "FONT10ARIAL", 296, WrapRoutine::Plain, left },
        { "[IMPText]", 1, 0, "FONT14ARIAL", 503, WrapRoutine::Plain, centre },
        { "[IMPText]", 1, 9, "FONT10ARIAL", 96, WrapRoutine::Plain, TextAlign::Right },
        { "[IMPText]", 1, 170, "FONT12ARIAL", 100, WrapRoutine::Plain, TextAlign::Right },
        // The quiz's first question has six answers, in narrow columns; the second four.
        { "[IMPText]", 1, 54, "FONT10ARIAL", 460, WrapRoutine::Plain, left },
        { "[IMPText]", 1, 60, "FONT10ARIAL", 160, WrapRoutine::Plain, left },
        { "[IMPText]", 1, 62, "FONT10ARIAL", 390, WrapRoutine::Plain, left },
        { "[IMPText]", 1, 238, "FONT10ARIAL", 390, WrapRoutine::Plain, left },
        { "[Email]", 1, 0, "FONT10ARIALBOLD", 244, WrapRoutine::CutLine, left },
        { "[Email]", 1, 1, "FONT10ARIAL", 403, WrapRoutine::Paragraph, left },
        { "[Email]", 1, 220, "FONT10ARIALBOLD", 244, WrapRoutine::CutLine, left },
        { "[Files]", 1, 5, "FONT10ARIAL", 170, WrapRoutine::Paragraph, left },
        { "[Files]", 1, 64, "FONT10ARIAL", 170, WrapRoutine::Paragraph, left },
        { "[Files]", 1, 12, "FONT14ARIAL", 358, WrapRoutine::Paragraph, left },
        { "[RIS]", 1, 0, "FONT14ARIAL", 350, WrapRoutine::Paragraph, left },
        { "[RIS]", 1, 45, "FONT10ARIAL", 200, WrapRoutine::Paragraph, left },
        { "[Help]", 1, 0, "FONT10ARIAL", 270, WrapRoutine::Paragraph, left },
        { "[FlowerCard]", 1, 0, "FONT12ARIAL", 121, WrapRoutine::Paragraph, left },
        { "[FlowerDesc]", 3, 0, "FONT12ARIAL", 390, WrapRoutine::Plain, left },
        { "[MercQuotes]", 1, 0, "FONT12ARIAL", 181, WrapRoutine::Plain, left },
        { "[CivQuotes]", 1, 0, "FONT12ARIAL", 181, WrapRoutine::Plain, left },
    };
    for (const Case &expected : cases) {
        const auto layout
            = GameLayoutOf(TypeOfSection(expected.section), expected.Field, expected.Record);
        ASSERT_TRUE(layout) << expected.section << " " << expected.Record;
        EXPECT_EQ(layout->Font, expected.Font) << expected.section << " " << expected.Record;
        EXPECT_EQ(layout->Box.Width, expected.Width) << expected.section << " " << expected.Record;
        EXPECT_EQ(layout->Box.Routine, expected.Routine)
            << expected.section << " " << expected.Record;
        EXPECT_EQ(layout->Box.Align, expected.Align) << expected.section << " " << expected.Record;
    }
    // The records of I.M.P. texts that the game never shows have no rule.
    for (const int unshown : { 3, 143, 209, 239 })
        EXPECT_FALSE(GameLayoutOf(TypeOfSection("[IMPText]"), 1, unshown)) << unshown;
    // The e-mail and files screens page their texts; a subject is not on a page.
    EXPECT_EQ(GameLayoutOf(TypeOfSection("[Email]"), 1, 0)->Page.Lines, 0);
    EXPECT_EQ(GameLayoutOf(TypeOfSection("[Files]"), 1, 3)->Page.Height, 324);
    EXPECT_EQ(GameLayoutOf(TypeOfSection("[RIS]"), 1, 7)->Page.Height, 324);
    const auto quote = GameLayoutOf(TypeOfSection("[NPCQuotes]"), 1, 0);
    ASSERT_TRUE(quote);
    EXPECT_TRUE(quote->Quoted);
    EXPECT_EQ(quote->Limit.Height, 179);
    EXPECT_EQ(GameLayoutOf(TypeOfSection("[Help]"), 1, 0)->Limit.Lines, 170);
    EXPECT_EQ(GameLayoutOf(TypeOfSection("[Email]"), 1, 1)->Page.Lines, 20);
    EXPECT_FALSE(GameLayoutOf(TypeOfSection("[ItemDesc]"), 1, 0));
    EXPECT_FALSE(GameLayoutOf(TypeOfSection("[MainMenu]"), 1, 0));
    // Every key of the shipped catalogue is one a rule reads.
    EXPECT_TRUE(Shipped().UnknownKeys().empty());
}

TEST(ShippedCatalogue, ChecksEmailSubjectsAsTheListCutsThemAndBodiesAsTheirPagesHoldThem)
{
    TempDir dir;
    GameFontCache fonts(WriteGameFolder(dir, TestGameFonts()), GameVersion::English);
    Document document = SetUpDocument(TypeOfSection("[Email]"));
    // FONT10ARIALBOLD's letters are 6 px: 41 of them take 246 px, past the list's 244. The same
    // line in a body, FONT10ARIAL's 5 px letters in 403 px, fits.
    document.Texts(1, 1) = std::u16string(41, u'a');
    document.Texts(1, 2) = std::u16string(41, u'a');
    // 21 lines, one more than a page of the viewer holds.
    std::u16string lines = u"a";
    for (int line = 1; line < 21; ++line)
        lines += u" <B2> a";
    document.Texts(1, 3) = lines;
    const DocumentFit fit = FitDocument(document, fonts);
    EXPECT_TRUE(fit.Problems.empty());
    ASSERT_EQ(fit.Overflows.size(), 2u);
    EXPECT_EQ(fit.Overflows[0].Record, 1);
    EXPECT_EQ(fit.Overflows[0].Reason, "246 px wide; the game cuts it to 244 with \"...\"");
    EXPECT_EQ(fit.Overflows[1].Record, 3);
    EXPECT_EQ(fit.Overflows[1].Reason, "21 lines as the game measures them; a page holds 20");
}

} // namespace
