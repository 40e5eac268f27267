#include "core/engine/shift_sums.h"

#include "core/engine/lane_clones.h"

#include <algorithm>
#include <array>

namespace core::engine {

namespace {

inline constexpr std::size_t kBlockRows = 64;

}  // namespace

// The blocks' sums: terms for a whole block side by side (a loop of fixed length is what the
// compiler runs side by side), then the first `count` of them added row by row into sums held
// in registers. Each term is written as the plain loop writes it, e.g. u·u·u is (u·u)·u.

// Σu, Σu², Σw, Σu·w, Σu²·w, Σu³ over one block.
ZALEN_LANE_CLONES
void addLineShiftBlock(const double *x, const double *w, std::size_t count, double c, ShiftSums &s)
{
    double u[kBlockRows], u2[kBlockRows], u3[kBlockRows], uW[kBlockRows], u2W[kBlockRows];
    for (std::size_t j = 0; j < kBlockRows; ++j) {
        u[j] = 1.0 / (x[j] + c);
        u2[j] = u[j] * u[j];
        u3[j] = u[j] * u[j] * u[j];
        uW[j] = u[j] * w[j];
        u2W[j] = u[j] * u[j] * w[j];
    }
    double su = s.u, su2 = s.u2, su3 = s.u3, sw = s.w, suW = s.uW, su2W = s.u2W;
    for (std::size_t j = 0; j < count; ++j) {
        su = su + u[j];
        su2 = su2 + u2[j];
        suW = suW + uW[j];
        sw = sw + w[j];
        su2W = su2W + u2W[j];
        su3 = su3 + u3[j];
    }
    s.u = su;
    s.u2 = su2;
    s.u3 = su3;
    s.w = sw;
    s.uW = suW;
    s.u2W = su2W;
}

// Σu, Σu², Σu³, Σx·u, ΣLn x·u, Σu·w, Σu²·w, Σx·u², ΣLn x·u² over one block.
ZALEN_LANE_CLONES
void addExtendedShiftBlock(const double *x, const double *w, const double *lnX, std::size_t count,
                           double c, ShiftSums &s)
{
    double u[kBlockRows], u2[kBlockRows], u3[kBlockRows], xU[kBlockRows], lnXU[kBlockRows];
    double uW[kBlockRows], u2W[kBlockRows], xU2[kBlockRows], lnXU2[kBlockRows];
    for (std::size_t j = 0; j < kBlockRows; ++j) {
        u[j] = 1.0 / (x[j] + c);
        u2[j] = u[j] * u[j];
        u3[j] = u[j] * u[j] * u[j];
        xU[j] = x[j] * u[j];
        lnXU[j] = lnX[j] * u[j];
        uW[j] = u[j] * w[j];
        u2W[j] = u[j] * u[j] * w[j];
        xU2[j] = x[j] * u[j] * u[j];
        lnXU2[j] = lnX[j] * u[j] * u[j];
    }
    double su = s.u, su2 = s.u2, su3 = s.u3, sxU = s.xU, slnXU = s.lnXU;
    double suW = s.uW, su2W = s.u2W, sxU2 = s.xU2, slnXU2 = s.lnXU2;
    for (std::size_t j = 0; j < count; ++j) {
        su = su + u[j];
        su2 = su2 + u2[j];
        su3 = su3 + u3[j];
        sxU = sxU + xU[j];
        slnXU = slnXU + lnXU[j];
        suW = suW + uW[j];
        su2W = su2W + u2W[j];
        sxU2 = sxU2 + xU2[j];
        slnXU2 = slnXU2 + lnXU2[j];
    }
    s.u = su;
    s.u2 = su2;
    s.u3 = su3;
    s.xU = sxU;
    s.lnXU = slnXU;
    s.uW = suW;
    s.u2W = su2W;
    s.xU2 = sxU2;
    s.lnXU2 = slnXU2;
}

namespace {

// Calls add(x, w, lnX, count, sums) for every block in row order. The last, shorter block is
// copied into room padded with ones, and only its `count` rows are summed.
template <typename AddBlock> ShiftSums sumBlocks(const ShiftRows &rows, const AddBlock &add)
{
    ShiftSums sums;
    const std::size_t whole = rows.count - rows.count % kBlockRows;
    for (std::size_t i = 0; i < whole; i += kBlockRows)
        add(rows.x + i, rows.w + i, rows.lnX != nullptr ? rows.lnX + i : nullptr, kBlockRows, sums);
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
        add(x.data(), w.data(), lnX.data(), count, sums);
    }
    return sums;
}

}  // namespace

ShiftSums lineShiftSums(const ShiftRows &rows, double c)
{
    return sumBlocks(rows, [c](const double *x, const double *w, const double *, std::size_t count,
                               ShiftSums &s) { addLineShiftBlock(x, w, count, c, s); });
}

ShiftSums extendedShiftSums(const ShiftRows &rows, double c)
{
    return sumBlocks(rows,
                     [c](const double *x, const double *w, const double *lnX, std::size_t count,
                         ShiftSums &s) { addExtendedShiftBlock(x, w, lnX, count, c, s); });
}

}  // namespace core::engine
