// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/encoding.h"

#include "document/cell_blocks.h"
#include "document/tags.h"
#include "document/write_questions.h"
#include "text/code_table.h"

#include <cstring>

namespace quorvane {

namespace {

// The cell of a character that stands for no tag and is not a line break.
constexpr unsigned char PlainCell(unsigned char character, bool unshifted)
{
    if (unshifted || character <= ' ' || character == kLineFeedCode || character == kBoldCode)
        return character;
    // 255 marks a control code the file held; shifted it would need 256, so it becomes a space.
    if (character == 255)
        return ' ';
    // A plain 180 becomes 181 like its neighbours, which keeps it apart from the center code.
    return static_cast<unsigned char>(character + 1);
}

constexpr CodeTable kShiftedCells
    = MakeCodeTable([](unsigned char character) { return PlainCell(character, false); });
constexpr CodeTable kUnshiftedCells
    = MakeCodeTable([](unsigned char character) { return PlainCell(character, true); });

// PlainCell for a block of characters; those that need care are left to the caller.
CellBlock BlockCells(CellBlock characters, bool unshifted)
{
    if (unshifted)
        return characters;
    const CellBlock kept = Mask(characters <= ' ') | Mask(characters == kLineFeedCode)
        | Mask(characters == kBoldCode);
    const CellBlock shifted = characters + (Splat(1) & ~kept);
    const CellBlock controlMark = Mask(characters == 255);
    return (shifted & ~controlMark) | (Splat(' ') & controlMark);
}

// A character that may start a tag or is a line break to ask about.
constexpr bool NeedsCare(unsigned char character)
{
    return character == '<' || character == '\n' || character == '\r';
}

CellBlock NeedCare(CellBlock characters)
{
    return Mask(characters == '<') | Mask(characters == '\n') | Mask(characters == '\r');
}

// Keeps the byte position of a line break's cell for the question about it. Kept out of line so
// that the tag path of CellAt is inlined into the encoder's loop.
[[gnu::noinline]] void NoteLineBreak(std::size_t position, LineBreakCells &lineBreaks)
{
    lineBreaks.push_back(position);
}

// The cell of the character at position i, which takes the characters of a tag when one starts
// there (i then moves to its last character). A line break stays as it is and is noted at the
// byte position of its cell.
[[gnu::always_inline]] inline unsigned char CellAt(std::string_view text, std::size_t &i,
    const CodeTable &plain, std::size_t position, LineBreakCells &lineBreaks)
{
    const auto character = static_cast<unsigned char>(text[i]);
    if (!NeedsCare(character))
        return plain[character];
    if (character != '<') {
        NoteLineBreak(position, lineBreaks);
        return character;
    }
    const unsigned char tag = TagCodeAt(text, i);
    if (tag == 0)
        return plain[character];
    i += 3;
    return tag;
}

// Characters enough to fill a block of cells whatever they are, since a cell takes four characters
// at most.
constexpr std::size_t kFarFromEnd = 4 * kBlockCells;

// Stores the first count cells of a block. Only those are final: after a tag the cells move up.
// Far from the end of the text, all sixteen are stored, which is quicker than cutting the block:
// the cells that follow overwrite the stale ones, and there are enough of them not to pass the
// text's last cell.
template <std::size_t Width>
void StoreFirstCells(CellBlock codes, std::size_t count, bool farFromEnd, char *out)
{
    if (farFromEnd) {
        StoreCells<Width>(codes, out);
        return;
    }
    for (std::size_t k = 0; k < count; ++k)
        out[k * Width] = static_cast<char>(codes[k]);
}

template <std::size_t Width>
std::size_t EncodeCellsOf(std::string_view text, FieldEncoding encoding, char *bytes,
    std::size_t offset, LineBreakCells &lineBreaks)
{
    char *const cells = bytes + offset;
    const CodeTable &plain = encoding.unshifted ? kUnshiftedCells : kShiftedCells;
    const auto *characters = reinterpret_cast<const unsigned char *>(text.data());
    char *cell = cells;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.size() - i >= kBlockCells) {
            const CellBlock block = LoadCells<1>(characters + i);
            const CellBlock codes = BlockCells(block, encoding.unshifted);
            const std::size_t easy = FirstMarked(NeedCare(block));
            if (easy == kBlockCells) {
                StoreCells<Width>(codes, cell);
                cell += kBlockCells * Width;
                i += kBlockCells - 1; // the loop moves on by one
                continue;
            }
            StoreFirstCells<Width>(codes, easy, text.size() - i >= kFarFromEnd, cell);
            cell += easy * Width;
            i += easy;
        }
        const auto position = static_cast<std::size_t>(cell - bytes);
        *cell = static_cast<char>(CellAt(text, i, plain, position, lineBreaks));
        cell += Width;
    }
    return static_cast<std::size_t>(cell - cells) / Width;
}

} // namespace

std::size_t EncodeCells(std::string_view text, FieldEncoding encoding, char *bytes,
    std::size_t offset, LineBreakCells &lineBreaks)
{
    return encoding.oldformat ? EncodeCellsOf<1>(text, encoding, bytes, offset, lineBreaks)
                              : EncodeCellsOf<2>(text, encoding, bytes, offset, lineBreaks);
}

void AskLineBreaks(const LineBreakCells &lineBreaks, char *bytes, WriteQuestions &questions)
{
    for (const std::size_t position : lineBreaks) {
        const auto character = static_cast<LineBreak>(static_cast<unsigned char>(bytes[position]));
        if (questions.ConvertLineBreak(character))
            bytes[position] = ' ';
    }
}

std::size_t EncodeFieldInto(
    std::string_view text, FieldEncoding encoding, WriteQuestions &questions, char *cells)
{
    LineBreakCells lineBreaks;
    const std::size_t count = EncodeCells(text, encoding, cells, 0, lineBreaks);
    AskLineBreaks(lineBreaks, cells, questions);
    return count;
}

void EncodeField(
    std::string_view text, FieldEncoding encoding, WriteQuestions &questions, std::string &out)
{
    const std::size_t width = encoding.oldformat ? 1 : 2;
    const std::size_t start = out.size();
    // Tags only shrink the text, so this is room enough; the end is cut to what was written.
    out.resize(start + text.size() * width, '\0');
    const std::size_t cells = EncodeFieldInto(text, encoding, questions, out.data() + start);
    out.resize(start + cells * width);
}

} // namespace quorvane
