#include "document/cell_blocks.h"

#include <gtest/gtest.h>

#include <random>

// Tests of the block helpers: the marks of a mask as the machine finds them, against a look at
// every cell and against the portable form.

using namespace quorvane;

namespace {

std::size_t FirstMarkedCell(CellBlock mask)
{
    std::size_t k = 0;
    while (k < kBlockCells && mask[k] == 0)
        ++k;
    return k;
}

void ExpectMarksFound(CellBlock mask)
{
    const std::size_t first = FirstMarkedCell(mask);
    EXPECT_EQ(FirstMarked(mask), first);
    EXPECT_EQ(FirstMarkedOfHalves(mask), first);
    EXPECT_EQ(AnyMarked(mask), first < kBlockCells);
    EXPECT_EQ(AnyMarkedOfHalves(mask), first < kBlockCells);
}

TEST(CellBlocks, MarksAreFoundAtEveryPlaceAndInRandomMasks)
{
    ExpectMarksFound(CellBlock {});
    for (std::size_t k = 0; k < kBlockCells; ++k) {
        CellBlock one {};
        one[k] = 0xFF;
        ExpectMarksFound(one);
        CellBlock from = Splat(0xFF);
        for (std::size_t before = 0; before < k; ++before)
            from[before] = 0;
        ExpectMarksFound(from);
    }
    std::mt19937 random(16);
    for (int round = 0; round < 2000; ++round) {
        const unsigned odds = 1 + round % 8; // one cell in odds marked
        CellBlock mask {};
        for (std::size_t k = 0; k < kBlockCells; ++k)
            mask[k] = random() % odds == 0 ? 0xFF : 0;
        ExpectMarksFound(mask);
    }
}

} // namespace
