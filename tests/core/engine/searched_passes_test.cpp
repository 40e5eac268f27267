// The searches' passes over the rows, in blocks side by side and with their powers shared with a
// helper, against a plain loop over one row at a time: every sum the same to the last bit (a
// not-a-number stays one), on data that overflow, divide by zero and take logarithms and powers of
// negatives.

#include "core/engine/power_term_sums.h"
#include "core/engine/row_sharing.h"
#include "core/engine/shift_sums.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using core::engine::RowSharing;

// The same bits, or both not a number.
void expectSame(double expected, double actual, const char *name)
{
    // Any not-a-number matches any other, whatever its sign or payload bits.
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << name << " is " << actual;
        return;
    }
    // Comparing bits tells +0 from -0 and catches a one-ulp rounding difference that a tolerance
    // would let through.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(expected), std::bit_cast<std::uint64_t>(actual))
        << name << ": " << expected << " != " << actual;
}

// Smooth rows with, every so often, a row from `awkward`.
struct Table
{
    // lnX is stored once per row, so the reference loops and the passes read the same logarithm.
    std::vector<double> x, w, lnX;
};

// An example: with 2049 rows, rows 13, 110, 207 and so on are awkward. Row 110 takes awkwardX[1]
// and awkwardW[1]. A 1-row table has no awkward row, and a 63-row table has only row 13.
Table makeTable(std::size_t rows, const std::vector<double> &awkwardX,
                const std::vector<double> &awkwardW)
{
    Table t;
    for (std::size_t i = 0; i < rows; ++i) {
        double x = 0.5 + 0.37 * static_cast<double>(i);
        double w = std::sin(0.1 * static_cast<double>(i) + 1.0) * 3.0;
        // The x and w lists have different lengths and cycle separately, so the pairings of
        // awkward x and w change from one awkward row to the next.
        if (!awkwardX.empty() && i % 97 == 13) {
            x = awkwardX[(i / 97) % awkwardX.size()];
            w = awkwardW[(i / 97) % awkwardW.size()];
        }
        t.x.push_back(x);
        t.w.push_back(w);
        // A negative x gives a NaN logarithm, and a zero x gives -infinity.
        t.lnX.push_back(std::log(x));
    }
    return t;
}

const double kHuge = 1e300;
const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Row counts around the block and piece sizes, and tables long enough for the helper.
const std::size_t kRowCounts[] = {1, 63, 64, 65, 2049, 20011};

struct Data
{
    const char *name;
    std::vector<double> x;
    std::vector<double> w;
};

const std::vector<Data> &dataSets()
{
    // The "smooth" set has empty lists, so makeTable leaves every row smooth.
    static const std::vector<Data> sets = {
        {"smooth", {}, {}},
        {"negative and zero x", {-2.5, 0.0, -0.0, -1e-300}, {1.0, -4.0, 0.0}},
        {"huge and tiny", {kHuge, 1e-300, -kHuge, 5e-324}, {kHuge, -kHuge, 1e-300}},
        {"not finite", {kInf, 1.0, kNan}, {kNan, 2.0, -kInf}},
    };
    return sets;
}

TEST(SearchedPasses, PowerTermSumsAreThoseOfAPlainLoop)
{
    for (const Data &data : dataSets()) {
        for (std::size_t rows : kRowCounts) {
            const Table t = makeTable(rows, data.x, data.w);
            // A negative e divides by x. With e = 400, p and p*p overflow on the larger smooth x.
            for (double e : {0.7, -1.3, 2.0, 1e-3, 400.0}) {
                double g = 0, gInv = 0, lnG = 0, g2 = 0, wG = 0, wGLn = 0, gLnInv = 0, gLn2 = 0,
                       g2Ln = 0;
                // The reference adds each row in order with a plain sum per total, so the passes
                // must match that rounding exactly.
                for (std::size_t i = 0; i < rows; ++i) {
                    const double x = t.x[i], l = t.lnX[i], w = t.w[i];
                    const double p = std::pow(x, e);
                    g = g + p;
                    gInv = gInv + p / x;
                    lnG = lnG + l * p;
                    g2 = g2 + p * p;
                    wG = wG + w * p;
                    wGLn = wGLn + w * p * l;
                    gLnInv = gLnInv + p * l / x;
                    // The brackets matter: p * (l * l) can differ in its last bit from p * l * l.
                    gLn2 = gLn2 + p * (l * l);
                    g2Ln = g2Ln + p * p * l;
                }
                for (std::size_t sharedFrom : {std::size_t{1}, std::size_t{1} << 30}) {
                    SCOPED_TRACE(testing::Message() << data.name << ", " << rows << " rows, e " << e
                                                    << ", shared from " << sharedFrom);
                    // A fresh RowSharing and an empty scratch buffer are made for each run, so no
                    // state carries over from an earlier e.
                    RowSharing sharing(rows, sharedFrom);
                    std::vector<double> scratch;
                    const core::engine::PowerTermSums s = core::engine::powerTermSums(
                        {t.x.data(), t.lnX.data(), t.w.data(), rows}, e, sharing, scratch);
                    expectSame(g, s.g, "g");
                    expectSame(gInv, s.gInv, "gInv");
                    expectSame(lnG, s.lnG, "lnG");
                    expectSame(g2, s.g2, "g2");
                    expectSame(wG, s.wG, "wG");
                    expectSame(wGLn, s.wGLn, "wGLn");
                    expectSame(gLnInv, s.gLnInv, "gLnInv");
                    expectSame(gLn2, s.gLn2, "gLn2");
                    expectSame(g2Ln, s.g2Ln, "g2Ln");
                }
            }
        }
    }
}

