// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/cell_blocks.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <tuple>
#include <type_traits>
#include <vector>

// Tests of the block operations in each form this machine can run (the plain one everywhere, SSE2
// on x86), against the same operation done one cell at a time.

using namespace quorvane;

namespace {

using Cells = std::array<unsigned char, kBlockCells>;

// The fixture keeps no state. It exists to carry the block type, which each test body reaches as
// TypeParam.
template <typename Block> class CellBlocks : public testing::Test
{
};

#if defined(QUORVANE_CELL_BLOCKS_SSE2)
using Forms = testing::Types<portable_cells::CellBlock, sse2_cells::CellBlock>;
#else
using Forms = testing::Types<portable_cells::CellBlock>;
#endif
// Every typed test below runs once for each type in Forms, so an operation added to one form has
// to exist in the others for this to compile.
TYPED_TEST_SUITE(CellBlocks, Forms);

// Loading is the one operation that no argument of a block's type names; the others are found by
// their argument.
template <typename Block, std::size_t Width> Block LoadAs(const unsigned char *bytes)
{
#if defined(QUORVANE_CELL_BLOCKS_SSE2)
    // The two forms return different types, so the choice has to be made at compile time: the
    // branch not taken is discarded and its return is never checked against Block. Without SSE2
    // the condition and its else vanish together, and the portable return is the whole body.
    if constexpr (std::is_same_v<Block, sse2_cells::CellBlock>)
        return sse2_cells::LoadCells<Width>(bytes);
    else
#endif
        return portable_cells::LoadCells<Width>(bytes);
}

template <typename Block> Block Load(const Cells &cells) { return LoadAs<Block, 1>(cells.data()); }

template <typename Block> Cells Read(Block block)
{
    // Read and Load are the way in and out of a block for the tests, which compare plain arrays
    // and never look inside a block.
    Cells cells {};
    StoreCells<1>(block, reinterpret_cast<char *>(cells.data()));
    return cells;
}

// Random codes, the edges of the unsigned range among them.
Cells RandomCells(std::mt19937 &random)
{
    // 0x7F and 0x80 are neighbours as unsigned codes but the largest and smallest values as signed
    // bytes, so a comparison done on signed bytes gives the wrong order there.
    constexpr std::array<unsigned char, 6> kEdges = { 0, 1, 0x7F, 0x80, 0xFE, 0xFF };
    Cells cells {};
    // About one cell in four takes an edge value; the others keep the low eight bits of the random
    // number.
    for (unsigned char &cell : cells)
        cell = random() % 4 == 0 ? kEdges[random() % kEdges.size()]
                                 : static_cast<unsigned char>(random());
    return cells;
}

TYPED_TEST(CellBlocks, ArithmeticAndComparisonsActOnEachCellAsAnUnsignedByte)
{
    using Block = TypeParam;
    using Operation = std::function<unsigned(unsigned, unsigned)>;
    using BlockOperation = std::function<Block(Block, Block)>;
    // A comparison answers with a whole byte per cell, all bits set where it holds and none where
    // it does not.
    const auto mark = [](bool holds) { return holds ? 0xFFU : 0U; };
    // Each case pairs the block operation with the same operation on single cells. The single form
    // computes in unsigned int and is cut to a byte when compared, so 0xFF + 1 is 256 and becomes
    // 0, and 0 - 1 becomes 0xFF, which is the wrapping expected of the blocks.
    const std::vector<std::tuple<const char *, BlockOperation, Operation>> cases = {
        { "+", [](Block a, Block b) { return a + b; },
            [](unsigned x, unsigned y) { return x + y; } },
        { "-", [](Block a, Block b) { return a - b; },
            [](unsigned x, unsigned y) { return x - y; } },
        { "&", [](Block a, Block b) { return a & b; },
            [](unsigned x, unsigned y) { return x & y; } },
        { "|", [](Block a, Block b) { return a | b; },
            [](unsigned x, unsigned y) { return x | y; } },
        { "~", [](Block a, Block) { return ~a; }, [](unsigned x, unsigned) { return ~x; } },
        { "==", [](Block a, Block b) { return a == b; },
            [&](unsigned x, unsigned y) { return mark(x == y); } },
        { "<", [](Block a, Block b) { return a < b; },
            [&](unsigned x, unsigned y) { return mark(x < y); } },
        { "<=", [](Block a, Block b) { return a <= b; },
            [&](unsigned x, unsigned y) { return mark(x <= y); } },
        { ">", [](Block a, Block b) { return a > b; },
            [&](unsigned x, unsigned y) { return mark(x > y); } },
    };
    // A fixed seed makes a failing round come back on the next run.
    std::mt19937 random(16);
    for (int round = 0; round < 500; ++round) {
        const Cells a = RandomCells(random);
        // Equal cells here and there, so that == and <= are tested where they hold.
        Cells b = RandomCells(random);
        // Steps of 1 to 4 cells copy at least every fourth cell from a; random codes alone would
        // rarely be equal.
        for (std::size_t k = 0; k < kBlockCells; k += 1 + random() % 4)
            b[k] = a[k];
        for (const auto &[name, onBlocks, onCells] : cases) {
            const Cells result = Read(onBlocks(Load<TypeParam>(a), Load<TypeParam>(b)));
            for (std::size_t k = 0; k < kBlockCells; ++k)
                ASSERT_EQ(result[k], static_cast<unsigned char>(onCells(a[k], b[k])))
                    << int(a[k]) << ' ' << name << ' ' << int(b[k]);
        }
    }
    // A scalar stands for sixteen equal codes.
    const Cells a = RandomCells(random);
    // Cells up to 0x7F are marked and those from 0x80 on are not, which again needs an unsigned
    // comparison.
    const Cells below = Read(Load<TypeParam>(a) < 0x80);
    for (std::size_t k = 0; k < kBlockCells; ++k)
        EXPECT_EQ(below[k], mark(a[k] < 0x80));
}

// In two-byte cells the code is the byte at 2k and the high byte follows at 2k + 1. The high bytes
// loaded here are random and must not reach the block.
TYPED_TEST(CellBlocks, TwoByteCellsLoadTheirLowBytesAndStoreWithZeroHighBytes)
{
    std::mt19937 random(2);
    std::array<unsigned char, 2 * kBlockCells> twoByte {};
    for (unsigned char &byte : twoByte)
        byte = static_cast<unsigned char>(random());
    const Cells codes = Read(LoadAs<TypeParam, 2>(twoByte.data()));
    std::array<char, 2 * kBlockCells> stored {};
    StoreCells<2>(Load<TypeParam>(codes), stored.data());
    for (std::size_t k = 0; k < kBlockCells; ++k) {
        EXPECT_EQ(codes[k], twoByte[2 * k]);
        EXPECT_EQ(static_cast<unsigned char>(stored[2 * k]), twoByte[2 * k]);
        EXPECT_EQ(stored[2 * k + 1], 0);
    }
}

TYPED_TEST(CellBlocks, MarksAreFoundAndCountedAtEveryPlaceAndInRandomMasks)
{
    // The expected answers come from a plain walk over the mask. With no mark, first stays at
    // kBlockCells, the value FirstMarked has to return for an empty mask.
    const auto expectMarks = [](const Cells &mask) {
        std::size_t first = kBlockCells;
        std::size_t count = 0;
        // The walk goes from the last cell down, so the final value given to first is the lowest
        // marked place.
        for (std::size_t k = kBlockCells; k-- > 0;) {
            if (mask[k] != 0) {
                first = k;
                ++count;
            }
        }
        const auto block = Load<TypeParam>(mask);
        EXPECT_EQ(FirstMarked(block), first);
        EXPECT_EQ(AnyMarked(block), first < kBlockCells);
        EXPECT_EQ(MarkedCount(block), count);
    };
    expectMarks(Cells {});
    // Each place is tried as a lone mark and as the start of a run to the end. For k = 3 both
    // masks have their first mark at 3, with counts of 1 and 13.
    for (std::size_t k = 0; k < kBlockCells; ++k) {
        Cells one {};
        one[k] = 0xFF;
        expectMarks(one);
        Cells from {};
        for (std::size_t after = k; after < kBlockCells; ++after)
            from[after] = 0xFF;
        expectMarks(from);
    }
    std::mt19937 random(16);
    for (int round = 0; round < 2000; ++round) {
        // The odds run from 1 to 8: at 1 every cell is marked, at 8 about two in a block.
        const unsigned odds = 1 + round % 8; // one cell in odds marked
        Cells mask {};
        for (unsigned char &cell : mask)
            cell = random() % odds == 0 ? 0xFF : 0;
        expectMarks(mask);
    }
}

} // namespace
