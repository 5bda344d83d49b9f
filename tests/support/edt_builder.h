// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/file_type.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// A field of a test file type: its caption and its size in characters.
struct TestField
{
    std::string Caption;
    int Size = 0;
};

// The bytes of the given codes, one byte each.
std::string Bytes(std::initializer_list<int> codes);

// A catalogue entry for tests, as types.ini would give it: records, contents pairs, oldformat and
// notencoded; every record is named by recordnames when it is not empty.
FileType TestFileType(const std::vector<TestField> &fields, int records, bool oldformat = false,
    int notencoded = 0, const std::string &recordnames = {});

// The codes the game stores for printable text in a shifted field: a space as 32, any other
// character one code higher.
std::string ShiftedCodes(std::string_view text);

// The bytes of one whole field: the codes as they are, one a cell, then cells 0 up to size.
std::string FieldBytes(std::string_view codes, bool oldformat, int size);

// Builds the bytes of an EDT file cell by cell, independently of the reader and writer under test.
class EdtBuilder
{
public:
    // oldformat: one byte per cell; otherwise two, low byte first.
    explicit EdtBuilder(bool oldformat);

    // One cell; high is its second byte with two-byte cells.
    EdtBuilder &Cell(int code, int high = 0);
    EdtBuilder &Cells(std::initializer_list<int> codes);
    // The cells of printable ASCII text as the game stores it: a space as 32, any other character
    // one code higher; unshifted text is stored as it is.
    EdtBuilder &Text(std::string_view text, bool shifted = true);
    EdtBuilder &Zeros(int cells);
    // A whole field: the text's cells, then cells 0 up to size.
    EdtBuilder &Field(std::string_view text, int size, bool shifted = true);
    // Bytes appended as they are, whatever the cell width.
    EdtBuilder &Raw(std::string_view bytes);

    const std::string &bytes() const { return m_bytes; }

private:
    bool m_oldformat;
    std::string m_bytes;
};

} // namespace quorvane
