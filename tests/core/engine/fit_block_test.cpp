// A long block is measured in chunks, its rows computed by two threads: the measures must be
// exactly those of one pass in row order, and a row that is not finite anywhere, a chunk's last
// row included, must still leave the equation out.
#include "core/engine/fit_block.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using core::engine::BlockRow;
using core::engine::FitBlock;

// Rows whose errors vary in size over many magnitudes, so that any change in the order of the
// sums shows in the last bits.
BlockRow rowAt(std::size_t i)
{
    const double x = 1.0 + static_cast<double>(i) * 1E-3;
    const double obs = std::exp(std::sin(x) * 3.0) + 1E-9 * static_cast<double>(i % 7);
    const double cal = obs * (1.0 + 1E-4 * std::cos(x * 17.0));
    return BlockRow{x, 0.0, obs, cal, obs};
}

FitBlock blockOf(std::size_t rows,
                 std::size_t notFiniteRow = std::numeric_limits<std::size_t>::max())
{
    FitBlock block;
    block.coefficients = {1.0, 2.0, 0.0, 0.0, 0.0};
    setRows(block, rows, [notFiniteRow](std::size_t i) {
        BlockRow row = rowAt(i);
        if (i == notFiniteRow)
            row.cal = std::numeric_limits<double>::infinity();
        return row;
    });
    return block;
}

std::uint64_t bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

TEST(MeasureBlock, ChunksAndTwoThreadsGiveTheMeasuresOfOnePassInRowOrder)
{
    for (const std::size_t rows : {1u, 8191u, 8192u, 65536u, 65537u, 200003u}) {
        double sumAbs = 0.0;
        double sumRel = 0.0;
        double maxAbs = 0.0;
        double maxRel = 0.0;
        for (std::size_t i = 0; i < rows; ++i) {
            const BlockRow row = rowAt(i);
            const double diff = row.cal - row.obs;
            const double rel = diff / row.denominator;
            sumAbs = sumAbs + std::fabs(diff);
            sumRel = sumRel + std::fabs(rel);
            maxAbs = std::fabs(diff) >= maxAbs ? std::fabs(diff) : maxAbs;
            maxRel = std::fabs(rel) >= maxRel ? std::fabs(rel) : maxRel;
        }
        const auto measures = core::engine::measureBlock(blockOf(rows));
        ASSERT_TRUE(measures.has_value()) << rows;
        EXPECT_EQ(bits(measures->dev1), bits(sumAbs / static_cast<double>(rows))) << rows;
        EXPECT_EQ(bits(measures->dev2), bits(sumRel / static_cast<double>(rows))) << rows;
        EXPECT_EQ(bits(measures->maxAbs), bits(maxAbs)) << rows;
        EXPECT_EQ(bits(measures->maxRel), bits(maxRel)) << rows;
    }
}

TEST(MeasureBlock, ARowThatIsNotFiniteLeavesTheBlockOutWhereverItIs)
{
    for (const std::size_t row : {0u, 2047u, 2048u, 65535u, 65536u, 199999u})
        EXPECT_FALSE(core::engine::measureBlock(blockOf(200000, row)).has_value()) << row;
    EXPECT_FALSE(core::engine::measureBlock(blockOf(0)).has_value());
}

}  // namespace
