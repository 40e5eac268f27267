/*
 * Tests the hyperbolic group of fits: 30 fits Ln(Y) = a + b/(X + c), 31 fits Y = a + b/(X + c),
 * and 32 fits Ln(Y) with extra d·X and e·Ln(X) terms. Each procedure takes table values of the
 * state's data, writes its opening lines and block to the listing, fills a fit slot, and ends with
 * one observer end call. The tests check exact listing lines, which blocks each kind of bad data
 * leaves out, the sign flags and wide layout flag left in the state, and accuracy on exact,
 * reference and random data. shape folds a listing into a short string, so the skip cases can
 * state their expected layout in a few characters.
 */
#include "core/engine/fit_hyperbolic.h"

#include "core/engine/report_text.h"
#include "core/engine/summary.h"
#include "fit_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using fittest::EndCounter;
using fittest::exactText;
using fittest::kSeparator;
using fittest::listing;
using fittest::readRefData;
using fittest::Row;
using fittest::slotOf;
using fittest::tableOf;

// The order 30, 31, 32 is what the shape strings expect, and the sign flags end up holding 32's
// check.
void runGroup(core::state::AppState &state, core::engine::CalculationObserver &observer)
{
    // Each procedure gets its own tableValues call, since 30 leaves Ln(Y) in the working arrays.
    core::engine::fitLnHyperbolic(state, core::data::tableValues(state.data, true), observer);
    core::engine::fitHyperbolic(state, core::data::tableValues(state.data, true), observer);
    core::engine::fitLnHyperbolicExtended(state, core::data::tableValues(state.data, true),
                                          observer);
}

// The listing with every block folded to "[No]": blank lines read "_", separators "-".
std::string shape(const core::state::AppState &state)
{
    // A block runs from its "<< 8--" header through its Dev2 line and becomes "[" plus the text
    // after the 11-character prefix "<< 8--1 >> ", so "<< 8--1 >> 30" gives "[30]"; any other line
    // gives "?".
    std::string out;
    bool inBlock = false;
    for (const std::string &line : listing(state)) {
        if (inBlock) {
            // Stays in the block until its Dev2 line, so data, equation and deviation lines add
            // nothing.
            inBlock = line.rfind("    Dev2= ", 0) != 0;
        } else if (line.rfind("<< 8--", 0) == 0) {
            out += "[" + line.substr(11) + "]";
            inBlock = true;
        } else if (line == " ") {
            out += "_";
        } else if (line == kSeparator) {
            out += "-";
        } else {
            out += "?";
        }
    }
    return out;
}

TEST(HyperbolicFit, WritesTheLnBlockWithItsBase10Line)
{
    // Expected numbers from an independent re-computation of the two-pass search on these rows.
    core::state::AppState state = tableOf({{"0.5", "20"}, {"1", "10.5"}, {"2", "6"}, {"4", "4.3"}});
    EndCounter observer;
    core::engine::fitLnHyperbolic(state, core::data::tableValues(state.data, true), observer);

    // Blank, separator, header, column titles, four rows, blank, equation, base-10 line, blank,
    // Dev1 and Dev2. The base-10 line divides a and b by ln 10 (1.00272 / 2.302585 gives 0.43547)
    // and keeps c as it is.
    const std::vector<std::string> expected{
        " ",
        kSeparator,
        "<< 8--1 >> 30",
        "   Ｘobs           Ｙobs          Ｙcal       Ｙcal-Ｙobs  (Ｙcal-Ｙobs)/Ｙobs",
        " 5.00000E-01    2.00000E+01    2.00602E+01     6.01704E-02     3.00852E-03",
        " 1.00000E+00    1.05000E+01    1.03777E+01    -1.22318E-01    -1.16493E-02",
        " 2.00000E+00    6.00000E+00    6.09770E+00     9.77008E-02     1.62835E-02",
        " 4.00000E+00    4.30000E+00    4.26813E+00    -3.18673E-02    -7.41099E-03",
        " ",
        "(30) Ln(Ｙ)＝  1.00272E+00  +  2.02447E+00 / ( Ｘ   +  5.14251E-01 )",
        "(30)'Log (Ｙ) =  4.35474E-01  +  8.79214E-01 / ( Ｘ   +  5.14251E-01 )",
        " ",
        "    Dev1=  7.80141E-02    (max=  1.22318E-01)",
        "    Dev2=  9.58808E-03    (max=  1.62835E-02)",
    };
    EXPECT_EQ(listing(state), expected);
    // The block fills slot 1, the first slot.
    ASSERT_EQ(state.fits.fitCount, 1);
    EXPECT_EQ(state.fits.fitEquationNo[1], 30);
    EXPECT_EQ(state.fits.fitEquationText[1],
              "Ln(Ｙ)＝  1.00272E+00  +  2.02447E+00 / ( Ｘ   +  5.14251E-01 )");
    EXPECT_NEAR(state.fits.fitCoefC[1], 0.514251, 1E-6);
    EXPECT_EQ(observer.ended, 1);
    // The working arrays keep Ln(Y) after the fit.
    EXPECT_DOUBLE_EQ(state.data.yValue[2], std::log(10.5));
}

