// SPDX-License-Identifier: GPL-3.0-or-later
// The encodings a types.ini arrives in: Windows-1252 as the game's tools wrote it, UTF-8 with or
// without a byte-order mark as editors on Linux write it, and UTF-16 with its byte-order mark as
// editors on Windows may. Every one loads into the catalogue's Windows-1252 texts.
#include "catalogue/catalogue.h"
#include "catalogue/ini_encoding.h"

#include "support/ini_text.h"

#include <gtest/gtest.h>

#include <string>

using namespace quorvane;

namespace {

// The UTF-16 form, with its byte-order mark, of code units.
std::string Utf16(std::u16string_view units, bool littleEndian)
{
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : units) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += littleEndian ? std::string { low, high } : std::string { high, low };
    }
    return bytes;
}

} // namespace

TEST(IniEncoding, EveryEncodingLoadsTheSameCatalogue)
{
    struct Case
    {
        const char *What;
        std::string Bytes;
        const char *name;
    };
    const Case cases[] = {
        { "Windows-1252", IniText({ "[a]", "name=Bobby Ray\x92s Caf\xE9" }),
            "Bobby Ray\x92s Caf\xE9" },
        { "UTF-8", IniText({ "[a]", "name=Bobby Ray\u2019s Caf\u00E9" }),
            "Bobby Ray\x92s Caf\xE9" },
        { "UTF-8 with a byte-order mark",
            "\xEF\xBB\xBF" + IniText({ "[a]", "name=Bobby Ray\u2019s Caf\u00E9" }),
            "Bobby Ray\x92s Caf\xE9" },
        { "a byte-order mark, then Windows-1252",
            "\xEF\xBB\xBF" + IniText({ "[a]", "name=Bobby Ray\x92s" }), "Bobby Ray\x92s" },
        { "UTF-16 little-endian", Utf16(u"[a]\r\nname=Caf\u00E9\r\n", true), "Caf\xE9" },
        { "UTF-16 big-endian", Utf16(u"[a]\r\nname=Caf\u00E9\r\n", false), "Caf\xE9" },
    };
    for (const Case &c : cases) {
        Catalogue catalogue;
        ASSERT_EQ(ParseCatalogue(c.Bytes, catalogue), CatalogueStatus::Read) << c.What;
        ASSERT_EQ(catalogue.FileTypeCount(), 1) << c.What;
        EXPECT_EQ(catalogue.Type(1).section, "[a]") << c.What;
        EXPECT_EQ(catalogue.Type(1).name, c.name) << c.What;
    }
}

TEST(IniEncoding, CharactersWindows1252CannotHoldBecomeQuestionMarks)
{
    struct Case
    {
        const char *What;
        std::string Bytes;
        std::string Text;
    };
    const Case cases[] = {
        { "UTF-8", "\u03A9\u20AC\U0001F600", "?\x80?" },
        { "UTF-16, a pair of surrogates for one character", Utf16(u"\u03A9\u20AC\U0001F600", true),
            "?\x80?" },
        { "UTF-16, lone surrogates", Utf16(std::u16string { u'a', 0xD800, u'b', 0xDC00 }, true),
            "a?b?" },
        { "UTF-16, a high surrogate at the end", Utf16(std::u16string { u'a', 0xD83D }, false),
            "a?" },
        { "UTF-16, an odd last byte", Utf16(u"ab", true) + "c", "ab?" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(IniTextInCodePage(c.Bytes), c.Text) << c.What;
}

TEST(IniEncoding, AByteOrderMarkAloneIsAFileWithoutLines)
{
    for (const std::string bytes : { "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF" }) {
        Catalogue catalogue;
        EXPECT_EQ(ParseCatalogue(bytes, catalogue), CatalogueStatus::Failed);
    }
}
