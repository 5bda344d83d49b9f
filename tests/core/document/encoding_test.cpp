// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/encoding.h"

#include "document/edt_reader.h"
#include "support/edt_builder.h"
#include "support/scripted_write_questions.h"
#include "support/units.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Tests of the character encoding: shifted and unshifted cells, tags, line breaks, block edges.

using namespace quorvane;

namespace {

std::string Encode(std::u16string_view text, FieldEncoding encoding, WriteQuestions &questions)
{
    std::string out;
    EncodeField(text, encoding, questions, out);
    return out;
}

std::string Encode(std::u16string_view text, FieldEncoding encoding)
{
    ScriptedWriteQuestions noQuestions;
    return Encode(text, encoding, noQuestions);
}

// The same for a text of Western codes.
std::string Encode(std::string_view codes, FieldEncoding encoding, WriteQuestions &questions)
{
    return Encode(U(codes), encoding, questions);
}

std::string Encode(std::string_view codes, FieldEncoding encoding)
{
    return Encode(U(codes), encoding);
}

constexpr FieldEncoding kShiftedOneByte { true, false };
constexpr FieldEncoding kUnshiftedOneByte { true, true };
constexpr FieldEncoding kShiftedTwoByte { false, false };

TEST(EncodeField, ShiftsPrintableCharactersOfShiftedFieldsOnly)
{
    EXPECT_EQ(Encode("Hi!", kShiftedOneByte), Bytes({ 73, 106, 34 }));
    EXPECT_EQ(Encode("Hi!", kShiftedTwoByte), Bytes({ 0x49, 0, 0x6A, 0, 0x22, 0 }));
    EXPECT_EQ(Encode("Hi!", kUnshiftedOneByte), Bytes({ 72, 105, 33 }));
    EXPECT_EQ(Encode("a b", kShiftedOneByte), Bytes({ 98, 32, 99 }));
    EXPECT_EQ(Encode(" ", kUnshiftedOneByte), Bytes({ 32 }));
}

TEST(EncodeField, CellOfEveryCharacterClass)
{
    struct Case
    {
        int Character;
        int Shifted;
        int Unshifted;
    };
    const Case cases[] = {
        { 1, 1, 1 },
        { 9, 9, 9 },
        { 31, 31, 31 },
        { 32, 32, 32 },
        { 33, 34, 33 },
        { 176, 177, 176 },
        { 177, 178, 177 },
        // Formatting codes typed directly stay codes.
        { 178, 178, 178 },
        { 179, 179, 179 },
        // A plain 180 is no tag: shifted it becomes 181, which reads back as 180.
        { 180, 181, 180 },
        { 181, 182, 181 },
        { 254, 255, 254 },
        // 255, the mark of a stored control code, has no shifted one-byte cell: it becomes a
        // space.
        { 255, 32, 255 },
    };
    for (const Case &c : cases) {
        const std::string text(1, static_cast<char>(c.Character));
        EXPECT_EQ(Encode(text, kShiftedOneByte), Bytes({ c.Shifted })) << c.Character;
        EXPECT_EQ(Encode(text, kUnshiftedOneByte), Bytes({ c.Unshifted })) << c.Character;
    }
}

// Two-byte cells hold every unit: one of 255 or more gains 1 like the rest, as the game reads it.
TEST(EncodeField, TwoByteCellsOfUnitsAbove255)
{
    struct Case
    {
        char16_t Unit;
        std::string Shifted;
        std::string Unshifted;
    };
    const Case cases[] = {
        { 0xFF, Bytes({ 0x00, 0x01 }), Bytes({ 0xFF, 0x00 }) },
        { 0x0100, Bytes({ 0x01, 0x01 }), Bytes({ 0x00, 0x01 }) },
        { 0x0152, Bytes({ 0x53, 0x01 }), Bytes({ 0x52, 0x01 }) },
        { 0xFF1F, Bytes({ 0x20, 0xFF }), Bytes({ 0x1F, 0xFF }) },
        // 65535 has no shifted cell: it becomes a space.
        { 0xFFFF, Bytes({ 0x20, 0x00 }), Bytes({ 0xFF, 0xFF }) },
    };
    const FieldEncoding unshifted { false, true };
    for (const Case &c : cases) {
        const std::u16string text(1, c.Unit);
        EXPECT_EQ(Encode(text, kShiftedTwoByte), c.Shifted) << int(c.Unit);
        EXPECT_EQ(Encode(text, unshifted), c.Unshifted) << int(c.Unit);
    }
    // In one-byte cells a unit above 255 has no cell either.
    EXPECT_EQ(Encode(u"\u0410", kShiftedOneByte), Bytes({ 32 }));
}

// The Polish set stores the center code as 183 and the letter ł (unit 179) as 180.
TEST(EncodeField, PolishCenterCode)
{
    const FieldEncoding polish { false, false, CenterCell(CharsetId::Polish) };
    EXPECT_EQ(Encode(u"<B4>\xB3<B3><B2>", polish), Bytes({ 183, 0, 180, 0, 179, 0, 178, 0 }));
    EXPECT_EQ(DecodeField(Bytes({ 183, 0, 180, 0, 179, 0, 181, 0 }), polish), u"<B4>\xB3<B3>\xB4");
}

TEST(EncodeField, TagsBecomeUnshiftedCodesInTheSamePass)
{
    EXPECT_EQ(Encode("<B2>a<b3><B4>", kShiftedOneByte), Bytes({ 178, 98, 179, 180 }));
    // The cells 179, 66, 179 read as <B3>A<B3> and are written back as the same cells.
    EXPECT_EQ(Encode("<B3>A<B3>", kShiftedOneByte), Bytes({ 179, 66, 179 }));
    EXPECT_EQ(Encode("<B4>", kUnshiftedOneByte), Bytes({ 180 }));
    EXPECT_EQ(Encode("<B4>", kShiftedTwoByte), Bytes({ 180, 0 }));
    // The tag's characters are not shifted one by one, and a non-tag stays text.
    EXPECT_EQ(Encode("<B5>", kShiftedOneByte), Bytes({ 61, 67, 54, 63 }));
    // "<B4>" and a typed 180 stay apart in a shifted field.
    EXPECT_EQ(Encode("<B4>\xB4", kShiftedOneByte), Bytes({ 180, 181 }));
}

TEST(EncodeField, AsksAboutEveryLineBreakInOrder)
{
    ScriptedWriteQuestions questions;
    questions.ExpectLineBreaks({ true, true, false, false });
    const std::string cells = Encode("a\r\nb\r\n", kShiftedOneByte, questions);
    EXPECT_EQ(cells, Bytes({ 98, 32, 32, 99, 13, 10 }));
    EXPECT_EQ(questions.Asked, (std::vector<std::string> { "CR", "LF", "CR", "LF" }));
    // Written anyway, they read back as the mark of a control code.
    EXPECT_EQ(DecodeField(cells, kShiftedOneByte), U("a  b\xFF\xFF"));

    ScriptedWriteQuestions unshifted;
    unshifted.ExpectLineBreaks({ false, true });
    EXPECT_EQ(Encode("\n\n", { false, true }, unshifted), Bytes({ 10, 0, 32, 0 }));
}

TEST(EncodeField, AppendsToWhatIsThere)
{
    std::string out = "xy";
    ScriptedWriteQuestions questions;
    EncodeField(u"A", kShiftedTwoByte, questions, out);
    EXPECT_EQ(out, "xy" + Bytes({ 66, 0 }));
}

// What is written reads back as what was typed, apart from the normalisations the format forces.
TEST(EncodeField, ReadsBackAsTyped)
{
    struct Case
    {
        std::string Typed;
        std::string ReadBack;
    };
    const Case cases[] = {
        { "Hello, world!", "Hello, world!" },
        { "\xB0", "\xB0" }, // 176
        { "\xB1", "<B2>" }, // 177 is stored as the line-feed code
        { "\xB2\xB3", "<B2><B3>" },
        { "\xB4", "\xB4" },
        { "<b4>", "<B4>" },
        { "\t", "\xFF" },
    };
    for (const FieldEncoding encoding : { kShiftedOneByte, kShiftedTwoByte }) {
        for (const Case &c : cases)
            EXPECT_EQ(DecodeField(Encode(c.Typed, encoding), encoding), U(c.ReadBack)) << c.Typed;
    }
    EXPECT_EQ(DecodeField(Encode("\xFF", kShiftedOneByte), kShiftedOneByte), u" ");
    EXPECT_EQ(DecodeField(Encode("\xFF", kShiftedTwoByte), kShiftedTwoByte), u"\xFF");
}

} // namespace

