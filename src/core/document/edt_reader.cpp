// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/edt_reader.h"

#include "document/cell_blocks.h"
#include "document/document_error.h"
#include "document/tags.h"
#include "files/file_access.h"
#include "text/code_table.h"

#include <algorithm>
#include <new>
#include <system_error>

namespace quorvane {

namespace {

// The character of a cell that is neither 0 nor a formatting code.
constexpr unsigned char CharacterOf(unsigned char cell, bool shifted)
{
    if (cell < ' ')
        return 255; // a control code the game cannot show
    return static_cast<unsigned char>(shifted && cell > ' ' ? cell - 1 : cell);
}

constexpr CodeTable kShiftedCharacters
    = MakeCodeTable([](unsigned char cell) { return CharacterOf(cell, true); });
constexpr CodeTable kUnshiftedCharacters
    = MakeCodeTable([](unsigned char cell) { return CharacterOf(cell, false); });

constexpr bool IsFormattingCode(unsigned char cell)
{
    return cell >= kLineFeedCode && cell <= kCenterCode;
}

// The characters of a block of cells; those of cells 0 and formatting codes are left to the
// caller.
CellBlock BlockCharacters(CellBlock cells, bool shifted)
{
    const CellBlock shift = Mask(cells > ' ') & Splat(shifted ? 1 : 0);
    return (cells - shift) | Mask(cells < ' ');
}

// Marks the cells the block arithmetic does not decode: the end of the text and the codes that
// stand for tags.
CellBlock EndOrCode(CellBlock cells)
{
    return Mask(cells == 0) | Mask(cells - Splat(kLineFeedCode) < 3);
}

// Decodes a field's cells of Width bytes into scratch, which has room for a tag per cell and one
// block more, and returns the length of the text. A final cell of which only the low byte is there
// (a file that ends in the middle of it) still counts, since the high byte is ignored anyway.
template <std::size_t Width>
std::size_t DecodeCellsOf(std::string_view bytes, FieldEncoding encoding, char *scratch)
{
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const std::size_t cells = (bytes.size() + Width - 1) / Width;
    const CodeTable &characters = encoding.unshifted ? kUnshiftedCharacters : kShiftedCharacters;
    char *out = scratch;
    for (std::size_t k = 0; k < cells;) {
        if ((k + kBlockCells) * Width <= bytes.size()) {
            const CellBlock block = LoadCells<Width>(in + k * Width);
            StoreCells<1>(BlockCharacters(block, !encoding.unshifted), out);
            const std::size_t plain = FirstMarked(EndOrCode(block));
            out += plain;
            k += plain;
            if (plain == kBlockCells)
                continue;
        }
        const unsigned char cell = in[k * Width];
        if (cell == 0)
            break;
        if (IsFormattingCode(cell))
            out = std::copy_n(TagOfCode(cell).data(), 4, out);
        else
            *out++ = static_cast<char>(characters[cell]);
        ++k;
    }
    return static_cast<std::size_t>(out - scratch);
}

// The text of a field's bytes. scratch is working space, kept by the caller from one field to the
// next.
std::string DecodeCells(std::string_view bytes, FieldEncoding encoding, std::string &scratch)
{
    const std::size_t room = 4 * bytes.size() + kBlockCells;
    if (scratch.size() < room)
        scratch.resize(room);
    const std::size_t length = encoding.oldformat
        ? DecodeCellsOf<1>(bytes, encoding, scratch.data())
        : DecodeCellsOf<2>(bytes, encoding, scratch.data());
    return scratch.substr(0, length);
}

// The part of bytes from offset on, at most count bytes; empty past the end.
std::string_view Window(std::string_view bytes, std::size_t offset, std::size_t count)
{
    return offset < bytes.size() ? bytes.substr(offset, count) : std::string_view();
}

// Fills a document just set up with the fields of a file's bytes and keeps what lies beyond them.
void FillDocument(Document &document, std::string_view bytes)
{
    const std::vector<FieldLayout> layout = FieldLayouts(document);
    std::string scratch;
    std::size_t offset = 0;
    for (int record = 1; record <= document.RecordCount; ++record) {
        for (int field = 1; field <= document.FieldCount; ++field) {
            const FieldLayout &place = layout[static_cast<std::size_t>(field)];
            document.Texts(field, record)
                = DecodeCells(Window(bytes, offset, place.bytes), place.encoding, scratch);
            offset += place.bytes;
        }
    }
    document.Tail = std::string(Window(bytes, offset, std::string_view::npos));
}

} // namespace

Document ReadEdtFile(const std::string &path, const FileType &type)
{
    Document document = SetUpDocument(type);
    try {
        FillDocument(document, ReadEdtFileBytes(path));
    } catch (const std::bad_alloc &) {
        throw DocumentError::CannotOpen(path, kNotEnoughMemory);
    }
    return document;
}

std::string ReadEdtFileBytes(const std::string &path)
{
    try {
        return ReadFileBytes(path);
    } catch (const std::system_error &error) {
        throw DocumentError::CannotOpen(path, error.code().message());
    } catch (const std::bad_alloc &) {
        throw DocumentError::CannotOpen(path, kNotEnoughMemory);
    }
}

Document ReadEdtBytes(std::string_view bytes, const FileType &type)
{
    Document document = SetUpDocument(type);
    FillDocument(document, bytes);
    return document;
}

std::string DecodeField(std::string_view bytes, FieldEncoding encoding)
{
    if (!encoding.oldformat && bytes.size() % 2 != 0)
        throw DocumentError(DocumentFailure::Decode,
            "a field of two-byte cells has " + std::to_string(bytes.size()) + " bytes");
    std::string scratch;
    return DecodeCells(bytes, encoding, scratch);
}

} // namespace quorvane
