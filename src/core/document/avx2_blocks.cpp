// SPDX-License-Identifier: GPL-3.0-or-later
// Built with AVX2 where the build has the AVX2 loops (QUORVANE_AVX2_BLOCKS): the only file that
// is, so that nothing else runs its instructions before HasAvx2Blocks has asked the processor. Its
// loops are inline functions of the blocks' own namespace, distinct from those of the other files;
// the functions it calls outside it are out of line in files built for every processor. Elsewhere
// it holds the loops of the other blocks, which nothing calls.
#include "document/avx2_blocks.h"

#include "document/cell_decoding.h"
#include "document/cell_encoding.h"

namespace quorvane {

std::size_t DecodeCellsAvx2(
    std::string_view bytes, std::size_t readable, FieldEncoding encoding, char16_t *out)
{
    return DecodeCellsInto(bytes, readable, encoding, out);
}

std::size_t EncodeCellsAvx2(std::u16string_view text, FieldEncoding encoding, char *bytes,
    std::size_t offset, LineBreakCells &lineBreaks)
{
    return EncodeCellsInto(text, encoding, bytes, offset, lineBreaks);
}

} // namespace quorvane
