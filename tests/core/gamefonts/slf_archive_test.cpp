// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefonts/font_file_error.h"
#include "gamefonts/slf_archive.h"
#include "support/game_font_builder.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane {
namespace {

// Builds a small archive in memory and checks how SlfArchive looks files up and how it rejects
// damaged bytes. The constructor does the checking, so the damaged cases never get as far as Find.
// Those cases patch this same archive at fixed places, so its entries, their order and their sizes
// matter: sub\tiny.STI must stay last, and the expected messages quote its offset and length.
std::string FontsArchive()
{
    return SlfBuilder("fonts\\")
        .Add("LARGEFONT1.sti", "large")
        .Add("gone.sti", "deleted", 0xFF)
        .Add("sub\\tiny.STI", "tiny")
        .Bytes();
}

TEST(SlfArchive, FindsFilesByPathInAnyCaseWithEitherSeparator)
{
    const SlfArchive archive(FontsArchive(), "Fonts.slf");
    EXPECT_EQ(archive.LibraryPath(), "fonts\\");
    // Three entries were added, but the one marked 0xFF counts as deleted and is left out.
    ASSERT_EQ(archive.Entries().size(), 2u);
    EXPECT_EQ(archive.Find("FONTS\\largefont1.STI").value_or(""), "large");
    EXPECT_EQ(archive.Find("fonts/sub/tiny.sti").value_or(""), "tiny");
    // A path inside a folder of the archive, as a language archive keeps its fonts.
    EXPECT_EQ(archive.Find("sub\\tiny.sti").value_or(""), "tiny");
    // A partial path must start at a folder boundary; matching any tail of the stored path would
    // wrongly accept this one.
    EXPECT_FALSE(archive.Find("ub\\tiny.sti"));
    EXPECT_FALSE(archive.Find("fonts\\gone.sti")) << "a deleted entry is not there";
    EXPECT_FALSE(archive.Find("largefont1.sti.bak"));
}

TEST(SlfArchive, AnEmptyArchiveHoldsNothing)
{
    const SlfArchive archive(SlfBuilder().Bytes(), "Empty.slf");
    EXPECT_TRUE(archive.Entries().empty());
    EXPECT_FALSE(archive.Find("x"));
}

// The bytes are taken by value, so the caller's good archive stays intact. Overwriting the same
// number of bytes keeps all later positions valid.
std::string Patched(std::string bytes, std::size_t at, const std::string &with)
{
    return bytes.replace(at, with.size(), with);
}

TEST(SlfArchive, ReportsTheFileAndWhatIsWrongWithIt)
{
    const std::string good = FontsArchive();
    // The entry table ends the file, at 280 bytes an entry, with the offset at byte 256 of an
    // entry and the length at 260. The header takes 532 bytes and the contents 5 + 7 + 4, so the
    // table starts at 548. The last file lies at 544, so a length of 100 would run into the table.
    const std::size_t lastEntry = good.size() - 280;
    const struct
    {
        const char *What;
        std::string Bytes;
        const char *Reason;
    } cases[] = {
        { "short", good.substr(0, 531), "the file is too short for an SLF archive" },
        { "negative count", Patched(good, 512, LittleEndian(0xFFFFFFFF, 4)),
            "the header declares -1 entries" },
        { "count too high", Patched(good, 512, LittleEndian(1000, 4)),
            "the header declares 1000 entries, more than the file holds" },
        { "table cut", good.substr(0, 1000),
            "the header declares 3 entries, more than the file holds" },
        { "offset outside", Patched(good, lastEntry + 256, LittleEndian(0xFFFFFFF0, 4)),
            "the entry sub\\tiny.STI lies outside the file (offset 4294967280, 4 bytes)" },
        { "length into the table", Patched(good, lastEntry + 260, LittleEndian(100, 4)),
            "the entry sub\\tiny.STI lies outside the file (offset 544, 100 bytes)" },
    };
    for (const auto &c : cases) {
        try {
            SlfArchive(c.Bytes, "DATA/FONTS.SLF");
            ADD_FAILURE() << c.What << ": read";
        } catch (const FontFileError &error) {
            EXPECT_EQ(error.File(), "DATA/FONTS.SLF") << c.What;
            EXPECT_EQ(error.Reason(), c.Reason) << c.What;
            EXPECT_EQ(std::string(error.what()), "DATA/FONTS.SLF: " + std::string(c.Reason));
        }
    }
}

} // namespace
} // namespace quorvane