TEST(HyperbolicFit, EquationLinesOfThePlainAndExtendedForms)
{
    std::vector<Row> rows;
    // Y = 2 + 30/(X + 4) exactly, so 31 must find a = 2, b = 30, c = 4 and a Dev2 under 1E-8.
    for (int i = 1; i <= 10; ++i) {
        const double x = i;
        rows.push_back({exactText(x), exactText(2.0 + 30.0 / (x + 4.0))});
    }
    core::state::AppState state = tableOf(rows);
    EndCounter observer;
    runGroup(state, observer);

    const int plain = slotOf(state, 31);
    ASSERT_NE(plain, 0);
    EXPECT_EQ(state.fits.fitEquationText[static_cast<std::size_t>(plain)],
              "Ｙ＝  2.00000E+00  +  3.00000E+01 / ( Ｘ  +  4.00000E+00 )");
    const std::vector<std::string> lines = listing(state);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "(31)  Ｙ=  2.00000E+00  +  3.00000E+01 / ( Ｘ  +  4.00000E+00 )"),
              lines.end());
    EXPECT_LT(state.fits.fitDev2[static_cast<std::size_t>(plain)], 1E-8);

    // 32: the equation line, its base-10 line and the slot text differ in small ways.
    const int extended = slotOf(state, 32);
    ASSERT_NE(extended, 0);
    const auto k = static_cast<std::size_t>(extended);
    // 32's coefficients are read back, so the expected texts are built with the same formatters
    // instead of fixed numbers.
    const double a = state.fits.fitCoefA[k], b = state.fits.fitCoefB[k], c = state.fits.fitCoefC[k],
                 d = state.fits.fitCoefD[k], e = state.fits.fitCoefE[k];
    using core::engine::formatSci;
    using core::engine::joinTerm;
    const double ln10 = 2.302585093;
    // The slot text has " ) " before the d term, while the listing line has " )" with no space
    // after it.
    EXPECT_EQ(state.fits.fitEquationText[k], "Ln(Ｙ)＝ " + formatSci(a) + " " + joinTerm(b) +
                                                 " / ( Ｘ" + joinTerm(c) + " ) " + joinTerm(d) +
                                                 "Ｘ" + joinTerm(e) + "Ｌn(Ｘ)");
    const auto header = std::find(lines.begin(), lines.end(), "<< 8--3 >> 32");
    ASSERT_NE(header, lines.end());
    // After the header come the column titles and ten data rows, then a blank line; 2 + 10 + 1
    // reaches the equation line.
    const auto equation = header + 2 + 10 + 1;
    EXPECT_EQ(*equation, "(32) Ln(Ｙ)＝ " + formatSci(a) + " " + joinTerm(b) + " / ( Ｘ" +
                             joinTerm(c) + " )" + joinTerm(d) + "Ｘ" + joinTerm(e) + "Ｌn(Ｘ)");
    // The base-10 line divides a, b and d by ln 10, keeps c and e, and ends with the Log term.
    EXPECT_EQ(*(equation + 1), "(32)'Log(Ｙ) = " + formatSci(a / ln10) + " " + joinTerm(b / ln10) +
                                   " / ( Ｘ" + joinTerm(c) + " )" + joinTerm(d / ln10) + "Ｘ" +
                                   joinTerm(e) + " Log（Ｘ）");
    EXPECT_EQ(*(equation + 2), " ");
    // The group's blocks end with their Dev2 line.
    EXPECT_EQ(lines.back().rfind("    Dev2= ", 0), 0u);
}

