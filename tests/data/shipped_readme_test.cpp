// The shipped readme.txt: it fits the Readme window whole and covers what a modder looks up there.

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The Readme window shows no more than this many bytes of the file.
constexpr size_t kReadmeWindowLimit = 65534;
// The window shows the text in a fixed-width font without wrapping it.
constexpr size_t kMaxColumns = 90;

const std::string &Readme()
{
    static const std::string text = ReadWholeFile(QUORVANE_SHIPPED_README);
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
        "name=", "filename=", "records=", "recordnames=", "contents=", "boxheights=",
        "oldformat=", "notencoded=", "version=", "[num", "[sector]", "[noautoselect]",
        "<B2>", "<B3>", "<B4>", "quorvane-edt", " types", " identify", " export", " import",
        " check", " diff", "textconv",
    };
    for (const char *term : terms)
        EXPECT_NE(Readme().find(term), std::string::npos) << term;
}

} // namespace
