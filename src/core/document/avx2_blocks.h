// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/encoding.h"

#include <cstddef>
#include <string_view>

namespace quorvane {

// The reader's and the writer's loops in blocks of sixteen units, for the processors with AVX2:
// half as many steps over a field as the eight units of SSE2. They are built only for x86-64 with
// GCC or Clang; elsewhere, and with QUORVANE_PORTABLE_BLOCKS, HasAvx2Blocks is false.

// Whether the AVX2 loops are built and the processor runs them.
#if defined(QUORVANE_AVX2_BLOCKS) && !defined(QUORVANE_PORTABLE_BLOCKS)
inline bool HasAvx2Blocks() { return __builtin_cpu_supports("avx2"); }
#else
constexpr bool HasAvx2Blocks() { return false; }
#endif

// The reader's DecodeCellsInto and the writer's EncodeCellsInto in AVX2 blocks.
std::size_t DecodeCellsAvx2(
    std::string_view bytes, std::size_t readable, FieldEncoding encoding, char16_t *out);
std::size_t EncodeCellsAvx2(std::u16string_view text, FieldEncoding encoding, char *bytes,
    std::size_t offset, LineBreakCells &lineBreaks);

} // namespace quorvane
