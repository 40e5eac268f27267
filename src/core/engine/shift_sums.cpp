#include "core/engine/shift_sums.h"

#include "core/engine/lane_clones.h"

#include <algorithm>
#include <array>

namespace core::engine {

namespace {

inline constexpr std::size_t kBlockRows = 64;

}  // namespace

// The blocks' sums: terms for a whole block side by side, then the first `count` of them added
// row by row. Each term is written as the plain loop writes it, e.g. u·u·u is (u·u)·u.

// Σu, Σu², Σu³ over one block.
ZALEN_LANE_CLONES
void addShiftPowersBlock(const double *x, std::size_t count, double c, ShiftSums &s)
{
    double u[kBlockRows], u2[kBlockRows], u3[kBlockRows];
    for (std::size_t j = 0; j < kBlockRows; ++j) {
        u[j] = 1.0 / (x[j] + c);
        u2[j] = u[j] * u[j];
        u3[j] = u[j] * u[j] * u[j];
    }
    for (std::size_t j = 0; j < count; ++j) {
        s.u = s.u + u[j];
        s.u2 = s.u2 + u2[j];
        s.u3 = s.u3 + u3[j];
    }
}

// Σu·w, Σw, Σu²·w over one block.
ZALEN_LANE_CLONES
void addShiftValuesBlock(const double *x, const double *w, std::size_t count, double c,
                         ShiftSums &s)
{
    double uW[kBlockRows], u2W[kBlockRows];
    for (std::size_t j = 0; j < kBlockRows; ++j) {
        const double u = 1.0 / (x[j] + c);
        uW[j] = u * w[j];
        u2W[j] = u * u * w[j];
    }
    for (std::size_t j = 0; j < count; ++j) {
        s.uW = s.uW + uW[j];
        s.w = s.w + w[j];
        s.u2W = s.u2W + u2W[j];
    }
}

// Σu, Σu², Σu³, Σu·w, Σu²·w over one block.
ZALEN_LANE_CLONES
void addExtendedFirstBlock(const double *x, const double *w, std::size_t count, double c,
                           ShiftSums &s)
{
    double u[kBlockRows], u2[kBlockRows], u3[kBlockRows], uW[kBlockRows], u2W[kBlockRows];
    for (std::size_t j = 0; j < kBlockRows; ++j) {
        u[j] = 1.0 / (x[j] + c);
        u2[j] = u[j] * u[j];
        u3[j] = u[j] * u[j] * u[j];
        uW[j] = u[j] * w[j];
        u2W[j] = u[j] * u[j] * w[j];
    }
    for (std::size_t j = 0; j < count; ++j) {
        s.u = s.u + u[j];
        s.u2 = s.u2 + u2[j];
        s.u3 = s.u3 + u3[j];
        s.uW = s.uW + uW[j];
        s.u2W = s.u2W + u2W[j];
    }
}

// Σx·u, ΣLn x·u, Σx·u², ΣLn x·u² over one block.
ZALEN_LANE_CLONES
void addExtendedSecondBlock(const double *x, const double *lnX, std::size_t count, double c,
                            ShiftSums &s)
{
    double xU[kBlockRows], lnXU[kBlockRows], xU2[kBlockRows], lnXU2[kBlockRows];
    for (std::size_t j = 0; j < kBlockRows; ++j) {
        const double u = 1.0 / (x[j] + c);
        xU[j] = x[j] * u;
        lnXU[j] = lnX[j] * u;
        xU2[j] = x[j] * u * u;
        lnXU2[j] = lnX[j] * u * u;
    }
    for (std::size_t j = 0; j < count; ++j) {
        s.xU = s.xU + xU[j];
        s.lnXU = s.lnXU + lnXU[j];
        s.xU2 = s.xU2 + xU2[j];
        s.lnXU2 = s.lnXU2 + lnXU2[j];
    }
}

namespace {

// One block's rows. The terms of a block are formed for all kBlockRows rows at once (a loop
// of fixed length is what the compiler runs side by side); the last, shorter block is copied
// into room padded with ones, and only its `count` rows are summed.
struct Block
{
    const double *x;
    const double *w;
    const double *lnX;
    std::size_t count;
};

// Calls half(block, sums) for every block in row order, into sums of its own.
template <typename Half> ShiftSums sumBlocks(const ShiftRows &rows, const Half &half)
{
    ShiftSums sums;
    const std::size_t whole = rows.count - rows.count % kBlockRows;
    for (std::size_t i = 0; i < whole; i += kBlockRows)
        half(
            Block{rows.x + i, rows.w + i, rows.lnX != nullptr ? rows.lnX + i : nullptr, kBlockRows},
            sums);
    if (whole < rows.count) {
        std::array<double, kBlockRows> x, w, lnX;
        x.fill(1.0);
        w.fill(1.0);
        lnX.fill(1.0);
        const std::size_t count = rows.count - whole;
        std::copy_n(rows.x + whole, count, x.begin());
        std::copy_n(rows.w + whole, count, w.begin());
        if (rows.lnX != nullptr)
            std::copy_n(rows.lnX + whole, count, lnX.begin());
        half(Block{x.data(), w.data(), lnX.data(), count}, sums);
    }
    return sums;
}

// The two halves, the second on the helper when it takes part; each sums whole in row order.
template <typename FirstHalf, typename SecondHalf>
std::array<ShiftSums, 2> sumInHalves(const ShiftRows &rows, RowSharing &sharing,
                                     const FirstHalf &first, const SecondHalf &second)
{
    std::array<ShiftSums, 2> halves;
    sharing.forBoth([&](int half) {
        if (half == 0)
            halves[0] = sumBlocks(rows, first);
        else
            halves[1] = sumBlocks(rows, second);
    });
    return halves;
}

}  // namespace

ShiftSums lineShiftSums(const ShiftRows &rows, double c, RowSharing &sharing)
{
    const std::array<ShiftSums, 2> halves = sumInHalves(
        rows, sharing,
        [c](const Block &block, ShiftSums &s) { addShiftPowersBlock(block.x, block.count, c, s); },
        [c](const Block &block, ShiftSums &s) {
            addShiftValuesBlock(block.x, block.w, block.count, c, s);
        });
    ShiftSums sums = halves[0];
    sums.w = halves[1].w;
    sums.uW = halves[1].uW;
    sums.u2W = halves[1].u2W;
    return sums;
}

ShiftSums extendedShiftSums(const ShiftRows &rows, double c, RowSharing &sharing)
{
    const std::array<ShiftSums, 2> halves = sumInHalves(
        rows, sharing,
        [c](const Block &block, ShiftSums &s) {
            addExtendedFirstBlock(block.x, block.w, block.count, c, s);
        },
        [c](const Block &block, ShiftSums &s) {
            addExtendedSecondBlock(block.x, block.lnX, block.count, c, s);
        });
    ShiftSums sums = halves[0];
    sums.xU = halves[1].xU;
    sums.lnXU = halves[1].lnXU;
    sums.xU2 = halves[1].xU2;
    sums.lnXU2 = halves[1].lnXU2;
    return sums;
}

}  // namespace core::engine