// One data set with the folded listing and the two sign flags it must leave.
struct SkipCase
{
    const char *name;
    std::vector<Row> rows;
    std::string shape;                // the listing, blocks folded
    core::state::Flag xNegativeFlag;  // as the last check (32) leaves them
    core::state::Flag yNegativeFlag;
};

// Test names show the case's name instead of its raw bytes.
void PrintTo(const SkipCase &c, std::ostream *out)
{
    *out << c.name;
}

class HyperbolicSkip : public testing::TestWithParam<SkipCase>
{
};

// A fresh state and observer for each data set; only the listing's shape and the two flags are
// compared.
TEST_P(HyperbolicSkip, WritesOnlyTheLinesTheDataAllow)
{
    core::state::AppState state = tableOf(GetParam().rows);
    EndCounter observer;
    runGroup(state, observer);
    EXPECT_EQ(shape(state), GetParam().shape);
    EXPECT_EQ(state.xNegativeFlag, GetParam().xNegativeFlag);
    EXPECT_EQ(state.yNegativeFlag, GetParam().yNegativeFlag);
    EXPECT_EQ(observer.ended, 3);  // "戻る" after every procedure, skipped or not
}

// In a shape, "_" is a blank line, "-" a separator and "[30]" a whole block, so "_-[30]" is one
// procedure's opening followed by its block.
INSTANTIATE_TEST_SUITE_P(
    Data, HyperbolicSkip,
    testing::Values(
        SkipCase{"AllSuitable",
                 {{"1", "5"}, {"2", "3"}, {"4", "2.2"}, {"8", "1.9"}},
                 "_-[30]_-[31]_-[32]",
                 0,
                 0},
        // X below 0.5: only 31's opening lines, before its check.
        SkipCase{"XBelowHalf", {{"0.3", "5"}, {"2", "3"}, {"4", "2.2"}, {"8", "1.9"}}, "_-", 0, 0},
        SkipCase{"XZero", {{"0", "5"}, {"2", "3"}, {"4", "2.2"}, {"8", "1.9"}}, "_-", 0, 0},
        SkipCase{"XNegative", {{"-1", "5"}, {"2", "3"}, {"4", "2.2"}, {"8", "1.9"}}, "_-", 1, 0},
        // Y = 0: 30 and 32 write their opening, then leave out the equation.
        SkipCase{"YZero", {{"1", "5"}, {"2", "0"}, {"4", "2.2"}, {"8", "1.9"}}, "_-_-[31]_-", 0, 0},
        // Negative Y: 30 and 32 stop at the sign check, before any line.
        SkipCase{
            "YNegative", {{"1", "5"}, {"2", "-3"}, {"4", "2.2"}, {"8", "1.9"}}, "_-[31]", 0, 1},
        // All X equal: no straight line through 1/(X + c); the equations are left out.
        SkipCase{"AllXEqual", {{"2", "5"}, {"2", "3"}, {"2", "2.2"}}, "_-_-_-", 0, 0},
        SkipCase{"NoRows", {}, "_-_-_-", 0, 0}),
    [](const testing::TestParamInfo<SkipCase> &param) { return param.param.name; });

TEST(HyperbolicFit, ZeroYTakesTheSubstituteDenominatorIn31)
{
    // The zero Y in row 2 keeps 30 and 32 from writing an equation, but 31 still fits and reports.
    core::state::AppState state = tableOf({{"1", "5"}, {"2", "0"}, {"4", "2.2"}, {"8", "1.9"}});
    EndCounter observer;
    runGroup(state, observer);
    const int slot = slotOf(state, 31);
    ASSERT_NE(slot, 0);
    // The relative error of the zero row is Ycal / 1E-20.
    EXPECT_GT(state.fits.fitMaxRelError[static_cast<std::size_t>(slot)], 1E15);
}

