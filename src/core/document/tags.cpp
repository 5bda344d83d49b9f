// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/tags.h"

#include "document/cell_blocks.h"

namespace quorvane {

std::string TagsToCodes(std::string_view text)
{
    std::string coded;
    coded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char code = TagCodeAt(text, i);
        coded.push_back(code ? static_cast<char>(code) : text[i]);
        if (code)
            i += 3;
    }
    return coded;
}

namespace {

// A tag takes three characters after its "<".
constexpr std::size_t kTagTail = 3;

// Marks the cells of a block at which a tag starts; at has kTagTail characters more than a block.
CellBlock TagStarts(const unsigned char *at)
{
    const CellBlock letter = LoadCells<1>(at + 1) | Splat(0x20); // 'B' and 'b' alike
    return Mask(LoadCells<1>(at) == '<') & Mask(letter == 'b')
        & Mask(LoadCells<1>(at + 2) - Splat('2') < 3) & Mask(LoadCells<1>(at + 3) == '>');
}

} // namespace

std::size_t CodedLength(std::string_view text)
{
    const auto *characters = reinterpret_cast<const unsigned char *>(text.data());
    std::size_t tags = 0;
    std::size_t i = 0;
    for (; i + kBlockCells + kTagTail <= text.size(); i += kBlockCells) {
        // Most blocks hold no "<" and take one comparison. Tags cannot overlap (none holds a "<"
        // after its first character), so the marks of the others count them.
        if (AnyMarked(Mask(LoadCells<1>(characters + i) == '<')))
            tags += MarkedCount(TagStarts(characters + i));
    }
    for (; i < text.size(); ++i)
        tags += text[i] == '<' && TagCodeAt(text, i) != 0;
    return text.size() - 3 * tags;
}

} // namespace quorvane
