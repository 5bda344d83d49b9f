// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// SSE2 is the baseline of x86-64 that GCC, Clang and MSVC share; QUORVANE_PORTABLE_CELL_BLOCKS
// forces the plain form, so that the build for other processors is tested on this one too.
#if !defined(QUORVANE_PORTABLE_CELL_BLOCKS)                                                        \
    && (defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2))
#define QUORVANE_CELL_BLOCKS_SSE2 1
#include <emmintrin.h>
#endif

namespace quorvane {

// Sixteen cells at a time for the hot loops of the reader and the writer, which go over every byte
// of files of up to several megabytes. Blocks behave as unsigned bytes under + - & | ~ and the
// comparisons, which give 0xFF where they hold and 0 elsewhere; a scalar operand stands for sixteen
// equal codes. The loops fall back to one cell at a time wherever a block holds a cell that needs
// more than arithmetic.
inline constexpr std::size_t kBlockCells = 16;

// Plain C++ for any processor; the compiler vectorises the loops where it can.
namespace portable_cells {

struct CellBlock
{
    CellBlock() = default;
    CellBlock(unsigned char code) { cells.fill(code); } // NOLINT: a scalar operand, as in SIMD code

    unsigned char operator[](std::size_t k) const { return cells[k]; }

    std::array<unsigned char, kBlockCells> cells {};
};

template <typename Operation> CellBlock EachCell(CellBlock a, CellBlock b, Operation operation)
{
    CellBlock result;
    for (std::size_t k = 0; k < kBlockCells; ++k)
        result.cells[k] = static_cast<unsigned char>(operation(a.cells[k], b.cells[k]));
    return result;
}

template <typename Comparison> CellBlock MarkEachCell(CellBlock a, CellBlock b, Comparison holds)
{
    return EachCell(a, b, [holds](unsigned x, unsigned y) { return holds(x, y) ? 0xFF : 0; });
}

inline CellBlock operator+(CellBlock a, CellBlock b)
{
    return EachCell(a, b, [](unsigned x, unsigned y) { return x + y; });
}
inline CellBlock operator-(CellBlock a, CellBlock b)
{
    return EachCell(a, b, [](unsigned x, unsigned y) { return x - y; });
}
inline CellBlock operator&(CellBlock a, CellBlock b)
{
    return EachCell(a, b, [](unsigned x, unsigned y) { return x & y; });
}
inline CellBlock operator|(CellBlock a, CellBlock b)
{
    return EachCell(a, b, [](unsigned x, unsigned y) { return x | y; });
}
inline CellBlock operator~(CellBlock a)
{
    return EachCell(a, a, [](unsigned x, unsigned) { return ~x; });
}
inline CellBlock operator==(CellBlock a, CellBlock b)
{
    return MarkEachCell(a, b, [](unsigned x, unsigned y) { return x == y; });
}
inline CellBlock operator<(CellBlock a, CellBlock b)
{
    return MarkEachCell(a, b, [](unsigned x, unsigned y) { return x < y; });
}
inline CellBlock operator<=(CellBlock a, CellBlock b)
{
    return MarkEachCell(a, b, [](unsigned x, unsigned y) { return x <= y; });
}
inline CellBlock operator>(CellBlock a, CellBlock b)
{
    return MarkEachCell(a, b, [](unsigned x, unsigned y) { return x > y; });
}

// The codes of sixteen cells of Width bytes each (the low bytes of little-endian two-byte cells).
template <std::size_t Width> CellBlock LoadCells(const unsigned char *bytes)
{
    CellBlock codes;
    for (std::size_t k = 0; k < kBlockCells; ++k)
        codes.cells[k] = bytes[Width * k];
    return codes;
}

// Stores sixteen codes as cells of Width bytes each, the high bytes of two-byte cells 0.
template <std::size_t Width> void StoreCells(CellBlock codes, char *out)
{
    for (std::size_t k = 0; k < kBlockCells; ++k) {
        out[Width * k] = static_cast<char>(codes.cells[k]);
        if constexpr (Width == 2)
            out[Width * k + 1] = 0;
    }
}

// The two halves of a mask as plain integers, which 64-bit processors test at once.
inline std::array<std::uint64_t, 2> Halves(CellBlock mask)
{
    std::array<std::uint64_t, 2> halves {};
    std::memcpy(halves.data(), mask.cells.data(), sizeof halves);
    return halves;
}

// The position of the first marked cell of a mask, kBlockCells when none is marked.
inline std::size_t FirstMarked(CellBlock mask)
{
    const std::array<std::uint64_t, 2> halves = Halves(mask);
    for (std::size_t half = 0; half < 2; ++half) {
        if (halves[half] == 0)
            continue;
        const int bits = std::endian::native == std::endian::little
            ? std::countr_zero(halves[half])
            : std::countl_zero(halves[half]);
        return half * 8 + static_cast<std::size_t>(bits) / 8;
    }
    return kBlockCells;
}

inline bool AnyMarked(CellBlock mask)
{
    const std::array<std::uint64_t, 2> halves = Halves(mask);
    return (halves[0] | halves[1]) != 0;
}

// The number of marked cells: a multiplication sums the low bits of each half's eight bytes into
// its top byte.
inline std::size_t MarkedCount(CellBlock mask)
{
    constexpr std::uint64_t kLowBits = 0x0101010101010101;
    std::size_t count = 0;
    for (const std::uint64_t half : Halves(mask))
        count += static_cast<std::size_t>(((half & kLowBits) * kLowBits) >> 56);
    return count;
}

} // namespace portable_cells

#if defined(QUORVANE_CELL_BLOCKS_SSE2)

namespace sse2_cells {

struct CellBlock
{
    CellBlock() = default;
    CellBlock(unsigned char code) // NOLINT: a scalar operand, as in SIMD code
        : bytes(_mm_set1_epi8(static_cast<char>(code)))
    {
    }
    explicit CellBlock(__m128i value)
        : bytes(value)
    {
    }

