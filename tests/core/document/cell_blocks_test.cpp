#include "document/cell_blocks.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <tuple>
#include <vector>

// Tests of the block operations in each form this machine can run (the plain one everywhere, SSE2
// on x86), against the same operation done one cell at a time.

using namespace quorvane;

namespace {

using Cells = std::array<unsigned char, kBlockCells>;

template <typename Form> class CellBlocks : public testing::Test
{
};

struct Portable
{
    using Block = portable_cells::CellBlock;
    static Block Load1(const unsigned char *bytes) { return portable_cells::LoadCells<1>(bytes); }
    static Block Load2(const unsigned char *bytes) { return portable_cells::LoadCells<2>(bytes); }
    static void Store1(Block codes, char *out) { portable_cells::StoreCells<1>(codes, out); }
    static void Store2(Block codes, char *out) { portable_cells::StoreCells<2>(codes, out); }
    static std::size_t First(Block mask) { return portable_cells::FirstMarked(mask); }
    static bool Any(Block mask) { return portable_cells::AnyMarked(mask); }
    static std::size_t Count(Block mask) { return portable_cells::MarkedCount(mask); }
};

#if defined(QUORVANE_CELL_BLOCKS_SSE2)
struct Sse2
{
    using Block = sse2_cells::CellBlock;
    static Block Load1(const unsigned char *bytes) { return sse2_cells::LoadCells<1>(bytes); }
    static Block Load2(const unsigned char *bytes) { return sse2_cells::LoadCells<2>(bytes); }
    static void Store1(Block codes, char *out) { sse2_cells::StoreCells<1>(codes, out); }
    static void Store2(Block codes, char *out) { sse2_cells::StoreCells<2>(codes, out); }
    static std::size_t First(Block mask) { return sse2_cells::FirstMarked(mask); }
    static bool Any(Block mask) { return sse2_cells::AnyMarked(mask); }
    static std::size_t Count(Block mask) { return sse2_cells::MarkedCount(mask); }
};
using Forms = testing::Types<Portable, Sse2>;
#else
using Forms = testing::Types<Portable>;
#endif
TYPED_TEST_SUITE(CellBlocks, Forms);

template <typename Form> typename Form::Block Load(const Cells &cells)
{
    return Form::Load1(cells.data());
}

template <typename Form> Cells Read(typename Form::Block block)
{
    Cells cells {};
    Form::Store1(block, reinterpret_cast<char *>(cells.data()));
    return cells;
}

// Random codes, the edges of the unsigned range among them.
Cells RandomCells(std::mt19937 &random)
{
    constexpr std::array<unsigned char, 6> kEdges = { 0, 1, 0x7F, 0x80, 0xFE, 0xFF };
    Cells cells {};
    for (unsigned char &cell : cells)
        cell = random() % 4 == 0 ? kEdges[random() % kEdges.size()]
                                 : static_cast<unsigned char>(random());
    return cells;
}

TYPED_TEST(CellBlocks, ArithmeticAndComparisonsActOnEachCellAsAnUnsignedByte)
{
    using Block = typename TypeParam::Block;
    using Operation = std::function<unsigned(unsigned, unsigned)>;
    using BlockOperation = std::function<Block(Block, Block)>;
    const auto mark = [](bool holds) { return holds ? 0xFFU : 0U; };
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
    std::mt19937 random(16);
    for (int round = 0; round < 500; ++round) {
        const Cells a = RandomCells(random);
        // Equal cells here and there, so that == and <= are tested where they hold.
        Cells b = RandomCells(random);
        for (std::size_t k = 0; k < kBlockCells; k += 1 + random() % 4)
            b[k] = a[k];
        for (const auto &[name, onBlocks, onCells] : cases) {
            const Cells result = Read<TypeParam>(onBlocks(Load<TypeParam>(a), Load<TypeParam>(b)));
            for (std::size_t k = 0; k < kBlockCells; ++k)
                ASSERT_EQ(result[k], static_cast<unsigned char>(onCells(a[k], b[k])))
                    << int(a[k]) << ' ' << name << ' ' << int(b[k]);
        }
    }
    // A scalar stands for sixteen equal codes.
    const Cells a = RandomCells(random);
    const Cells below = Read<TypeParam>(Load<TypeParam>(a) < 0x80);
    for (std::size_t k = 0; k < kBlockCells; ++k)
        EXPECT_EQ(below[k], mark(a[k] < 0x80));
}

TYPED_TEST(CellBlocks, TwoByteCellsLoadTheirLowBytesAndStoreWithZeroHighBytes)
{
    std::mt19937 random(2);
    std::array<unsigned char, 2 * kBlockCells> twoByte {};
    for (unsigned char &byte : twoByte)
        byte = static_cast<unsigned char>(random());
    const Cells codes = Read<TypeParam>(TypeParam::Load2(twoByte.data()));
    std::array<char, 2 * kBlockCells> stored {};
    TypeParam::Store2(Load<TypeParam>(codes), stored.data());
    for (std::size_t k = 0; k < kBlockCells; ++k) {
        EXPECT_EQ(codes[k], twoByte[2 * k]);
        EXPECT_EQ(static_cast<unsigned char>(stored[2 * k]), twoByte[2 * k]);
        EXPECT_EQ(stored[2 * k + 1], 0);
    }
}

TYPED_TEST(CellBlocks, MarksAreFoundAndCountedAtEveryPlaceAndInRandomMasks)
{
    const auto expectMarks = [](const Cells &mask) {
        std::size_t first = kBlockCells;
        std::size_t count = 0;
        for (std::size_t k = kBlockCells; k-- > 0;) {
            if (mask[k] != 0) {
                first = k;
                ++count;
            }
        }
        const auto block = Load<TypeParam>(mask);
        EXPECT_EQ(TypeParam::First(block), first);
        EXPECT_EQ(TypeParam::Any(block), first < kBlockCells);
        EXPECT_EQ(TypeParam::Count(block), count);
    };
    expectMarks(Cells {});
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
        const unsigned odds = 1 + round % 8; // one cell in odds marked
        Cells mask {};
        for (unsigned char &cell : mask)
            cell = random() % odds == 0 ? 0xFF : 0;
        expectMarks(mask);
    }
}

} // namespace
