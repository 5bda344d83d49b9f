// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class WriteQuestions;

// How the cells of one field are stored.
struct FieldEncoding
{
    // One byte per cell (the file type's oldformat); otherwise a cell code and a byte 0.
    bool OldFormat = false;
    // The field is stored without the character shift (it is the file type's notencoded field).
    bool Unshifted = false;
    // The cell of the center code "<B4>": 180, or 183 in the Polish set.
    char16_t CenterCell = 180;
};

// Appends the cells of a document text, tags included, to out: one cell per unit after tag
// translation, without the zero fill of the field. Tags and units are encoded in one pass, so a tag
// "<B4>" becomes the center code 180 while a plain unit 180 of a shifted field becomes 181, which
// reads back as 180. A shifted field adds 1 to every unit above 32 but the line-feed and bold codes
// (in the Polish set only the line-feed code, as its stored 180 is a letter). A unit with no cell
// (above 255 in one-byte cells, or 65535 shifted) becomes a space. Every line feed and carriage
// return is asked about through questions.
void EncodeField(
    std::u16string_view text, FieldEncoding encoding, WriteQuestions &questions, std::string &out);

// The cell of a unit that stands for no tag and is not a line break; above the largest cell of the
// encoding (MaxCell) when the unit has none.
unsigned PlainCell(char16_t unit, FieldEncoding encoding);
unsigned MaxCell(FieldEncoding encoding);

// The byte positions of the line feeds and carriage returns among encoded cells, in text order.
using LineBreakCells = std::vector<std::size_t>;

// Writes the cells of a text at bytes + offset, whose high bytes are already 0, without asking
// anything: every line break is written as it is and the position of its cell (counted from bytes)
// appended to lineBreaks, to be asked about by AskLineBreaks once the whole document is known to
// fit. Returns the number of cells; nothing after them is touched, and there are never more cells
// than units.
std::size_t EncodeCells(std::u16string_view text, FieldEncoding encoding, char *bytes,
    std::size_t offset, LineBreakCells &lineBreaks);

// Asks about each line break cell in order and makes a space of those the user converts.
void AskLineBreaks(const LineBreakCells &lineBreaks, char *bytes, WriteQuestions &questions);

// EncodeCells and AskLineBreaks for one text: into cells, whose high bytes are already 0; returns
// the number of cells, and nothing after them is touched, so a text that fits its field stays
// within it.
std::size_t EncodeFieldInto(
    std::u16string_view text, FieldEncoding encoding, WriteQuestions &questions, char *cells);

} // namespace quorvane
