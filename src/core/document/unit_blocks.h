// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

// QUORVANE_PORTABLE_BLOCKS chooses the plain code where SSE2 is there too, to test it. A file
// built for AVX2 (avx2_blocks.cpp) takes blocks of sixteen units.
#if !defined(QUORVANE_PORTABLE_BLOCKS) && defined(__AVX2__)
#include <immintrin.h>
#define QUORVANE_UNIT_BLOCKS_AVX2 1
#define QUORVANE_UNIT_BLOCKS_SET avx2
#elif !defined(QUORVANE_PORTABLE_BLOCKS)                                                           \
    && (defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2))
#include <emmintrin.h>
#define QUORVANE_UNIT_BLOCKS_SSE2 1
#define QUORVANE_UNIT_BLOCKS_SET sse2
#else
#define QUORVANE_UNIT_BLOCKS_SET portable
#endif

namespace quorvane {

// The most units a block of any instruction set holds, for the room the callers leave.
inline constexpr std::size_t kWidestBlockUnits = 16;

// The blocks and the loops over them live in a namespace of their instruction set: the files built
// for AVX2 and the others each have their own, and no function of one stands in for another's.
inline namespace QUORVANE_UNIT_BLOCKS_SET {

// Eight 16-bit units at a time (sixteen with AVX2) for the hot loops of the reader and the writer,
// which go over every cell of files of up to several megabytes: SSE2 wherever the target has it
// (every x86-64 compiler, MSVC included), plain code elsewhere. The loops fall back to one unit at
// a time wherever a block holds a unit that needs more than arithmetic. Masks hold 0xFFFF where a
// comparison holds; the loops make the blocks of their constants once, outside the loop.

#if defined(QUORVANE_UNIT_BLOCKS_AVX2)

inline constexpr std::size_t kBlockUnits = 16;

struct UnitBlock
{
    __m256i V;
};

inline UnitBlock Splat(std::uint16_t unit)
{
    return { _mm256_set1_epi16(static_cast<short>(unit)) };
}
inline UnitBlock operator|(UnitBlock a, UnitBlock b) { return { _mm256_or_si256(a.V, b.V) }; }
inline UnitBlock operator&(UnitBlock a, UnitBlock b) { return { _mm256_and_si256(a.V, b.V) }; }
inline UnitBlock AndNot(UnitBlock a, UnitBlock mask)
{
    return { _mm256_andnot_si256(mask.V, a.V) };
}
inline UnitBlock operator+(UnitBlock a, UnitBlock b) { return { _mm256_add_epi16(a.V, b.V) }; }
inline UnitBlock operator-(UnitBlock a, UnitBlock b) { return { _mm256_sub_epi16(a.V, b.V) }; }
inline UnitBlock Equal(UnitBlock a, UnitBlock b) { return { _mm256_cmpeq_epi16(a.V, b.V) }; }
inline __m256i Signed(__m256i units) { return _mm256_xor_si256(units, _mm256_set1_epi16(-0x8000)); }

inline UnitBlock Above(UnitBlock a, UnitBlock limits)
{
    return { _mm256_cmpgt_epi16(Signed(a.V), Signed(limits.V)) };
}

inline UnitBlock InRange(UnitBlock a, UnitBlock first, UnitBlock count)
{
    return { _mm256_cmpgt_epi16(Signed(count.V), _mm256_sub_epi16(a.V, Signed(first.V))) };
}

inline UnitBlock AtMost(UnitBlock a, UnitBlock limits)
{
    return { _mm256_cmpeq_epi16(_mm256_subs_epu16(a.V, limits.V), _mm256_setzero_si256()) };
}

inline std::uint32_t MarkBits(UnitBlock mask)
{
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(mask.V));
}

inline UnitBlock LoadUnits(const char16_t *units)
{
    return { _mm256_loadu_si256(reinterpret_cast<const __m256i *>(units)) };
}
inline void StoreUnits(UnitBlock block, char16_t *out)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out), block.V);
}

template <std::size_t Width> UnitBlock LoadCells(const unsigned char *bytes)
{
    if constexpr (Width == 1)
        return { _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes))) };
    else
        return { _mm256_loadu_si256(reinterpret_cast<const __m256i *>(bytes)) };
}