namespace {

struct Surrounding
{
    std::size_t Position;
    std::string After;
};

// Where a special character goes: every place of a short text; and every place of a text long
// enough for the encoder to store whole blocks past a tag, followed by plain characters or by a
// run of tags, which leaves the fewest cells to overwrite what such a block left behind.
std::vector<Surrounding> Surroundings()
{
    std::string tags;
    for (int k = 0; k < 30; ++k)
        tags += "<B3>";
    std::vector<Surrounding> surroundings;
    for (std::size_t position = 0; position < 40; ++position)
        surroundings.push_back({ position, std::string(40 - position, 'z') });
    for (std::size_t position = 0; position < 90; ++position) {
        surroundings.push_back({ position, std::string(100, 'z') });
        surroundings.push_back({ position, tags + "z" });
        surroundings.push_back({ position, "zz" + tags });
    }
    return surroundings;
}

// Long texts go through the encoder sixteen characters at a time; each special character, at any
// position around those blocks, must give the same cells as when it is encoded alone, and nothing
// may be written past the text's cells (tags make the text shorter than its characters).
TEST(EncodeField, LongTextsGiveTheCellsOfTheirCharacters)
{
    const std::string specials[] = { "<B2>", "<b4>", "<B3><B3><B3><B3>", "<", "<B5>", "\n", "\x1F",
        " ", "!", "\xB2", "\xB3", "\xB4", "\xB5", "\xFE", "\xFF" };
    for (const bool oldformat : { true, false }) {
        for (const bool unshifted : { false, true }) {
            const FieldEncoding encoding { oldformat, unshifted };
            const std::size_t width = oldformat ? 1 : 2;
            for (const std::string &special : specials) {
                for (const auto &[position, after] : Surroundings()) {
                    const std::string before(position, 'a');
                    const std::string text = before + special + after;
                    std::string cells(text.size() * width, '\0');
                    ScriptedWriteQuestions questions;
                    questions.ExpectLineBreaks({ true });
                    const std::size_t count
                        = EncodeFieldInto(U(text), encoding, questions, cells.data());
                    ScriptedWriteQuestions alone;
                    alone.ExpectLineBreaks({ true });
                    const std::string pieces = Encode(before, encoding)
                        + Encode(special, encoding, alone) + Encode(after, encoding);
                    ASSERT_EQ(cells, pieces + std::string(cells.size() - count * width, '\0'))
                        << "special " << special << " at " << position << " oldformat " << oldformat
                        << " unshifted " << unshifted;
                }
            }
        }
    }
}

// Tags a few units apart in long texts, so that a block holds none, one or several and a tag runs
// on past a block at every offset, with a lone "<" among them and a line break after: each gives
// the cells it gives alone, and the cells after the text stay 0.
TEST(EncodeField, TagsAFewUnitsApartGiveEachTheCellsItGivesAlone)
{
    for (const bool oldformat : { true, false }) {
        for (const bool unshifted : { false, true }) {
            const FieldEncoding encoding { oldformat, unshifted };
            const std::size_t width = oldformat ? 1 : 2;
            for (std::size_t gap = 0; gap < 20; ++gap) {
                const std::string piece
                    = "<B3>" + std::string(gap, 'a') + (gap % 5 == 1 ? "<" : "");
                std::string text;
                std::string pieces;
                while (text.size() < 200) {
                    text += piece;
                    pieces += Encode(piece, encoding);
                }
                text += "\nzz";
                ScriptedWriteQuestions alone;
                alone.ExpectLineBreaks({ true });
                pieces += Encode("\nzz", encoding, alone);
                std::string cells(text.size() * width, '\0');
                ScriptedWriteQuestions questions;
                questions.ExpectLineBreaks({ true });
                const std::size_t count
                    = EncodeFieldInto(U(text), encoding, questions, cells.data());
                ASSERT_EQ(cells, pieces + std::string(cells.size() - count * width, '\0'))
                    << "gap " << gap << " oldformat " << oldformat << " unshifted " << unshifted;
            }
        }
    }
}

} // namespace
