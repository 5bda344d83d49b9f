// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The reader's loops over a field's cells, a block at a time: included by the reader, and by the
// file built for AVX2, each in the namespace of its blocks.
#include "document/encoding.h"
#include "document/tags.h"
#include "document/unit_blocks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quorvane {

// The four units of the tags of the cells from the line-feed code up to the Polish set's center
// cell, the last code of any set, and last those of every other cell; zeros for the cells that
// stand for no tag.
using TagsByCell = std::array<std::array<char16_t, 4>, 7>;

// Made once for each of the two center cells, as the reader takes them for every field.
const TagsByCell &TagsOfCells(FieldEncoding encoding);

inline namespace QUORVANE_UNIT_BLOCKS_SET {

// The unit of a cell that is neither 0 nor a formatting code.
constexpr char16_t UnitOf(char16_t cell, bool shifted)
{
    if (cell < u' ')
        return 255; // a control code the game cannot show
    return static_cast<char16_t>(shifted && cell > u' ' ? cell - 1 : cell);
}

// The block arithmetic of one encoding, its constants made once per field.
template <bool Shifted> class BlockDecoder
{
public:
    explicit BlockDecoder(FieldEncoding encoding)
        : m_space(Splat(u' '))
        , m_lastControl(Splat(u' ' - 1))
        , m_lineFeed(Splat(kLineFeedCode))
        , m_otherCodes(Splat(encoding.CenterCell == kCenterCode ? 2 : 1))
        , m_center(Splat(encoding.CenterCell))
        , m_tags(TagsOfCells(encoding))
    {
    }

    // The four units of the tag a cell stands for; zeros for a cell that is no formatting code.
    [[gnu::always_inline]] const char16_t *TagUnits(char16_t cell) const
    {
        const auto index = static_cast<std::size_t>(cell - kLineFeedCode);
        return m_tags[std::min(index, m_tags.size() - 1)].data();
    }

    // The same; null for a cell that is no formatting code.
    [[gnu::always_inline]] const char16_t *TagOf(char16_t cell) const
    {
        const char16_t *tag = TagUnits(cell);
        return tag[0] != 0 ? tag : nullptr;
    }

    // The units of a block of cells; those of cells 0, control codes and formatting codes are
    // left to the caller.
    [[gnu::always_inline]] UnitBlock Units(UnitBlock cells) const
    {
        // The mask is all ones, -1, where a cell loses 1.
        if constexpr (Shifted)
            return cells + Above(cells, m_space);
        else
            return cells;
    }

    // Marks the cells the block arithmetic does not decode: the end of the text, control codes
    // and the codes that stand for tags.
    [[gnu::always_inline]] UnitBlock EndOrCode(UnitBlock cells) const
    {
        return EndOrControl(cells) | Codes(cells);
    }

    [[gnu::always_inline]] UnitBlock EndOrControl(UnitBlock cells) const
    {
        return AtMost(cells, m_lastControl);
    }

    // The bold code follows the line-feed code, and so does the center code but in the Polish
    // set: one range for them, and the center cell on its own.
    [[gnu::always_inline]] UnitBlock Codes(UnitBlock cells) const
    {
        return AtMost(cells - m_lineFeed, m_otherCodes) | Equal(cells, m_center);
    }

private:
    UnitBlock m_space;
    UnitBlock m_lastControl;
    UnitBlock m_lineFeed;
    UnitBlock m_otherCodes;
    UnitBlock m_center;
    const TagsByCell &m_tags;
};

// Cell k of cells known to be there; a two-byte cell in one load where the machine holds its bytes
// in the file's order.
template <std::size_t Width> char16_t LoadCell(const unsigned char *in, std::size_t k)
{
    if constexpr (Width == 1) {
        return in[k];
    } else if constexpr (std::endian::native == std::endian::little) {
        char16_t cell = 0;
        std::memcpy(&cell, in + 2 * k, sizeof cell);
        return cell;
    } else {
        return static_cast<char16_t>(in[2 * k] | in[2 * k + 1] << 8);
    }
}

// Cell k; the last cell of a file that ends in the middle of it is its low byte.
template <std::size_t Width> char16_t CellAt(std::string_view bytes, std::size_t k)
{
    const auto byte = [bytes](std::size_t i) {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
    };
    if constexpr (Width == 1)
        return byte(k);
    else
        return static_cast<char16_t>(byte(2 * k) | byte(2 * k + 1) << 8);
}

// Decodes a field's cells of Width bytes into out, which has room for a tag per cell and one block
// more, and returns the length of the text. The first readable bytes from the field's start may
// be read (at least those of the field): a block may take cells of the next field, which count
// for nothing, so that only a file's last field ends one cell at a time.
template <std::size_t Width, bool Shifted>
std::size_t DecodeCellsOf(
    std::string_view bytes, std::size_t readable, FieldEncoding encoding, char16_t *out)
{
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const std::size_t cells = (bytes.size() + Width - 1) / Width;
    const std::size_t blockCells = readable / Width;
    const BlockDecoder<Shifted> decoder(encoding);
    char16_t *const start = out;
    std::size_t k = 0;
    // Decodes the block at k and moves past its first cells up to the first it leaves, at most
    // limit; returns how many it moved.
    const auto decodeBlock = [&](std::size_t limit) {
        const UnitBlock block = LoadCells<Width>(in + k * Width);
        StoreUnits(decoder.Units(block), out);
        const std::size_t plain = std::min(FirstMarked(decoder.EndOrCode(block)), limit);
        out += plain;
        k += plain;
        return plain;
    };
    const std::size_t wholeBlocks = std::min(cells, blockCells);
    // Blocks a whole block's step apart, while no block holds the end of the text or a control
    // code: each formatting code's tag goes in at its place and after it the block's units from
    // the next cell on, decoded again from the cells (up to a block past the block), so that no
    // block waits for the codes of the one before. Units stored past a block's own are those of
    // cells after it, which the next block's overwrite.
    const auto putCode = [&](std::uint32_t &codes) {
        const std::size_t p = FirstMarkedOf(codes);
        std::memcpy(out + p, decoder.TagUnits(LoadCell<Width>(in, k + p)), 4 * sizeof(char16_t));
        StoreUnits(decoder.Units(LoadCells<Width>(in + (k + p + 1) * Width)), out + p + 4);
        out += 3;
        // Both bits of its unit.
        codes &= codes - 1;
        codes &= codes - 1;
    };
    while (k + kBlockUnits <= wholeBlocks && k + 2 * kBlockUnits <= blockCells) {
        const UnitBlock block = LoadCells<Width>(in + k * Width);
        StoreUnits(decoder.Units(block), out);
        if (std::uint32_t codes = MarkBits(decoder.EndOrCode(block)); codes != 0) {
            if (MarkBits(decoder.EndOrControl(block)) != 0)
                break;
            while (codes != 0)
                putCode(codes);
        }
        out += kBlockUnits;
        k += kBlockUnits;
    }
    while (k < cells) {
        std::size_t plain = kBlockUnits;
        while (plain == kBlockUnits && k + kBlockUnits <= wholeBlocks) {
            plain = decodeBlock(kBlockUnits);
            // Most cells that stop a block are formatting codes: their tags go in at once.
            if (plain == kBlockUnits)
                continue;
            if (const char16_t *tag = decoder.TagOf(LoadCell<Width>(in, k))) {
                out = std::copy_n(tag, 4, out);
                ++k;
                plain = kBlockUnits;
            }
        }
        if (plain == kBlockUnits && k < cells && k + kBlockUnits <= blockCells) {
            // The field's last cells, in a block that runs on into the next field.
            decodeBlock(cells - k);
        }
        if (k == cells)
            break;
        const char16_t cell = CellAt<Width>(bytes, k);
        if (cell == 0)
            break;
        if (const char16_t *tag = decoder.TagOf(cell))
            out = std::copy_n(tag, 4, out);
        else
            *out++ = UnitOf(cell, Shifted);
        ++k;
    }
    return static_cast<std::size_t>(out - start);
}

// DecodeCellsOf for the field's encoding.
inline std::size_t DecodeCellsInto(
    std::string_view bytes, std::size_t readable, FieldEncoding encoding, char16_t *out)
{
    const bool shifted = !encoding.Unshifted;
    if (encoding.OldFormat)
        return shifted ? DecodeCellsOf<1, true>(bytes, readable, encoding, out)
                       : DecodeCellsOf<1, false>(bytes, readable, encoding, out);
    return shifted ? DecodeCellsOf<2, true>(bytes, readable, encoding, out)
                   : DecodeCellsOf<2, false>(bytes, readable, encoding, out);
}

} // namespace QUORVANE_UNIT_BLOCKS_SET
} // namespace quorvane
