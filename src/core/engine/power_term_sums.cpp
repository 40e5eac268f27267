#include "core/engine/power_term_sums.h"

#include "core/engine/lane_clones.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace core::engine {

namespace {

inline constexpr std::size_t kBlockRows = 64;

}  // namespace

// The terms of a block of kBlockRows rows, formed side by side (a loop of fixed length is what
// the compiler runs side by side), then the first `count` of them added to the sums row by row.
// Each term is written as the plain loop writes it, e.g. w·g·L is (w·g)·L.
ZALEN_LANE_CLONES
void addPowerTermBlock(const double *x, const double *l, const double *w, const double *g,
                       std::size_t count, PowerTermSums &s)
{
    double gInv[kBlockRows], lnG[kBlockRows], g2[kBlockRows], wG[kBlockRows];
    double wGLn[kBlockRows], gLnInv[kBlockRows], gLn2[kBlockRows], g2Ln[kBlockRows];
    for (std::size_t j = 0; j < kBlockRows; ++j) {
        gInv[j] = g[j] / x[j];
        lnG[j] = l[j] * g[j];
        g2[j] = g[j] * g[j];
        wG[j] = w[j] * g[j];
        wGLn[j] = w[j] * g[j] * l[j];
        gLnInv[j] = g[j] * l[j] / x[j];
        gLn2[j] = g[j] * (l[j] * l[j]);
        g2Ln[j] = g[j] * g[j] * l[j];
    }
    // The sums in registers while the block is added.
    double sg = s.g, sgInv = s.gInv, slnG = s.lnG, sg2 = s.g2, swG = s.wG;
    double swGLn = s.wGLn, sgLnInv = s.gLnInv, sgLn2 = s.gLn2, sg2Ln = s.g2Ln;
    for (std::size_t j = 0; j < count; ++j) {
        sg = sg + g[j];
        sgInv = sgInv + gInv[j];
        slnG = slnG + lnG[j];
        sg2 = sg2 + g2[j];
        swG = swG + wG[j];
        swGLn = swGLn + wGLn[j];
        sgLnInv = sgLnInv + gLnInv[j];
        sgLn2 = sgLn2 + gLn2[j];
        sg2Ln = sg2Ln + g2Ln[j];
    }
    s.g = sg;
    s.gInv = sgInv;
    s.lnG = slnG;
    s.g2 = sg2;
    s.wG = swG;
    s.wGLn = swGLn;
    s.gLnInv = sgLnInv;
    s.gLn2 = sgLn2;
    s.g2Ln = sg2Ln;
}

PowerTermSums powerTermSums(const PowerTermRows &rows, double e, RowSharing &sharing,
                            std::vector<double> &powers)
{
    powers.resize(rows.count);
    double *g = powers.data();
    sharing.forRows([&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            g[i] = std::pow(rows.x[i], e);
    });
    PowerTermSums sums;
    const std::size_t whole = rows.count - rows.count % kBlockRows;
    for (std::size_t i = 0; i < whole; i += kBlockRows)
        addPowerTermBlock(rows.x + i, rows.lnX + i, rows.w + i, g + i, kBlockRows, sums);
    if (whole < rows.count) {
        // The last, shorter block in room padded with ones.
        std::array<double, kBlockRows> x, l, w, tail;
        x.fill(1.0);
        l.fill(1.0);
        w.fill(1.0);
        tail.fill(1.0);
        const std::size_t count = rows.count - whole;
        std::copy_n(rows.x + whole, count, x.begin());
        std::copy_n(rows.lnX + whole, count, l.begin());
        std::copy_n(rows.w + whole, count, w.begin());
        std::copy_n(g + whole, count, tail.begin());
        addPowerTermBlock(x.data(), l.data(), w.data(), tail.data(), count, sums);
    }
    return sums;
}

}  // namespace core::engine