TEST(HyperbolicFit, FlagsHoldTheLastDataCheck)
{
    // 30 counts X = 0 as negative, 32 does not.
    core::state::AppState state = tableOf({{"0", "5"}, {"2", "3"}});
    EndCounter observer;
    core::engine::fitLnHyperbolic(state, core::data::tableValues(state.data, true), observer);
    // After 30 the flag is 1 for X = 0; 32 then resets it to 0, so the flag reflects only the last
    // procedure.
    EXPECT_EQ(state.xNegativeFlag, 1);
    core::engine::fitLnHyperbolicExtended(state, core::data::tableValues(state.data, true),
                                          observer);
    EXPECT_EQ(state.xNegativeFlag, 0);
}

TEST(HyperbolicFit, MoreThanTwentyRowsSelectTheWideLayoutEvenWhenNothingIsReported)
{
    // Every row has X = 0.3, below 0.5, so nothing is reported; yet 21 rows set the wide layout to
    // -1, and 20 rows set it to 1.
    for (const int n : {20, 21}) {
        core::state::AppState state =
            tableOf(std::vector<Row>(static_cast<std::size_t>(n), {"0.3", "1"}));
        EndCounter observer;
        runGroup(state, observer);
        EXPECT_EQ(state.fits.fitCount, 0);
        EXPECT_EQ(state.data.wideEntryLayout, n > 20 ? -1 : 1) << n << " rows";
    }
}

TEST(HyperbolicFit, RecoversThePoleShiftOfExactAntoineData)
{
    // Ln P = 18.5 - 3985/(T + 233.4)
    std::vector<Row> rows;
    // Ten exact rows, T = 10 to 100; 30 must recover c, a and b to a relative 1E-6, and the grade
    // of its Dev2 must read "100".
    for (int t = 10; t <= 100; t += 10)
        rows.push_back(
            {exactText(t), exactText(std::exp(18.5 - 3985.0 / (static_cast<double>(t) + 233.4)))});
    core::state::AppState state = tableOf(rows);
    EndCounter observer;
    core::engine::fitLnHyperbolic(state, core::data::tableValues(state.data, true), observer);
    ASSERT_EQ(state.fits.fitCount, 1);
    EXPECT_NEAR(state.fits.fitCoefC[1], 233.4, 233.4 * 1E-6);
    EXPECT_NEAR(state.fits.fitCoefA[1], 18.5, 18.5 * 1E-6);
    EXPECT_NEAR(state.fits.fitCoefB[1], -3985.0, 3985.0 * 1E-6);
    EXPECT_EQ(core::engine::gradeText(state.fits.fitDev2[1]), "100");
}

TEST(HyperbolicFit, WaterVapourGivesAnAntoineEquation)
{
    core::state::AppState state = tableOf(readRefData("water_vp_crc.dat"));
    EndCounter observer;
    core::engine::fitLnHyperbolic(state, core::data::tableValues(state.data, true), observer);
    ASSERT_EQ(state.fits.fitCount, 1);
    const double a = state.fits.fitCoefA[1];
    const double b = state.fits.fitCoefB[1];
    const double c = state.fits.fitCoefC[1];
    // Published (CRC set 1, in kPa): A' = 7.196213, B' = -1730.63, C = 233.426.
    EXPECT_NEAR(a / 2.302585093, 7.196213, 0.01);
    EXPECT_NEAR(b / 2.302585093, -1730.63, 1730.63 * 0.005);
    EXPECT_NEAR(c, 233.426, 1.0);
    // The least-squares optimum on Ln(Y) for these rows.
    EXPECT_NEAR(c, 233.801742, 233.801742 * 1E-6);
    EXPECT_NEAR(a, 16.5793290, 16.5793290 * 1E-6);
    EXPECT_NEAR(b, -3991.90421, 3991.90421 * 1E-6);
    EXPECT_EQ(state.fits.fitEquationText[1],
              "Ln(Ｙ)＝  1.65793E+01  - 3.99190E+03 / ( Ｘ   +  2.33802E+02 )");
    // Dev2, the mean absolute relative error, must match to within 1E-7.
    EXPECT_NEAR(state.fits.fitDev2[1], 7.0972E-04, 1E-7);
}