template <std::size_t Width> void StoreCells(UnitBlock cells, unsigned char *out)
{
    if constexpr (Width == 1)
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out),
            _mm_packus_epi16(
                _mm256_castsi256_si128(cells.V), _mm256_extracti128_si256(cells.V, 1)));
    else
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out), cells.V);
}

#elif defined(QUORVANE_UNIT_BLOCKS_SSE2)

inline constexpr std::size_t kBlockUnits = 8;

struct UnitBlock
{
    __m128i V;
};

inline UnitBlock Splat(std::uint16_t unit) { return { _mm_set1_epi16(static_cast<short>(unit)) }; }
inline UnitBlock operator|(UnitBlock a, UnitBlock b) { return { _mm_or_si128(a.V, b.V) }; }
inline UnitBlock operator&(UnitBlock a, UnitBlock b) { return { _mm_and_si128(a.V, b.V) }; }
// a where mask is clear.
inline UnitBlock AndNot(UnitBlock a, UnitBlock mask) { return { _mm_andnot_si128(mask.V, a.V) }; }
inline UnitBlock operator+(UnitBlock a, UnitBlock b) { return { _mm_add_epi16(a.V, b.V) }; }
inline UnitBlock operator-(UnitBlock a, UnitBlock b) { return { _mm_sub_epi16(a.V, b.V) }; }
inline UnitBlock Equal(UnitBlock a, UnitBlock b) { return { _mm_cmpeq_epi16(a.V, b.V) }; }
// Unsigned comparisons as signed ones of units moved down by 0x8000; with constant limits, the
// loops move their limits once, outside the loop.
inline __m128i Signed(__m128i units) { return _mm_xor_si128(units, _mm_set1_epi16(-0x8000)); }

inline UnitBlock Above(UnitBlock a, UnitBlock limits)
{
    return { _mm_cmpgt_epi16(Signed(a.V), Signed(limits.V)) };
}

// Units from first on, count of them: taking first from the units moves the range to 0, and
// then to the lowest signed units.
inline UnitBlock InRange(UnitBlock a, UnitBlock first, UnitBlock count)
{
    return { _mm_cmplt_epi16(_mm_sub_epi16(a.V, Signed(first.V)), Signed(count.V)) };
}

// Unsigned: a unit at most its limit leaves nothing when the limit is taken off with saturation.
inline UnitBlock AtMost(UnitBlock a, UnitBlock limits)
{
    return { _mm_cmpeq_epi16(_mm_subs_epu16(a.V, limits.V), _mm_setzero_si128()) };
}

// Two bits for each unit, the first unit's lowest, set where the unit is marked.
inline std::uint32_t MarkBits(UnitBlock mask)
{
    return static_cast<std::uint32_t>(_mm_movemask_epi8(mask.V));
}

inline UnitBlock LoadUnits(const char16_t *units)
{
    return { _mm_loadu_si128(reinterpret_cast<const __m128i *>(units)) };
}
inline void StoreUnits(UnitBlock block, char16_t *out)
{
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), block.V);
}

// Eight cells of Width bytes, two-byte cells low byte first, as units.
template <std::size_t Width> UnitBlock LoadCells(const unsigned char *bytes)
{
    if constexpr (Width == 1)
        return { _mm_unpacklo_epi8(
            _mm_loadl_epi64(reinterpret_cast<const __m128i *>(bytes)), _mm_setzero_si128()) };
    else
        return { _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes)) };
}

// Stores eight cells of Width bytes; with one-byte cells every unit must be below 256.
template <std::size_t Width> void StoreCells(UnitBlock cells, unsigned char *out)
{
    if constexpr (Width == 1)
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(cells.V, cells.V));
    else
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out), cells.V);
}

#else

inline constexpr std::size_t kBlockUnits = 8;

struct UnitBlock
{
    std::uint16_t V[kBlockUnits];
};

template <typename Operation> UnitBlock EachUnit(Operation operation)
{
    UnitBlock block;
    for (std::size_t k = 0; k < kBlockUnits; ++k)
        block.V[k] = static_cast<std::uint16_t>(operation(k));
    return block;
}

