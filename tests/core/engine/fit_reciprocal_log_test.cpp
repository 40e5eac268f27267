/*
 * Tests of the reciprocal-logarithm fits: fitRecipLogLinear writes equation 37 (Ln Y on a
 * constant, 1/X, Ln X and X) and 38 (Y itself on the same terms), and fitRecipLogPower writes 39,
 * which replaces the X term with a searched power d X^e. Each test builds an AppState from X and Y
 * columns with tableOf, runs one or both fits (or the whole group through calculateGroupFour),
 * then reads the fit slots that slotOf finds and the report lines that lineOf and reportRange
 * return. The cases cover recovery of exact laws, skipping on data the logarithms cannot take, the
 * wide-layout switch, exact report blocks, the choice between the search's two passes, and
 * arithmetic failure abandoning only 39.
 */
#include "core/engine/fit_reciprocal_log.h"

#include "core/engine/report.h"
#include "fit_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using fittest::calculateGroupFour;
using fittest::EndCounter;
using fittest::expectNoNonFiniteText;
using fittest::lineOf;
using fittest::slotOf;
using fittest::tableOf;

// Gives count X values 0.5, 1.0, ..., 0.5 * count; all are positive and distinct, so no case built
// on them is skipped by the X checks (count 10 spans 0.5 to 5.0).
std::vector<double> onePointFive(int count)
{
    std::vector<double> xs;
    for (int i = 1; i <= count; ++i)
        xs.push_back(0.5 * i);
    return xs;
}

TEST(RecipLogFit, RecoversTheLinearLawsFromExactData)
{
    const std::vector<double> xs = onePointFive(10);
    // With lnY true, Y is the exponential of a + b/X + c Ln X + d X (a = 1, b = 2, c = 0.5, d =
    // 0.1), so Ln Y is exactly linear and 37 must recover it; with lnY false the right side is Y
    // itself, which 38 must recover.
    for (const bool lnY : {true, false}) {
        std::vector<double> ys;
        for (double x : xs) {
            // At the smallest X, 0.5, the right side is 1 + 4 - 0.35 + 0.05, about 4.7, so Y stays
            // positive in both passes and neither fit is skipped.
            const double right = 1 + 2 / x + 0.5 * std::log(x) + 0.1 * x;
            ys.push_back(lnY ? std::exp(right) : right);
        }
        core::state::AppState state = tableOf(xs, ys);
        core::engine::CalculationObserver silent;
        core::engine::fitRecipLogLinear(state, core::data::tableValues(state.data, true), silent);

        // slotOf gives 0 when the equation was not fitted, so the assert comes before any slot is
        // indexed.
        const auto k = static_cast<std::size_t>(slotOf(state, lnY ? 37 : 38));
        ASSERT_NE(k, 0u);
        EXPECT_NEAR(state.fits.fitCoefA[k], 1.0, 1e-9);
        EXPECT_NEAR(state.fits.fitCoefB[k], 2.0, 1e-9);
        EXPECT_NEAR(state.fits.fitCoefC[k], 0.5, 1e-9);
        EXPECT_NEAR(state.fits.fitCoefD[k], 0.1, 1e-9);
        // The linear laws have no exponent, so E is stored as exactly 0 rather than near it.
        EXPECT_EQ(state.fits.fitCoefE[k], 0.0);
        EXPECT_LT(state.fits.fitDev2[k], 1e-12);
    }
}

