// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/edt_builder.h"

#include "catalogue/catalogue.h"

// EDT bytes built cell by cell, independently of the reader and writer under test.

namespace quorvane {

// Puts together EDT bytes, and file types to go with them, for tests. Text, zeros and whole fields
// all pass through EdtBuilder::Cell, the one place that applies the cell width, while Raw goes
// round it. The builder's methods append to a single string and return the builder, so the order
// of chained calls is the order of the bytes.
std::string Bytes(std::initializer_list<int> codes)
{
    std::string bytes;
    for (const int code : codes)
        bytes.push_back(static_cast<char>(code));
    return bytes;
}

FileType TestFileType(const std::vector<TestField> &fields, int records, bool oldformat,
    int notencoded, const std::string &recordnames)
{
    FileType type;
    type.name = "Test type";
    type.records = static_cast<int16_t>(records);
    type.oldformat = oldformat;
    type.notencoded = static_cast<int16_t>(notencoded);
    std::string contents;
    // Fields Text of 40 and Note of 10 give "Text,40,Note,10"; a comma inside a caption would look
    // like a separator.
    for (const TestField &field : fields)
        contents
            += (contents.empty() ? "" : ",") + field.Caption + "," + std::to_string(field.Size);
    SplitList(contents, type, ListKind::Contents);
    if (!recordnames.empty())
        SplitList(recordnames, type, ListKind::Names);
    return type;
}

EdtBuilder::EdtBuilder(bool oldformat)
    : m_oldformat(oldformat)
{
}

EdtBuilder &EdtBuilder::Cell(int code, int high)
{
    m_bytes.push_back(static_cast<char>(code));
    if (!m_oldformat)
        m_bytes.push_back(static_cast<char>(high));
    return *this;
}

EdtBuilder &EdtBuilder::Cells(std::initializer_list<int> codes)
{
    for (const int code : codes)
        Cell(code);
    return *this;
}

std::string ShiftedCodes(std::string_view text)
{
    std::string codes;
    // 'A' (65) becomes 66. Each character gives one code, which Field relies on when it counts its
    // padding.
    for (const char character : text)
        codes.push_back(character == ' ' ? character : static_cast<char>(character + 1));
    return codes;
}

std::string FieldBytes(std::string_view codes, bool oldformat, int size)
{
    // Unshifted, because the caller passes codes that are already in their stored form.
    return EdtBuilder(oldformat).Field(codes, size, false).bytes();
}

EdtBuilder &EdtBuilder::Text(std::string_view text, bool shifted)
{
    for (const char character : shifted ? ShiftedCodes(text) : std::string(text))
        Cell(static_cast<unsigned char>(character));
    return *this;
}

EdtBuilder &EdtBuilder::Zeros(int cells)
{
    for (int i = 0; i < cells; ++i)
        Cell(0);
    return *this;
}

EdtBuilder &EdtBuilder::Field(std::string_view text, int size, bool shifted)
{
    Text(text, shifted);
    // A text longer than size makes this count negative: no zeros are added and the field runs
    // past its size.
    return Zeros(size - static_cast<int>(text.size()));
}

EdtBuilder &EdtBuilder::Raw(std::string_view bytes)
{
    m_bytes.append(bytes);
    return *this;
}

} // namespace quorvane