TEST(HyperbolicFit, Mgh10ComesCloseToTheLogScaleOptimum)
{
    core::state::AppState state = tableOf(readRefData("nist_mgh10.dat"));
    EndCounter observer;
    core::engine::fitLnHyperbolic(state, core::data::tableValues(state.data, true), observer);
    ASSERT_EQ(state.fits.fitCount, 1);
    // The search stops on the ratio, within 1E-10 of 1; R is flat in c here, so c agrees with the
    // exact optimum (a = -5.14482762, b = 6148.77880, c = 344.107391) to about 1E-6.
    EXPECT_NEAR(state.fits.fitCoefA[1], -5.14482762, 5.14482762 * 1E-5);
    EXPECT_NEAR(state.fits.fitCoefB[1], 6148.77880, 6148.77880 * 1E-5);
    EXPECT_NEAR(state.fits.fitCoefC[1], 344.107391, 344.107391 * 1E-5);
}

TEST(HyperbolicFit, Misra1dReachesTheCertifiedSumOfSquares)
{
    const std::vector<Row> rows = readRefData("nist_misra1d.dat");
    core::state::AppState state = tableOf(rows);
    EndCounter observer;
    // Only 31 runs; the sum of squares is recomputed from the text rows and must not exceed the
    // certified value.
    core::engine::fitHyperbolic(state, core::data::tableValues(state.data, true), observer);
    ASSERT_EQ(state.fits.fitCount, 1);
    const double a = state.fits.fitCoefA[1];
    const double b = state.fits.fitCoefB[1];
    const double c = state.fits.fitCoefC[1];
    double sumOfSquares = 0.0;
    for (const Row &row : rows) {
        const double residual = a + b / (std::stod(row.x) + c) - std::stod(row.y);
        sumOfSquares += residual * residual;
    }
    EXPECT_LE(sumOfSquares, 5.6419295283E-02);
    // c must match the certified value to a relative 1E-4.
    EXPECT_NEAR(c, 3425.76397, 3425.76397 * 1E-4);
}

TEST(HyperbolicFit, NoNumberThatIsNotFiniteReachesTheReport)
{
    std::mt19937 random(8);
    std::uniform_int_distribution<int> rowCount(0, 8);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    auto value = [&]() {
        // Reusing the 0..8 row count for the kind gives 0 for 3 of 9 draws (a value in 0.5..1.5),
        // 1 for 2 of 9 (positive over 60 decades) and a signed wide value for the other 4 of 9.
        const int kind = rowCount(random) % 4;
        if (kind == 0)
            return 0.5 + std::fabs(mantissa(random));
        if (kind == 1)
            return std::fabs(mantissa(random)) * std::pow(10.0, exponent(random));
        return mantissa(random) * std::pow(10.0, exponent(random));
    };
    for (int run = 0; run < 400; ++run) {
        std::vector<Row> rows(static_cast<std::size_t>(rowCount(random)));
        for (Row &row : rows) {
            // X is always at least 0.5, so the X checks pass and the Y values alone decide which
            // blocks are written.
            row.x = exactText(std::fabs(value()) + 0.5);
            row.y = exactText(value());
        }
        core::state::AppState state = tableOf(rows);
        EndCounter observer;
        runGroup(state, observer);
        for (const std::string &line : listing(state)) {
            ASSERT_EQ(line.find("nan"), std::string::npos) << line;
            ASSERT_EQ(line.find("NaN"), std::string::npos) << line;
            ASSERT_EQ(line.find("INF"), std::string::npos) << line;
        }
        // Every slot that was filled must hold a finite c and Dev2.
        for (int k = 1; k <= state.fits.fitCount; ++k) {
            const auto s = static_cast<std::size_t>(k);
            ASSERT_TRUE(std::isfinite(state.fits.fitCoefC[s]) &&
                        std::isfinite(state.fits.fitDev2[s]));
        }
    }
}

}  // namespace