TEST(RecipLogFit, SearchFindsTheExponentOfExactData)
{
    const std::vector<double> xs = onePointFive(10);
    std::vector<double> ys;
    // The d X^e term uses e = 1.5, so the search must find 1.5; the tolerances are looser than for
    // 37 and 38 because the exponent comes from an iterative search.
    for (double x : xs)
        ys.push_back(std::exp(1 + 2 / x + 0.5 * std::log(x) + 0.1 * std::pow(x, 1.5)));
    core::state::AppState state = tableOf(xs, ys);
    core::engine::CalculationObserver silent;
    core::engine::fitRecipLogPower(state, core::data::tableValues(state.data, true), silent);

    const auto k = static_cast<std::size_t>(slotOf(state, 39));
    ASSERT_NE(k, 0u);
    EXPECT_NEAR(state.fits.fitCoefA[k], 1.0, 1e-6);
    EXPECT_NEAR(state.fits.fitCoefB[k], 2.0, 1e-6);
    EXPECT_NEAR(state.fits.fitCoefC[k], 0.5, 1e-6);
    EXPECT_NEAR(state.fits.fitCoefD[k], 0.1, 1e-6);
    EXPECT_NEAR(state.fits.fitCoefE[k], 1.5, 1e-6);
    EXPECT_LT(state.fits.fitDev2[k], 1e-8);
}

struct SkipCase
{
    const char *name;
    std::vector<double> xs;
    std::vector<double> ys;
    std::vector<int> equations;
    // Expected flag values after both fits; the test sets both to 1 beforehand, so a 0 here shows
    // the check cleared it.
    core::state::Flag xNegative;
    core::state::Flag yNegative;
    int endedCalls;  // "戻る" is shown after each block of 37/38 and on every way out of 39
};

// Test names show the case's name instead of its raw bytes.
void PrintTo(const SkipCase &c, std::ostream *out)
{
    *out << c.name;
}

class RecipLogSkip : public testing::TestWithParam<SkipCase>
{
};

