// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/utf8_path.h"
#include "gamefonts/font_file_error.h"
#include "gamefonts/game_font_files.h"
#include "support/game_font_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace quorvane {
namespace {

// A font whose one glyph is width pixels wide, so that a test can tell fonts apart.
std::string FontOfWidth(int width) { return StciFontBytes({ { width, 3, 0, 0 } }); }

// Google Test builds a new fixture object for each test, so files written by one test are not seen
// by another. Within a test they add up, and later steps may build on earlier ones.
class GameFolder : public ::testing::Test
{
protected:
    void Write(const std::string &name, const std::string &bytes)
    {
        // Names such as "Data/Fonts/Font14Arial.STI" contain folders, so these must exist before
        // the file is written. Folders already there are no error, so the same name can be written
        // again.
        std::filesystem::create_directories(Utf8Path(folder.file(name)).parent_path());
        folder.write(name, bytes);
    }

    TempDir folder;
};

TEST_F(GameFolder, FindsEveryPlaceWhateverTheCaseOfItsName)
{
    Write("DATA/FONTS.SLF", SlfBuilder("FONTS\\").Add("FONT10ARIAL.STI", FontOfWidth(1)).Bytes());
    Write("DATA/RUSSIAN.SLF", SlfBuilder().Bytes());
    Write("DATA/fonts/x.sti", FontOfWidth(3));
    const GameFontPlaces places
        = FindGameFontPlaces(Utf8Path(folder.path()), GameVersion::RussianGold);
    EXPECT_EQ(places.FontsArchive, Utf8Path(folder.file("DATA/FONTS.SLF")));
    EXPECT_EQ(places.LanguageArchive, Utf8Path(folder.file("DATA/RUSSIAN.SLF")));
    EXPECT_EQ(places.LooseFonts, Utf8Path(folder.file("DATA/fonts")));

    // The same folder is searched again: Russian.slf is still there, but English must not pick it
    // up. An empty path stands for a place that was not found.
    const GameFontPlaces english
        = FindGameFontPlaces(Utf8Path(folder.path()), GameVersion::English);
    EXPECT_TRUE(english.LanguageArchive.empty());
    EXPECT_FALSE(english.FontsArchive.empty());
}

// The glyph width tells where a font came from: 1 for Fonts.slf, 2 for German.slf, 3 for a loose
// file. FONT10ARIAL is in one place, FONT12ARIAL in two and FONT14ARIAL in all three, so each
// width checks one more step of the precedence.
TEST_F(GameFolder, LooseFilesComeFirstThenTheLanguageArchiveThenFontsSlf)
{
    Write("Data/Fonts.slf",
        SlfBuilder("fonts\\")
            .Add("FONT10ARIAL.sti", FontOfWidth(1))
            .Add("FONT12ARIAL.sti", FontOfWidth(1))
            .Add("FONT14ARIAL.sti", FontOfWidth(1))
            .Bytes());
    Write("Data/German.slf",
        SlfBuilder()
            .Add("german\\fonts\\font12arial.sti", FontOfWidth(2))
            .Add("german\\fonts\\font14arial.sti", FontOfWidth(2))
            .Bytes());
    Write("Data/Fonts/Font14Arial.STI", FontOfWidth(3));

    const GameFontFiles files(Utf8Path(folder.path()), GameVersion::German);
    // The result of Find is dereferenced unchecked, so pass only names that the folder holds.
    const auto widthOf = [&](const char *name) { return files.Find(name)->Font.Advance(0); };
    EXPECT_EQ(widthOf("FONT10ARIAL"), 1);
    EXPECT_EQ(widthOf("FONT12ARIAL"), 2);
    EXPECT_EQ(widthOf("FONT14ARIAL"), 3);
    EXPECT_EQ(files.Places().LanguageArchive, Utf8Path(folder.file("Data/German.slf")));
    // The source gives the font's name as the caller spelled it, not as the archive stores it, and
    // leaves out the "german\" folder.
    EXPECT_EQ(files.Find("FONT12ARIAL")->Source,
        Utf8String(files.Places().LanguageArchive) + ": fonts\\FONT12ARIAL.sti");
    EXPECT_FALSE(files.Find("BLOCKFONT2"));

    const GameFontFiles english(Utf8Path(folder.path()), GameVersion::English);
    EXPECT_EQ(english.Find("FONT12ARIAL")->Font.Advance(0), 1) << "German.slf is not English";
}

// The three stages share one folder and must run in this order: nothing there, then an unreadable
// archive, then a readable archive with an unreadable font.
TEST_F(GameFolder, NamesWhatCannotBeUsed)
{
    try {
        GameFontFiles(Utf8Path(folder.path()), GameVersion::English);
        ADD_FAILURE() << "an empty folder gave fonts";
    } catch (const FontFileError &error) {
        EXPECT_EQ(Utf8Path(error.File()), Utf8Path(folder.path()));
        EXPECT_EQ(error.Reason(),
            "no Data/Fonts.slf, language archive or Data/Fonts folder: is this the game's folder?");
    }

    Write("Data/Fonts.slf", "too short");
    try {
        GameFontFiles(Utf8Path(folder.path()), GameVersion::English);
        ADD_FAILURE() << "a broken archive was read";
    } catch (const FontFileError &error) {
        EXPECT_EQ(Utf8Path(error.File()), Utf8Path(folder.file("Data/Fonts.slf")));
        EXPECT_EQ(error.Reason(), "the file is too short for an SLF archive");
    }

    // This replaces the broken archive. The constructor stands outside the try block because a bad
    // font must not stop the folder from opening; the error comes only when Find asks for that
    // font.
    Write("Data/Fonts.slf", SlfBuilder("fonts\\").Add("BROKEN.sti", "STCI").Bytes());
    const GameFontFiles files(Utf8Path(folder.path()), GameVersion::English);
    try {
        files.Find("broken");
        ADD_FAILURE() << "a broken font was read";
    } catch (const FontFileError &error) {
        EXPECT_EQ(error.File(), Utf8String(files.Places().FontsArchive) + ": fonts\\broken.sti");
        EXPECT_EQ(error.Reason(), "not an STCI image");
    }
}

} // namespace
} // namespace quorvane
