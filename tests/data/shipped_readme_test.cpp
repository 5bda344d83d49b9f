// The shipped readme.txt: it fits the Readme window whole and covers what a modder looks up there.

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace quorvane;

namespace {

// The Readme window shows no more than this many bytes of the file.
constexpr size_t kReadmeWindowLimit = 65534;
// The Readme window's box holds about 55 columns of its fixed-width font at its design size and
// wraps longer lines, which breaks up indented blocks and tables.
constexpr size_t kMaxColumns = 54;

const std::string &Readme()
{
    static const std::string text = ReadWholeFile(QUORVANE_PROGRAM_DIR "/readme.txt");
    return text;
}

TEST(ShippedReadme, FitsTheReadmeWindowAsPlainAscii)
{
    const std::string &text = Readme();
    ASSERT_FALSE(text.empty());
    EXPECT_LT(text.size(), kReadmeWindowLimit);

    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        EXPECT_LE(line.size(), kMaxColumns) << "line " << number;
        for (const char c : line)
            EXPECT_TRUE(c >= 32 && c < 127) << "line " << number << " holds the byte "
                                            << static_cast<int>(static_cast<unsigned char>(c));
    }
}

TEST(ShippedReadme, DescribesEveryCatalogueKeyTagAndCommand)
{
    const char *terms[] = {
        "name=",
        "filename=",
        "records=",
        "recordnames=",
        "contents=",
        "boxheights=",
        "oldformat=",
        "notencoded=",
        "version=",
        "fonts=",
        "boxwidths=",
        "wraps=",
        "aligns=",
        "limits=",
        "pages=",
        "[num",
        "[sector]",
        "[noautoselect]",
        "<B2>",
        "<B3>",
        "<B4>",
        "181",
        "182",
        "quorvane-edt",
        " types",
        " identify",
        " export",
        " import",
        " check",
        " diff",
        "textconv",
        "Undo",
        "Find (and replace)...",
        "Changes made...",
        "Paste record",
        "Ctrl+Page Down",
        "Shift+F3",
        "Recover unsaved changes to",
        "Keep the recovered document",
    };
    for (const char *term : terms)
        EXPECT_NE(Readme().find(term), std::string::npos) << term;
}

} // namespace