inline UnitBlock Splat(std::uint16_t unit)
{
    return EachUnit([unit](std::size_t) { return unit; });
}
inline UnitBlock operator|(UnitBlock a, UnitBlock b)
{
    return EachUnit([&](std::size_t k) { return a.V[k] | b.V[k]; });
}
inline UnitBlock operator&(UnitBlock a, UnitBlock b)
{
    return EachUnit([&](std::size_t k) { return a.V[k] & b.V[k]; });
}
inline UnitBlock AndNot(UnitBlock a, UnitBlock mask)
{
    return EachUnit([&](std::size_t k) { return a.V[k] & ~mask.V[k]; });
}
inline UnitBlock operator+(UnitBlock a, UnitBlock b)
{
    return EachUnit([&](std::size_t k) { return a.V[k] + b.V[k]; });
}
inline UnitBlock operator-(UnitBlock a, UnitBlock b)
{
    return EachUnit([&](std::size_t k) { return a.V[k] - b.V[k]; });
}
inline UnitBlock Equal(UnitBlock a, UnitBlock b)
{
    return EachUnit([&](std::size_t k) { return a.V[k] == b.V[k] ? 0xFFFF : 0; });
}
inline UnitBlock Above(UnitBlock a, UnitBlock limits)
{
    return EachUnit([&](std::size_t k) { return a.V[k] > limits.V[k] ? 0xFFFF : 0; });
}

inline UnitBlock InRange(UnitBlock a, UnitBlock first, UnitBlock count)
{
    return EachUnit([&](std::size_t k) {
        return static_cast<std::uint16_t>(a.V[k] - first.V[k]) < count.V[k] ? 0xFFFF : 0;
    });
}

inline UnitBlock AtMost(UnitBlock a, UnitBlock limits)
{
    return EachUnit([&](std::size_t k) { return a.V[k] <= limits.V[k] ? 0xFFFF : 0; });
}

inline std::uint32_t MarkBits(UnitBlock mask)
{
    std::uint32_t bits = 0;
    for (std::size_t k = 0; k < kBlockUnits; ++k)
        bits |= (mask.V[k] != 0 ? 3U : 0U) << (2 * k);
    return bits;
}

inline UnitBlock LoadUnits(const char16_t *units)
{
    return EachUnit([units](std::size_t k) { return units[k]; });
}
inline void StoreUnits(UnitBlock block, char16_t *out)
{
    for (std::size_t k = 0; k < kBlockUnits; ++k)
        out[k] = block.V[k];
}

template <std::size_t Width> UnitBlock LoadCells(const unsigned char *bytes)
{
    return EachUnit([bytes](std::size_t k) {
        return Width == 1 ? bytes[k] : bytes[2 * k] | bytes[2 * k + 1] << 8;
    });
}

template <std::size_t Width> void StoreCells(UnitBlock cells, unsigned char *out)
{
    for (std::size_t k = 0; k < kBlockUnits; ++k) {
        out[k * Width] = static_cast<unsigned char>(cells.V[k]);
        if constexpr (Width == 2)
            out[2 * k + 1] = static_cast<unsigned char>(cells.V[k] >> 8);
    }
}

#endif

// The position of the first unit marked in the bits of MarkBits, kBlockUnits when none is.
inline std::size_t FirstMarkedOf(std::uint32_t bits)
{
    constexpr std::uint64_t kNoneMarked = std::uint64_t { 1 } << (2 * kBlockUnits);
    return static_cast<std::size_t>(std::countr_zero(bits | kNoneMarked)) / 2;
}

// The position of the first marked unit, kBlockUnits when none is marked.
inline std::size_t FirstMarked(UnitBlock mask) { return FirstMarkedOf(MarkBits(mask)); }

// How many texts ahead the loops over a document's texts ask for the next one: the texts lie
// anywhere in memory, where the processor does not see them coming.
inline constexpr std::size_t kTextsAhead = 2;

// Asks for the cache line at address to be brought into the cache ahead of its use.
#if defined(QUORVANE_UNIT_BLOCKS_AVX2) || defined(QUORVANE_UNIT_BLOCKS_SSE2)
inline void PrefetchLine(const void *address)
{
    _mm_prefetch(static_cast<const char *>(address), _MM_HINT_T0);
}
#else
inline void PrefetchLine(const void *) { }
#endif

// The same for count units from units.
inline void PrefetchUnits(const char16_t *units, std::size_t count)
{
    const auto *bytes = reinterpret_cast<const char *>(units);
    for (std::size_t line = 0; line < 2 * count; line += 64)
        PrefetchLine(bytes + line);
}

} // namespace QUORVANE_UNIT_BLOCKS_SET
} // namespace quorvane
