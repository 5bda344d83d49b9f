// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The writer's loops over a text's units, a block at a time: included by the writer's encoding,
// and by the file built for AVX2, each in the namespace of its blocks.
#include "document/encoding.h"
#include "document/tags.h"
#include "document/unit_blocks.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace quorvane {

// Keeps the byte position of a line break's cell for the question about it. Out of line, in the
// writer's encoding, so that the tag path of EncodedCellAt is inlined into the encoder's loop.
void NoteLineBreak(std::size_t position, LineBreakCells &lineBreaks);

inline namespace QUORVANE_UNIT_BLOCKS_SET {

// The unit a shifted field keeps as its cell besides the line-feed code: the bold code, whose
// shifted neighbour 180 is the center code; in the Polish set 180 is the letter ł, the shifted
// cell of 179.
inline char16_t KeptBoldUnit(FieldEncoding encoding)
{
    return encoding.CenterCell == kCenterCode ? kBoldCode : kLineFeedCode;
}

// The block arithmetic of one encoding, its constants made once per text.
template <std::size_t Width, bool Shifted> class BlockCoder
{
public:
    explicit BlockCoder(FieldEncoding encoding)
        : m_lineFeed(Splat(kLineFeedCode))
        , m_keptCount(Splat(KeptBoldUnit(encoding) - kLineFeedCode + 1))
        , m_space(Splat(u' '))
        , m_tagStart(Splat(u'<'))
        , m_lineBreak(Splat(u'\n'))
        , m_lineBreakSpan(Splat(u'\r' - u'\n' + 1))
        , m_lastPlain(Splat(Width == 1 ? (Shifted ? 254 : 255) : 0xFFFE))
        , m_noCell(Splat(0xFFFF))
    {
    }

    // The cells of a block of units; units that need care are left to the caller.
    [[gnu::always_inline]] UnitBlock Cells(UnitBlock units) const
    {
        if constexpr (!Shifted)
            return units;
        const UnitBlock kept = InRange(units, m_lineFeed, m_keptCount);
        // The masks are all ones, -1, where a unit gains 1.
        return units - AndNot(Above(units, m_space), kept);
    }

    // Marks the units that may start a tag, are line breaks to ask about, or have no cell. The
    // two controls between the line feed and the carriage return are marked with them, which
    // costs nothing: the unit-at-a-time path gives them the same cells.
    [[gnu::always_inline]] UnitBlock NeedCare(UnitBlock units) const
    {
        return TagStarts(units) | LineBreakOrNoCell(units);
    }

    [[gnu::always_inline]] UnitBlock TagStarts(UnitBlock units) const
    {
        return Equal(units, m_tagStart);
    }

    [[gnu::always_inline]] UnitBlock LineBreakOrNoCell(UnitBlock units) const
    {
        const UnitBlock lineBreaks = InRange(units, m_lineBreak, m_lineBreakSpan);
        if constexpr (Width == 1)
            return lineBreaks | Above(units, m_lastPlain);
        else if constexpr (Shifted)
            return lineBreaks | Equal(units, m_noCell);
        else
            return lineBreaks;
    }

private:
    UnitBlock m_lineFeed;
    UnitBlock m_keptCount;
    UnitBlock m_space;
    UnitBlock m_tagStart;
    UnitBlock m_lineBreak;
    UnitBlock m_lineBreakSpan;
    UnitBlock m_lastPlain;
    UnitBlock m_noCell;
};

// The cell of the unit at position i, which takes the units of a tag when one starts there (i then
// moves to its last unit). A line break stays as it is and is noted at the byte position of its
// cell.
[[gnu::always_inline]] inline unsigned EncodedCellAt(std::u16string_view text, std::size_t &i,
    FieldEncoding encoding, std::size_t position, LineBreakCells &lineBreaks)
{
    const char16_t unit = text[i];
    if (unit == u'\n' || unit == u'\r') {
        NoteLineBreak(position, lineBreaks);
        return unit;
    }
    if (unit == u'<') {
        const char16_t tag = TagCodeAt(text, i);
        if (tag != 0) {
            i += 3;
            return tag == kCenterCode ? encoding.CenterCell : tag;
        }
    }
    const unsigned cell = PlainCell(unit, encoding);
    return cell > MaxCell(encoding) ? ' ' : cell;
}

template <std::size_t Width> void StoreCell(unsigned cell, char *out)
{
    out[0] = static_cast<char>(cell & 0xFF);
    if constexpr (Width == 2)
        out[1] = static_cast<char>(cell >> 8);
}

// Units enough to fill a block of cells whatever they are, since a cell takes four units at most.
constexpr std::size_t kFarFromEnd = 4 * kBlockUnits;

// Stores the first count cells of a block. Only those are final: after a tag the cells move up.
// Far from the end of the text, all eight are stored, which is quicker than cutting the block: the
// cells that follow overwrite the stale ones, and there are enough of them not to pass the text's
// last cell.
template <std::size_t Width>
void StoreFirstCells(UnitBlock cells, std::size_t count, bool farFromEnd, char *out)
{
    auto *bytes = reinterpret_cast<unsigned char *>(out);
    if (farFromEnd) {
        StoreCells<Width>(cells, bytes);
        return;
    }
    char16_t units[kBlockUnits];
    StoreUnits(cells, units);
    for (std::size_t k = 0; k < count; ++k)
        StoreCell<Width>(units[k], out + k * Width);
}

// Four cells in one word.
template <std::size_t Width>
using CellWord = std::conditional_t<Width == 1, std::uint32_t, std::uint64_t>;

// Puts back the first count of the four cells at out that were word before.
template <std::size_t Width>
void PutBackFirstCells(CellWord<Width> word, std::size_t count, char *out)
{
    CellWord<Width> cells;
    std::memcpy(&cells, out, sizeof cells);
    const auto all = static_cast<CellWord<Width>>(~CellWord<Width> {});
    const std::size_t bits = 8 * Width * count;
    const CellWord<Width> first
        = std::endian::native == std::endian::little ? ~(all << bits) : ~(all >> bits);
    cells = (word & first) | (cells & ~first);
    std::memcpy(out, &cells, sizeof cells);
}

template <std::size_t Width, bool Shifted>
std::size_t EncodeCellsOf(std::u16string_view text, FieldEncoding encoding, char *bytes,
    std::size_t offset, LineBreakCells &lineBreaks)
{
    char *const cells = bytes + offset;
    char *cell = cells;
    const BlockCoder<Width, Shifted> coder(encoding);
    std::size_t i = 0;
    // Blocks a whole block apart while no block holds a line break or a unit without a cell: each
    // tag's cell goes in at its place and after it the cells of the block's units from the tag's
    // end on, encoded again from the units (up to a block past the block), so that no block
    // waits for the tags of the one before. A tag that runs on into the next block leaves skip of
    // its units there, whose cells that block stores over the last cells before it: those are
    // put back. Cells stored past a block's own are those of the units after it, at most a block
    // and a tag's, kPast: while the block, a tag that runs on past it and four units a cell for
    // those are left, the cells that follow overwrite them.
    constexpr std::size_t kPast = kBlockUnits + 3;
    std::size_t skip = 0;
    while (text.size() - i >= 5 * kPast) {
        const UnitBlock block = LoadUnits(text.data() + i);
        if (MarkBits(coder.LineBreakOrNoCell(block)) != 0)
            break;
        CellWord<Width> lastCells = 0;
        if (skip != 0)
            std::memcpy(&lastCells, cell, sizeof lastCells);
        StoreCells<Width>(coder.Cells(block), reinterpret_cast<unsigned char *>(cell));
        if (skip != 0)
            PutBackFirstCells<Width>(lastCells, skip, cell);
        std::size_t end = kBlockUnits;
        for (std::uint32_t starts = MarkBits(coder.TagStarts(block)); starts != 0;) {
            const std::size_t p = FirstMarkedOf(starts);
            // Both bits of its unit.
            starts &= starts - 1;
            starts &= starts - 1;
            const char16_t tag = TagCodeAt(text, i + p);
            if (tag == 0)
                continue;
            StoreCell<Width>(tag == kCenterCode ? encoding.CenterCell : tag, cell + p * Width);
            StoreCells<Width>(coder.Cells(LoadUnits(text.data() + i + p + 4)),
                reinterpret_cast<unsigned char *>(cell + (p + 1) * Width));
            // The cells of the units after the tag move up to follow its cell.
            cell -= 3 * Width;
            end = p + 4;
        }
        skip = end > kBlockUnits ? end - kBlockUnits : 0;
        cell += kBlockUnits * Width;
        i += kBlockUnits;
    }
    i += skip;
    cell += skip * Width;
    while (i < text.size()) {
        std::size_t easy = kBlockUnits;
        while (easy == kBlockUnits && text.size() - i >= kBlockUnits) {
            const UnitBlock block = LoadUnits(text.data() + i);
            const UnitBlock codes = coder.Cells(block);
            easy = FirstMarked(coder.NeedCare(block));
            if (easy == kBlockUnits) {
                StoreCells<Width>(codes, reinterpret_cast<unsigned char *>(cell));
                cell += kBlockUnits * Width;
                i += kBlockUnits;
                continue;
            }
            StoreFirstCells<Width>(codes, easy, text.size() - i >= kFarFromEnd, cell);
            cell += easy * Width;
            i += easy;
            // Most units that stop a block start a tag: its cell goes in at once.
            if (const char16_t tag = TagCodeAt(text, i)) {
                StoreCell<Width>(tag == kCenterCode ? encoding.CenterCell : tag, cell);
                cell += Width;
                i += 4;
                easy = kBlockUnits;
            }
        }
        if (easy == kBlockUnits && i < text.size()) {
            // The text's last units, in a block filled up with zeros, which need no care.
            const std::size_t left = text.size() - i;
            char16_t last[kBlockUnits] = {};
            std::copy_n(text.data() + i, left, last);
            const UnitBlock block = LoadUnits(last);
            easy = std::min(FirstMarked(coder.NeedCare(block)), left);
            StoreFirstCells<Width>(coder.Cells(block), easy, false, cell);
            cell += easy * Width;
            i += easy;
        }
        if (i == text.size())
            break;
        const auto position = static_cast<std::size_t>(cell - bytes);
        StoreCell<Width>(EncodedCellAt(text, i, encoding, position, lineBreaks), cell);
        cell += Width;
        ++i;
    }
    return static_cast<std::size_t>(cell - cells) / Width;
}

// EncodeCellsOf for the field's encoding.
inline std::size_t EncodeCellsInto(std::u16string_view text, FieldEncoding encoding, char *bytes,
    std::size_t offset, LineBreakCells &lineBreaks)
{
    if (encoding.OldFormat)
        return encoding.Unshifted
            ? EncodeCellsOf<1, false>(text, encoding, bytes, offset, lineBreaks)
            : EncodeCellsOf<1, true>(text, encoding, bytes, offset, lineBreaks);
    return encoding.Unshifted ? EncodeCellsOf<2, false>(text, encoding, bytes, offset, lineBreaks)
                              : EncodeCellsOf<2, true>(text, encoding, bytes, offset, lineBreaks);
}

} // namespace QUORVANE_UNIT_BLOCKS_SET
} // namespace quorvane
