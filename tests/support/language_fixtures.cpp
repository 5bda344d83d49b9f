// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/language_fixtures.h"

#include "catalogue/catalogue.h"
#include "support/edt_builder.h"

namespace quorvane {

namespace {

// The cells of decoded units in a shifted field: a space as 32, any other unit one higher.
EdtBuilder &Stored(EdtBuilder &cells, std::u16string_view decoded)
{
    for (const char16_t unit : decoded) {
        const int cell = unit == u' ' ? unit : unit + 1;
        cells.Cell(cell & 0xFF, cell >> 8);
    }
    return cells;
}

// A fixture whose first text is the cells of decoded units, then cells 0, and whose other texts
// are plain.
LanguageFixture Fixture(
    std::string name, CharsetId charset, std::u16string_view decoded, std::string text)
{
    EdtBuilder cells(false);
    Stored(cells, decoded).Zeros(40 - static_cast<int>(decoded.size()));
    cells.Field("note", 10).Field("Second", 40).Field("", 10);
    return { std::move(name), charset, cells.bytes(), std::move(text), false };
}

} // namespace

FileType LanguageFixtureType() { return TestFileType({ { "Text", 40 }, { "Note", 10 } }, 2); }

std::vector<LanguageFixture> LanguageFixtures()
{
    std::vector<LanguageFixture> fixtures;
    // "Ая да Привет" in Windows-1251 codes, as the Russian versions store them.
    fixtures.push_back(Fixture("russian", CharsetId::Russian,
        u"\u00C0\u00FF \u00E4\u00E0 \u00CF\u00F0\u00E8\u00E2\u00E5\u00F2",
        "\u0410\u044F \u0434\u0430 \u041F\u0440\u0438\u0432\u0435\u0442"));
    // The sixteen letters at their Windows-1252 places, then the center code: decoded 182, stored
    // as 183.
    LanguageFixture polish = Fixture("polish", CharsetId::Polish,
        u"\u008F\u00A3\u00A5\u00AF\u00B3\u00B9\u00BF\u00C6\u00CA\u00D1\u00E6\u00EA\u00F1\u0152"
        u"\u0153\u0178\u00B6",
        "\u0179\u0141\u0104\u017B\u0142\u0105\u017C\u0106\u0118\u0143\u0107\u0119\u0144\u015A"
        "\u015B\u017A<B4>");
    fixtures.push_back(polish);
    // Ivan's "АБВГДЕЁЖ" and a hiragana, which the Western set shows as itself.
    fixtures.push_back(Fixture("western", CharsetId::Western,
        u"\u044D\u044E\u044F\u0450\u0451\u0452\u0453\u0454 \u3042",
        "\u0410\u0411\u0412\u0413\u0414\u0415\u0401\u0416 \u3042"));
    // "一把步枪？", U+FF1F stored as 0xFF20.
    fixtures.push_back(Fixture("chinese", CharsetId::Unicode, u"\u4E00\u628A\u6B65\u67AA\uFF1F",
        "\u4E00\u628A\u6B65\u67AA\uFF1F"));
    // A control code, a space stored as 33, a stored 181 (read as 180), then bytes after the end.
    EdtBuilder odd(false);
    odd.Text("Note").Cells({ 9, 33, 181, 0 }).Text("junk").Zeros(28);
    odd.Field("note", 10).Field("Second", 40).Field("", 10);
    fixtures.push_back({ "odd", CharsetId::Western, odd.bytes(), "Note\u00FF \u00B4", true });
    return fixtures;
}

} // namespace quorvane
