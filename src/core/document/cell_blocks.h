#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvane {

// Sixteen cells at a time for the hot loops of the reader and the writer, which go over every byte
// of files of up to several megabytes. GCC and Clang vector types let the compiler use SSE2, NEON
// or plain code, whichever the target has; the loops fall back to one cell at a time wherever a
// block holds a cell that needs more than arithmetic.

using CellBlock = unsigned char __attribute__((vector_size(16)));
inline constexpr std::size_t kBlockCells = 16;

// A block of sixteen equal codes.
inline CellBlock Splat(unsigned char code) { return CellBlock {} + code; }

// A comparison's result as a block: 0xFF where it holds, 0 elsewhere.
template <typename Comparison> CellBlock Mask(Comparison comparison)
{
    return __builtin_convertvector(comparison, CellBlock);
}

// Sixteen two-byte cells, the way a little-endian machine holds them.
using CellPairBlock = std::uint16_t __attribute__((vector_size(32)));

// The codes of sixteen cells of Width bytes each (the low bytes of two-byte cells).
template <std::size_t Width> CellBlock LoadCells(const unsigned char *bytes)
{
    CellBlock codes;
    if constexpr (Width == 1) {
        std::memcpy(&codes, bytes, sizeof codes);
    } else if constexpr (std::endian::native == std::endian::little) {
        CellPairBlock cells;
        std::memcpy(&cells, bytes, sizeof cells);
        codes = __builtin_convertvector(cells, CellBlock);
    } else {
        for (std::size_t k = 0; k < kBlockCells; ++k)
            codes[k] = bytes[2 * k];
    }
    return codes;
}

// Stores sixteen codes as cells of Width bytes each, the high bytes of two-byte cells 0.
template <std::size_t Width> void StoreCells(CellBlock codes, char *out)
{
    if constexpr (Width == 1) {
        std::memcpy(out, &codes, sizeof codes);
    } else if constexpr (std::endian::native == std::endian::little) {
        const CellPairBlock cells = __builtin_convertvector(codes, CellPairBlock);
        std::memcpy(out, &cells, sizeof cells);
    } else {
        for (std::size_t k = 0; k < kBlockCells; ++k) {
            out[2 * k] = static_cast<char>(codes[k]);
            out[2 * k + 1] = 0;
        }
    }
}

// The position of the first marked cell of a mask, kBlockCells when none is marked, found in the
// two halves of the mask as plain integers: for targets without SSE2, and for the tests of the
// SSE2 form.
inline std::size_t FirstMarkedOfHalves(CellBlock mask)
{
    std::uint64_t halves[2];
    std::memcpy(halves, &mask, sizeof halves);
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

// Whether any cell of a mask is marked, the same way.
inline bool AnyMarkedOfHalves(CellBlock mask)
{
    std::uint64_t halves[2];
    std::memcpy(halves, &mask, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

#if defined(__SSE2__)

// One bit per cell of a mask, the first cell's lowest: a single instruction on SSE2, which the
// compiler does not find for the halves.
inline unsigned MarkBits(CellBlock mask)
{
    return static_cast<unsigned>(_mm_movemask_epi8(std::bit_cast<__m128i>(mask)));
}

inline std::size_t FirstMarked(CellBlock mask)
{
    const unsigned bits = MarkBits(mask);
    return bits == 0 ? kBlockCells : static_cast<std::size_t>(std::countr_zero(bits));
}

inline bool AnyMarked(CellBlock mask) { return MarkBits(mask) != 0; }

#else

inline std::size_t FirstMarked(CellBlock mask) { return FirstMarkedOfHalves(mask); }

inline bool AnyMarked(CellBlock mask) { return AnyMarkedOfHalves(mask); }

#endif

// The number of marked cells of a mask. The baseline of x86-64 has no popcount instruction, so a
// multiplication sums the low bits of each half's eight bytes into its top byte.
inline std::size_t MarkedCount(CellBlock mask)
{
    constexpr std::uint64_t kLowBits = 0x0101010101010101;
    std::uint64_t halves[2];
    std::memcpy(halves, &mask, sizeof halves);
    return static_cast<std::size_t>(
        (((halves[0] & kLowBits) * kLowBits) >> 56) + (((halves[1] & kLowBits) * kLowBits) >> 56));
}

} // namespace quorvane
