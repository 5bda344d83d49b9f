// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/encoding.h"

#include "document/avx2_blocks.h"
#include "document/cell_encoding.h"
#include "document/write_questions.h"

namespace quorvane {

unsigned MaxCell(FieldEncoding encoding) { return encoding.OldFormat ? 0xFF : 0xFFFF; }

unsigned PlainCell(char16_t unit, FieldEncoding encoding)
{
    if (encoding.Unshifted || unit <= u' ' || unit == kLineFeedCode
        || unit == KeptBoldUnit(encoding))
        return unit;
    // Widened before adding, so a unit without a cell lands above MaxCell instead of wrapping: 255
    // gives 256 in one-byte cells, and 65535 gives 65536 rather than 0.
    return unsigned { unit } + 1;
}

[[gnu::noinline]] void NoteLineBreak(std::size_t position, LineBreakCells &lineBreaks)
{
    lineBreaks.push_back(position);
}

std::size_t EncodeCells(std::u16string_view text, FieldEncoding encoding, char *bytes,
    std::size_t offset, LineBreakCells &lineBreaks)
{
    // Positions are counted from bytes, not from offset, so AskLineBreaks must be given the same
    // bytes pointer.
    return HasAvx2Blocks() ? EncodeCellsAvx2(text, encoding, bytes, offset, lineBreaks)
                           : EncodeCellsInto(text, encoding, bytes, offset, lineBreaks);
}

void AskLineBreaks(const LineBreakCells &lineBreaks, char *bytes, WriteQuestions &questions)
{
    for (const std::size_t position : lineBreaks) {
        const auto character = static_cast<LineBreak>(static_cast<unsigned char>(bytes[position]));
        // Only the low byte is replaced; with the high byte already 0, the cell becomes 32 in
        // either width.
        if (questions.ConvertLineBreak(character))
            bytes[position] = ' ';
    }
}

std::size_t EncodeFieldInto(
    std::u16string_view text, FieldEncoding encoding, WriteQuestions &questions, char *cells)
{
    LineBreakCells lineBreaks;
    const std::size_t count = EncodeCells(text, encoding, cells, 0, lineBreaks);
    AskLineBreaks(lineBreaks, cells, questions);
    return count;
}

void EncodeField(
    std::u16string_view text, FieldEncoding encoding, WriteQuestions &questions, std::string &out)
{
    const std::size_t width = encoding.OldFormat ? 1 : 2;
    // Kept as an index, since growing out may move its buffer.
    const std::size_t start = out.size();
    // Tags only shrink the text, so this is room enough; the end is cut to what was written.
    out.resize(start + text.size() * width, '\0');
    const std::size_t cells = EncodeFieldInto(text, encoding, questions, out.data() + start);
    // For "a<B4>" in two-byte cells, out grows by 5 * 2 = 10 bytes, two cells are written, and the
    // cut leaves 4 bytes.
    out.resize(start + cells * width);
}

} // namespace quorvane
