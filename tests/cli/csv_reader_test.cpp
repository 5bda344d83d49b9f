// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV reader: RFC 4180 rows, every line end, and the faults it names with their place.
#include "formats/csv_reader.h"

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

using Rows = std::vector<CsvRow>;

TEST(ReadCsvRows, ReadsCellsAsRfc4180HasThem)
{
    struct Case
    {
        const char *Text;
        std::vector<CsvRow> Rows;
    };
    const Case cases[] = {
        { "", {} },
        { "a,b\r\nc,d\r\n", { { "a", "b" }, { "c", "d" } } },
        // Every line end, with or without one at the end; empty lines hold no row.
        { "a\nb\rc\r\n\r\n\nd", { { "a" }, { "b" }, { "c" }, { "d" } } },
        { "a,,\r\n,", { { "a", "", "" }, { "", "" } } },
        // Blanks belong to their cell.
        { " a , b\t\r\n", { { " a ", " b\t" } } },
        // Quotes keep commas, line breaks and doubled quotes; an empty quoted cell is a cell.
        { "\"a,b\",\"line\r\nbreak\",\"say \"\"hi\"\"\"\r\n\"\"",
            { { "a,b", "line\r\nbreak", "say \"hi\"" }, { "" } } },
        { "\"\"\"\"", { { "\"" } } },
        // Bytes that are no ASCII pass as they are.
        { "\xC3\xA9t\xC3\xA9,\xE9", { { "\xC3\xA9t\xC3\xA9", "\xE9" } } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReadCsvRows(c.Text), c.Rows) << c.Text;
}

TEST(ReadCsvRows, NamesWhatIsWrongAndWhere)
{
    struct Case
    {
        const char *Text;
        std::string Message;
        std::size_t Byte;
    };
    const Case cases[] = {
        { "a,b\"c", "a quote inside a cell that does not begin with one near byte 4", 4 },
        { "a,\"open\r\nstill open", "a quoted cell that is never closed near byte 3", 3 },
        { "\"a\"b", "text after the closing quote of a cell near byte 4", 4 },
        { "x\r\n\"a\" ,b", "text after the closing quote of a cell near byte 7", 7 },
    };
    for (const Case &c : cases) {
        try {
            ReadCsvRows(c.Text);
            ADD_FAILURE() << "read " << c.Text;
        } catch (const CsvSyntaxError &error) {
            EXPECT_EQ(error.what(), c.Message);
            EXPECT_EQ(error.Byte(), c.Byte);
        }
    }
}

} // namespace