TEST(SearchedPasses, ShiftSumsAreThoseOfAPlainLoop)
{
    for (const Data &data : dataSets()) {
        for (std::size_t rows : kRowCounts) {
            const Table t = makeTable(rows, data.x, data.w);
            // -0.5 puts the pole on the first row.
            for (double c : {0.0001, -0.5, 12.345, -1e300, 1e-310}) {
                double u1 = 0, u2 = 0, u3 = 0, w1 = 0, uW = 0, u2W = 0, xU = 0, lnXU = 0, xU2 = 0,
                       lnXU2 = 0;
                for (std::size_t i = 0; i < rows; ++i) {
                    const double x = t.x[i], l = t.lnX[i], w = t.w[i];
                    const double u = 1.0 / (x + c);
                    u1 = u1 + u;
                    u2 = u2 + u * u;
                    u3 = u3 + u * u * u;
                    w1 = w1 + w;
                    uW = uW + u * w;
                    u2W = u2W + u * u * w;
                    xU = xU + x * u;
                    lnXU = lnXU + l * u;
                    xU2 = xU2 + x * u * u;
                    lnXU2 = lnXU2 + l * u * u;
                }
                SCOPED_TRACE(testing::Message() << data.name << ", " << rows << " rows, c " << c);
                // The line variant is given no logarithms (nullptr), and only its six sums are
                // checked.
                const core::engine::ShiftSums line =
                    core::engine::lineShiftSums({t.x.data(), t.w.data(), nullptr, rows}, c);
                expectSame(u1, line.u, "line u");
                expectSame(u2, line.u2, "line u2");
                expectSame(u3, line.u3, "line u3");
                expectSame(w1, line.w, "line w");
                expectSame(uW, line.uW, "line uW");
                expectSame(u2W, line.u2W, "line u2W");
                // The extended variant also takes lnX and is checked on nine sums. It is not
                // checked on w.
                const core::engine::ShiftSums extended = core::engine::extendedShiftSums(
                    {t.x.data(), t.w.data(), t.lnX.data(), rows}, c);
                expectSame(u1, extended.u, "u");
                expectSame(u2, extended.u2, "u2");
                expectSame(u3, extended.u3, "u3");
                expectSame(uW, extended.uW, "uW");
                expectSame(u2W, extended.u2W, "u2W");
                expectSame(xU, extended.xU, "xU");
                expectSame(lnXU, extended.lnXU, "lnXU");
                expectSame(xU2, extended.xU2, "xU2");
                expectSame(lnXU2, extended.lnXU2, "lnXU2");
            }
        }
    }
}

// Pieces cover every row once, call after call, with the helper taking part or not.
TEST(SearchedPasses, RowSharingCoversEveryRowOnce)
{
    // The row counts include an empty table, and 2048 and 2049 either side of a power of two.
    for (std::size_t rows : {std::size_t{0}, std::size_t{5}, std::size_t{2048}, std::size_t{2049},
                             std::size_t{10000}}) {
        for (std::size_t sharedFrom : {std::size_t{1}, std::size_t{1} << 30}) {
            RowSharing sharing(rows, sharedFrom);
            EXPECT_EQ(sharing.shared(), rows >= sharedFrom);
            // Fifty calls on one RowSharing check that reusing it never loses or repeats a row.
            for (int call = 0; call < 50; ++call) {
                // The counters are atomic, so increments from pieces that run at the same time are
                // not lost.
                std::vector<std::atomic<int>> visits(rows);
                // Each piece is the half-open range [begin, end).
                sharing.forRows([&](std::size_t begin, std::size_t end) {
                    for (std::size_t i = begin; i < end; ++i)
                        visits[i].fetch_add(1);
                });
                // A count of 0 means a skipped row, and a count of 2 means two pieces overlapped.
                for (std::size_t i = 0; i < rows; ++i)
                    ASSERT_EQ(visits[i].load(), 1) << "row " << i << " of " << rows;
            }
        }
    }
}

}  // namespace