TEST_P(RecipLogSkip, FitsOnlyWhatTheDataAllow)
{
    const SkipCase &c = GetParam();
    core::state::AppState state = tableOf(c.xs, c.ys);
    state.xNegativeFlag = 1;  // left from an earlier calculation: cleared by the check
    state.yNegativeFlag = 1;
    EndCounter observer;
    core::engine::fitRecipLogLinear(state, core::data::tableValues(state.data, true), observer);
    core::engine::fitRecipLogPower(state, core::data::tableValues(state.data, true), observer);

    // Slot 0 of fitEquationNo is not used and slots start at 1, so copying from begin() + 1 lists
    // the fitted equation numbers in the order they were written.
    std::vector<int> fitted(state.fits.fitEquationNo.begin() + 1, state.fits.fitEquationNo.end());
    EXPECT_EQ(fitted, c.equations);
    EXPECT_EQ(state.xNegativeFlag, c.xNegative);
    EXPECT_EQ(state.yNegativeFlag, c.yNegative);
    // In the skip cases 37 and 38 write no block, so the single ended call comes from 39's way
    // out; with all data positive there is one per block, 3 in all.
    EXPECT_EQ(observer.ended, c.endedCalls);
    // A table whose every fit is skipped must leave the report empty as well.
    if (c.equations.empty()) {
        EXPECT_EQ(state.listing.reportLineCount, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    DataConditions, RecipLogSkip,
    testing::Values(
        SkipCase{"AllPositive", {1, 2, 3, 4, 5, 6}, {2, 3, 5, 4, 6, 7}, {37, 38, 39}, 0, 0, 3},
        SkipCase{"NegativeY", {1, 2, 3, 4, 5, 6}, {2, 3, -1, 4, 6, 7}, {}, 0, 1, 1},
        SkipCase{"ZeroY", {1, 2, 3, 4, 5, 6}, {2, 3, 0, 4, 6, 7}, {}, 0, 0, 1},
        SkipCase{"ZeroX", {1, 2, 0, 4, 5, 6}, {2, 3, 5, 4, 6, 7}, {}, 0, 0, 1},
        SkipCase{"NegativeX", {1, -2, 3, 4, 5, 6}, {2, 3, 5, 4, 6, 7}, {}, 1, 0, 1}),
    [](const testing::TestParamInfo<SkipCase> &testCase) { return testCase.param.name; });

TEST(RecipLogFit, MoreThanTwentyRowsSwitchToTheWideLayoutEvenWhenSkipped)
{
    // Each tuple is (row count, first Y, expected layout): 20 rows keep layout 0, while 21 rows
    // switch it to -1 even with a negative first Y, which skips 39.
    for (const auto &[rows, yFirst, layout] :
         std::vector<std::tuple<int, double, int>>{{20, 1.0, 0}, {21, 1.0, -1}, {21, -1.0, -1}}) {
        std::vector<double> xs = onePointFive(rows);
        std::vector<double> ys(xs.size(), 2.0);
        for (std::size_t i = 0; i < ys.size(); ++i)
            ys[i] = 2.0 + 0.1 * static_cast<double>(i * i % 7);
        ys[0] = yFirst;
        core::state::AppState state = tableOf(xs, ys);
        // Reset to 0 so that any -1 seen afterwards can only have been set by fitRecipLogPower.
        state.data.wideEntryLayout = 0;
        core::engine::CalculationObserver silent;
        core::engine::fitRecipLogPower(state, core::data::tableValues(state.data, true), silent);
        EXPECT_EQ(state.data.wideEntryLayout, layout) << rows << " rows, first Y " << yFirst;
    }
}

TEST(RecipLogFit, WritesTheBlocksOf37And38EachAfterItsOwnSeparator)
{
    core::state::AppState state = tableOf({1, 2, 3, 4, 5, 6}, {2, 3, 5, 4, 6, 7});
    calculateGroupFour(state);

    // lineOf finds the header line; one line back takes in the separator above it, and reportRange
    // includes both ends of its range.
    const int first = lineOf(state, "<< 10--1 >> 37") - 1;
    ASSERT_GT(first, 0);
    const std::string separator(91, '-');
    const std::string columns =
        "   Ｘobs           Ｙobs          Ｙcal       Ｙcal-Ｙobs  (Ｙcal-Ｙobs)/Ｙobs";
    const std::vector<std::string> expected{
        separator,
        "<< 10--1 >> 37",
        columns,
        " 1.00000E+00    2.00000E+00    1.98343E+00    -1.65666E-02    -8.28328E-03",
        " 2.00000E+00    3.00000E+00    3.25559E+00     2.55587E-01     8.51955E-02",
        " 3.00000E+00    5.00000E+00    4.05244E+00    -9.47558E-01    -1.89512E-01",
        " 4.00000E+00    4.00000E+00    4.84698E+00     8.46983E-01     2.11746E-01",
        " 5.00000E+00    6.00000E+00    5.76923E+00    -2.30772E-01    -3.84620E-02",
        " 6.00000E+00    7.00000E+00    6.88775E+00    -1.12245E-01    -1.60351E-02",
        " ",
        "(37) Ln(Ｙ)＝  1.81739E+00 -1.38000E+00 / Ｘ  -6.37528E-01Ｌn（Ｘ）  + 2.47442E-01Ｘ",
        " ",
        "    Dev1=  4.01619E-01    (max=  9.47558E-01)",
        "    Dev2=  9.15389E-02    (max=  2.11746E-01)",
        " ",
        separator,
        "<< 10--2 >> 38",
        columns,
        " 1.00000E+00    2.00000E+00    1.96257E+00    -3.74257E-02    -1.87129E-02",
        " 2.00000E+00    3.00000E+00    3.36770E+00     3.67699E-01     1.22566E-01",
        " 3.00000E+00    5.00000E+00    4.05584E+00    -9.44156E-01    -1.88831E-01",
        " 4.00000E+00    4.00000E+00    4.86127E+00     8.61268E-01     2.15317E-01",
        " 5.00000E+00    6.00000E+00    5.82627E+00    -1.73734E-01    -2.89557E-02",
        " 6.00000E+00    7.00000E+00    6.92635E+00    -7.36508E-02    -1.05215E-02",
        " ",
        "(38) Ｙ＝  7.67234E+00 -7.73095E+00 / Ｘ  -6.46549E+00Ｌn（Ｘ）  + 2.02118E+00Ｘ",
        " ",
        "    Dev1=  4.09656E-01    (max=  9.44156E-01)",
        "    Dev2=  9.74841E-02    (max=  2.15317E-01)",
        " ",
    };
    EXPECT_EQ(
        core::engine::reportRange(state, first, first + static_cast<int>(expected.size()) - 1),
        expected);

    // The stored equation text repeats the report's 38 line without its "(38) " prefix.
    const auto k = static_cast<std::size_t>(slotOf(state, 38));
    EXPECT_EQ(state.fits.fitEquationText[k],
              "Ｙ＝  7.67234E+00 -7.73095E+00 / Ｘ  -6.46549E+00Ｌn（Ｘ）  + 2.02118E+00Ｘ");
}

TEST(RecipLogFit, WritesTheBlockOf39WithItsBaseTenLine)
{
    // Noisy data around Ln Y = 1 + 2/X + 0.5 Ln X + 0.1 X^1.5, with an X of 12 so that the first
    // pass starts at 0.9. The least-squares exponent, 1.30160, was found independently by
    // bisection on the derivative of the squared error; the second pass's error sum is larger.
    core::state::AppState state =
        tableOf({1, 2, 3, 4, 6, 8, 12}, {22.874, 13.591, 16.048, 18.975, 40.809, 96.782, 689.552});
    calculateGroupFour(state);

    // Two lines back takes in the blank line and the separator that come before 39's header.
    const int first = lineOf(state, "<< 10--3 >> 39") - 2;
    ASSERT_GT(first, 0);
    const std::vector<std::string> expected{
        " ",
        std::string(91, '-'),
        "<< 10--3 >> 39",
        "   Ｘobs           Ｙobs          Ｙcal       Ｙcal-Ｙobs  (Ｙcal-Ｙobs)/Ｙobs",
        " 1.00000E+00    2.28740E+01    2.28310E+01    -4.30092E-02    -1.88027E-03",
        " 2.00000E+00    1.35910E+01    1.38612E+01     2.70234E-01     1.98833E-02",
        " 3.00000E+00    1.60480E+01    1.52491E+01    -7.98899E-01    -4.97819E-02",
        " 4.00000E+00    1.89750E+01    1.97690E+01     7.93975E-01     4.18432E-02",
        " 6.00000E+00    4.08090E+01    4.06528E+01    -1.56165E-01    -3.82674E-03",
        " 8.00000E+00    9.67820E+01    9.62614E+01    -5.20557E-01    -5.37865E-03",
        " 1.20000E+01    6.89552E+02    6.90582E+02     1.03046E+00     1.49439E-03",
        " ",
        "(39) Ln(Ｙ)＝  1.15240E+00  +  1.78581E+00 / Ｘ  +  1.66874E-01 Ln(Ｘ)  +  1.89905E-01 Ｘ "
        "^ "
        "(  1.30160E+00)",
        "(39)'Log (Ｙ) =  5.00482E-01  +  7.75568E-01 / Ｘ  +  1.66874E-01 Log (Ｘ)  +  "
        "8.24748E-02Ｘ ^ (  1.30160E+00)",
        " ",
        "    Dev1=  5.16186E-01    (max=  1.03046E+00)",
        "    Dev2=  1.77269E-02    (max=  4.97819E-02)",
    };
    EXPECT_EQ(
        core::engine::reportRange(state, first, first + static_cast<int>(expected.size()) - 1),
        expected);
    // The block ends with its Dev2 line: the summary's form feed follows directly.
    EXPECT_EQ(state.listing.reportLines[static_cast<std::size_t>(first) + expected.size()], "\f");

    const auto k = static_cast<std::size_t>(slotOf(state, 39));
    ASSERT_NE(k, 0u);
    EXPECT_EQ(state.fits.fitEquationText[k],
              "Ln(Ｙ)＝  1.15240E+00  +  1.78581E+00 / Ｘ  +  1.66874E-01 Ln(Ｘ)  +  1.89905E-01 "
              "Ｘ ^(  1.30160E+00)");
    // The exponent must match the bisection value 1.3015963... to within 1e-8, and A is checked
    // against its matching value.
    EXPECT_NEAR(state.fits.fitCoefE[k], 1.3015963015409762, 1e-8);
    EXPECT_NEAR(state.fits.fitCoefA[k], 1.1524027495636167, 1e-8);
}

TEST(RecipLogFit, TakesTheSecondPassWhenItsRelativeErrorSumIsSmaller)
{
    // Near e = 0 the term d X^e stands in for (Ln X)^2, where R is 1 to within the tolerance, so
    // the second pass stops at its start 0.01022. For these data its mean relative error,
    // 2.0937E-02, beats the 2.18893E-02 of the first pass's exponent 1.31090.
    core::state::AppState state =
        tableOf({1, 2, 3, 4, 5, 6, 7}, {22.874, 13.591, 16.048, 18.975, 28.015, 41.219, 59.187});
    core::engine::CalculationObserver silent;
    core::engine::fitRecipLogPower(state, core::data::tableValues(state.data, true), silent);

    const auto k = static_cast<std::size_t>(slotOf(state, 39));
    ASSERT_NE(k, 0u);
    // Exact equality holds because the second pass stops at its starting exponent 0.01022 without
    // moving, and its mean relative error 0.0209367 is smaller than that of the first pass.
    EXPECT_EQ(state.fits.fitCoefE[k], 0.01022);
    EXPECT_NEAR(state.fits.fitDev2[k], 0.0209367, 1e-6);
}

TEST(RecipLogFit, ArithmeticErrorInTheSearchAbandons39AndKeepsEarlierBlocks)
{
    // For these data the secant phase of the first pass jumps from e = 6.4 to 395.3, where
    // 6^e is still finite but its square, a term of Σx^(2e), overflows; 37 and 38 are unaffected.
    core::state::AppState state = tableOf({1, 2, 3, 4, 5, 6}, {8, 9, 5, 8, 9, 6});
    EndCounter observer;
    core::engine::fitRecipLogLinear(state, core::data::tableValues(state.data, true), observer);
    // Line and slot counts are taken after 37 and 38 so that the checks below can show 39 added
    // neither.
    const int linesBefore = state.listing.reportLineCount;
    const int slotsBefore = state.fits.fitCount;
    core::engine::fitRecipLogPower(state, core::data::tableValues(state.data, true), observer);

    EXPECT_EQ(state.listing.reportLineCount, linesBefore);
    EXPECT_EQ(state.fits.fitCount, slotsBefore);
    EXPECT_EQ(slotOf(state, 39), 0);
    // One ended call per block already written by fitRecipLogLinear, plus one for 39's way out
    // when it gives up.
    EXPECT_EQ(observer.ended, slotsBefore + 1);
    // Also checks that no inf or nan text reached the report from the overflowed sums.
    expectNoNonFiniteText(state);
}

TEST(RecipLogFit, DegenerateTablesNeverPrintNonFiniteNumbers)
{
    // Tables in order: one row, two rows, all X equal, constant Y, X near 1E-200 whose reciprocals
    // reach 1E+200, and Y alternating between 1E+300 and 1E-300.
    const std::vector<std::pair<std::vector<double>, std::vector<double>>> tables{
        {{2}, {3}},
        {{1, 2}, {1, 4}},
        {{3, 3, 3, 3, 3}, {1, 2, 3, 4, 5}},
        {{1, 2, 3, 4, 5}, {7, 7, 7, 7, 7}},
        {{1e-200, 2e-200, 3e-200, 4e-200, 5e-200}, {1, 2, 3, 4, 5}},
        {{1, 2, 3, 4, 5}, {1e300, 1e-300, 1e300, 1e-300, 1e300}},
    };
    for (const auto &[xs, ys] : tables) {
        core::state::AppState state = tableOf(xs, ys);
        calculateGroupFour(state);
        expectNoNonFiniteText(state);
        // Fit slots run from 1 to fitCount, and every coefficient kept in them must be finite as
        // well as the printed text.
        for (int k = 1; k <= state.fits.fitCount; ++k) {
            const auto s = static_cast<std::size_t>(k);
            EXPECT_TRUE(std::isfinite(state.fits.fitDev2[s]) &&
                        std::isfinite(state.fits.fitCoefE[s]));
        }
    }
}

}  // namespace