    // One cell's code, for the loops that go on one cell at a time.
    unsigned char operator[](std::size_t k) const
    {
        std::array<unsigned char, kBlockCells> cells {};
        std::memcpy(cells.data(), &bytes, sizeof cells);
        return cells[k];
    }

    __m128i bytes = _mm_setzero_si128();
};

inline CellBlock operator+(CellBlock a, CellBlock b)
{
    return CellBlock(_mm_add_epi8(a.bytes, b.bytes));
}
inline CellBlock operator-(CellBlock a, CellBlock b)
{
    return CellBlock(_mm_sub_epi8(a.bytes, b.bytes));
}
inline CellBlock operator&(CellBlock a, CellBlock b)
{
    return CellBlock(_mm_and_si128(a.bytes, b.bytes));
}
inline CellBlock operator|(CellBlock a, CellBlock b)
{
    return CellBlock(_mm_or_si128(a.bytes, b.bytes));
}
inline CellBlock operator~(CellBlock a)
{
    return CellBlock(_mm_xor_si128(a.bytes, _mm_set1_epi8(-1)));
}
inline CellBlock operator==(CellBlock a, CellBlock b)
{
    return CellBlock(_mm_cmpeq_epi8(a.bytes, b.bytes));
}
// SSE2 compares signed bytes: with their top bits flipped, unsigned codes keep their order.
inline __m128i AsSigned(CellBlock a) { return _mm_xor_si128(a.bytes, _mm_set1_epi8(-128)); }
inline CellBlock operator<(CellBlock a, CellBlock b)
{
    return CellBlock(_mm_cmplt_epi8(AsSigned(a), AsSigned(b)));
}
inline CellBlock operator>(CellBlock a, CellBlock b)
{
    return CellBlock(_mm_cmpgt_epi8(AsSigned(a), AsSigned(b)));
}
inline CellBlock operator<=(CellBlock a, CellBlock b)
{
    return CellBlock(_mm_cmpeq_epi8(_mm_min_epu8(a.bytes, b.bytes), a.bytes));
}

inline __m128i LoadBytes(const unsigned char *bytes)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes));
}

inline void StoreBytes(__m128i bytes, char *out)
{
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), bytes);
}

template <std::size_t Width> CellBlock LoadCells(const unsigned char *bytes)
{
    if constexpr (Width == 1) {
        return CellBlock(LoadBytes(bytes));
    } else {
        const __m128i lowBytes = _mm_set1_epi16(0x00FF);
        return CellBlock(_mm_packus_epi16(_mm_and_si128(LoadBytes(bytes), lowBytes),
            _mm_and_si128(LoadBytes(bytes + 16), lowBytes)));
    }
}

template <std::size_t Width> void StoreCells(CellBlock codes, char *out)
{
    if constexpr (Width == 1) {
        StoreBytes(codes.bytes, out);
    } else {
        StoreBytes(_mm_unpacklo_epi8(codes.bytes, _mm_setzero_si128()), out);
        StoreBytes(_mm_unpackhi_epi8(codes.bytes, _mm_setzero_si128()), out + 16);
    }
}

// One bit per cell of a mask, the first cell's lowest.
inline unsigned MarkBits(CellBlock mask)
{
    return static_cast<unsigned>(_mm_movemask_epi8(mask.bytes));
}

inline std::size_t FirstMarked(CellBlock mask)
{
    const unsigned bits = MarkBits(mask);
    return bits == 0 ? kBlockCells : static_cast<std::size_t>(std::countr_zero(bits));
}

inline bool AnyMarked(CellBlock mask) { return MarkBits(mask) != 0; }

// The baseline of x86-64 has no popcount instruction; the sum of absolute differences adds up each
// half's marks, one per marked cell.
inline std::size_t MarkedCount(CellBlock mask)
{
    const __m128i sums
        = _mm_sad_epu8(_mm_and_si128(mask.bytes, _mm_set1_epi8(1)), _mm_setzero_si128());
    return static_cast<std::size_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
}

} // namespace sse2_cells

namespace cell_blocks = sse2_cells;
#else
namespace cell_blocks = portable_cells;
#endif

using cell_blocks::AnyMarked;
using cell_blocks::CellBlock;
using cell_blocks::FirstMarked;
using cell_blocks::LoadCells;
using cell_blocks::MarkedCount;
using cell_blocks::StoreCells;

// A block of sixteen equal codes.
inline CellBlock Splat(unsigned char code) { return { code }; }

// A comparison's result as a block: comparisons already give 0xFF where they hold.
inline CellBlock Mask(CellBlock comparison) { return comparison; }

} // namespace quorvane
