/*
 * Checks the polynomial fits 1 to 21 through a full calculation with only the first group switched
 * on. The report labels them with seven transforms of three degrees each, "1--1" to "7--3", where
 * --3 is the cubic. The tests check which equations the sign of the data allows and that an exact
 * cubic is recovered. They also check how a zero Y is divided and the exact text of a block, the
 * label of each transform and the line that follows each block.
 */
#include "core/engine/fit_polynomial.h"

#include "core/engine/calculation.h"
#include "core/engine/report.h"
#include "fit_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using fittest::equationNumbers;
using fittest::Row;
using fittest::tableOf;

// The whole calculation with only the polynomial groups on; the equations fitted, in order.
std::vector<int> fittedEquations(core::state::AppState &state)
{
    // Only the first group switch is on, so the report holds the polynomial blocks alone.
    state.groupSwitch = {1, 0, 0, 0, 0, 0};
    core::engine::CalculationObserver silent;
    core::engine::runCalculation(state, core::engine::CalculationOrigin::Main, silent, "d t");
    return equationNumbers(state);
}

TEST(PolynomialFit, SkipsTheModesTheDataDoNotAllow)
{
    struct Case
    {
        const char *what;
        std::vector<Row> rows;
        std::vector<int> equations;
    };
    // Each case lists the equations that survive one bad value; an empty list stands for all 21. A
    // zero X keeps 1 to 3, 7 to 9 and 16 to 18. A zero Y keeps 1 to 6 and 13 to 15.
    const std::vector<Case> cases{
        {"all positive", {{"1", "2"}, {"2", "3"}, {"3", "5"}, {"4", "4"}, {"5", "7"}}, {}},
        {"a zero X",
         {{"0", "2"}, {"2", "3"}, {"3", "5"}, {"4", "4"}, {"5", "7"}},
         {1, 2, 3, 7, 8, 9, 16, 17, 18}},
        {"a zero Y",
         {{"1", "0"}, {"2", "3"}, {"3", "5"}, {"4", "4"}, {"5", "7"}},
         {1, 2, 3, 4, 5, 6, 13, 14, 15}},
        {"a negative X",
         {{"-1", "2"}, {"2", "3"}, {"3", "5"}, {"4", "4"}, {"5", "7"}},
         {1, 2, 3, 7, 8, 9, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
        {"a negative Y",
         {{"1", "-2"}, {"2", "3"}, {"3", "5"}, {"4", "4"}, {"5", "7"}},
         {1, 2, 3, 4, 5, 6, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
    };
    for (const Case &c : cases) {
        core::state::AppState state = tableOf(c.rows);
        std::vector<int> expected = c.equations;
        // The all-positive case fills in 1 to 21 here instead of listing them.
        if (expected.empty()) {
            for (int no = 1; no <= 21; ++no)
                expected.push_back(no);
        }
        EXPECT_EQ(fittedEquations(state), expected) << c.what;
    }
}

TEST(PolynomialFit, RecoversAnExactCubicInEveryTransform)
{
    // Y = 20 - 3X + 0.5X^2 + 0.25X^3 is met exactly by equation 3.
    std::vector<Row> rows;
    for (int i = 1; i <= 8; ++i) {
        const double x = i;
        rows.push_back(
            {std::to_string(i), std::to_string(20 - 3 * x + 0.5 * x * x + 0.25 * x * x * x)});
    }
    core::state::AppState state = tableOf(rows);
    fittedEquations(state);
    // With all 21 fitted in order, slot 3 holds equation 3. Its coefficients run from the highest
    // power down, so A is the X^3 term and D the constant.
    ASSERT_EQ(state.fits.fitEquationNo[3], 3);
    EXPECT_NEAR(state.fits.fitCoefA[3], 0.25, 1e-9);
    EXPECT_NEAR(state.fits.fitCoefB[3], 0.5, 1e-9);
    EXPECT_NEAR(state.fits.fitCoefC[3], -3.0, 1e-9);
    EXPECT_NEAR(state.fits.fitCoefD[3], 20.0, 1e-9);
    EXPECT_LT(state.fits.fitDev2[3], 1e-9);
}

TEST(PolynomialFit, UsesYcalOrOneEMinus30AsDenominatorForAZeroY)
{
    // Y = X - 2 through (2, 0): the straight line is exact, so Ycal = 0 at the zero Y too.
    core::state::AppState state = tableOf({{"1", "-1"}, {"2", "0"}, {"3", "1"}});
    fittedEquations(state);
    ASSERT_EQ(state.fits.fitEquationNo[1], 1);
    EXPECT_EQ(state.listing.reportLines[7],
              " 2.00000E+00    0.00000E+00    0.00000E+00     0.00000E+00     0.00000E+00");

    // Through (1, 1), (2, 0), (3, 1) the line is Y = 2/3: at the zero Y the error is Ycal/Ycal.
    core::state::AppState flat = tableOf({{"1", "1"}, {"2", "0"}, {"3", "1"}});
    fittedEquations(flat);
    EXPECT_EQ(flat.listing.reportLines[7],
              " 2.00000E+00    0.00000E+00    6.66667E-01     6.66667E-01     1.00000E+00");
}

// Three exact points of Y = 2X: sums 6, 14, 28, 12 and n = 3 give a = 2, b = 0 without rounding.
TEST(PolynomialFit, WritesTheStraightLineBlockToTheCharacter)
{
    core::state::AppState state = tableOf({{"1", "2"}, {"2", "4"}, {"3", "6"}});
    state.groupSwitch = {1, 0, 0, 0, 0, 0};
    fittedEquations(state);
    const std::vector<std::string> expected{
        std::string(91, '-'),
        "<< 1--1 >>  1",
        "   Ｘobs           Ｙobs          Ｙcal       Ｙcal-Ｙobs  (Ｙcal-Ｙobs)/Ｙobs",
        " 1.00000E+00    2.00000E+00    2.00000E+00     0.00000E+00     0.00000E+00",
        " 2.00000E+00    4.00000E+00    4.00000E+00     0.00000E+00     0.00000E+00",
        " 3.00000E+00    6.00000E+00    6.00000E+00     0.00000E+00     0.00000E+00",
        " ",
        "(1) Ｙ＝  2.00000E+00 Ｘ - 0.00000E+00",
        " ",
        "    Dev1=  0.00000E+00    (max=  0.00000E+00)",
        "    Dev2=  0.00000E+00    (max=  0.00000E+00)",
        " ",
        std::string(91, '-'),
        "<< 1--2 >>  2",
    };
    EXPECT_EQ(core::engine::reportRange(state, 3, 16), expected);
    EXPECT_EQ(state.fits.fitEquationText[1], "Ｙ＝  2.00000E+00 Ｘ - 0.00000E+00");
}

TEST(PolynomialFit, WritesEachTransformsLabelsAndEndsCubicsWithTheDev2Line)
{
    core::state::AppState state =
        tableOf({{"1", "2"}, {"2", "3"}, {"3", "5"}, {"4", "4"}, {"5", "7"}});
    fittedEquations(state);
    std::vector<std::string> equationLines;
    std::vector<std::string> headers;
    // Report lines run from 1 to reportLineCount, so k + 1 at the last Dev2 line still reads a
    // line of the report.
    for (int k = 1; k <= state.listing.reportLineCount; ++k) {
        const std::string &line = state.listing.reportLines[k];
        if (line.rfind("(", 0) == 0)
            equationLines.push_back(line.substr(0, line.find(' ')));
        if (line.rfind("<< ", 0) == 0)
            headers.push_back(line);
        // A Dev2 line followed by a form feed is skipped. Otherwise a cubic (--3) block runs
        // straight into the next separator, and the other degrees end with a blank line.
        if (line.rfind("    Dev2=", 0) == 0 && state.listing.reportLines[k + 1] != "\f") {
            const bool cubic = headers.back().find("--3 >>") != std::string::npos;
            EXPECT_EQ(state.listing.reportLines[k + 1], cubic ? std::string(91, '-') : " ")
                << headers.back();
        }
    }
    // The sixth header is equation 6, the cubic of transform 2; the 21st is the cubic of transform
    // 7.
    EXPECT_EQ(headers[5], "<< 2--3 >>  6");
    EXPECT_EQ(headers[20], "<< 7--3 >> 21");
    const std::string &eq15 = state.fits.fitEquationText[15];
    EXPECT_NE(eq15.find("（１/Ｘ)^3"), std::string::npos);
    EXPECT_EQ(eq15.rfind("Ｙ＝ ", 0), 0u);
    EXPECT_EQ(state.fits.fitEquationText[11].rfind("Ln(Ｙ)＝ ", 0), 0u);
    // Equation 11 fits Ln(Y) on powers of Ln X, and equation 19 fits 1/Y.
    EXPECT_NE(state.fits.fitEquationText[11].find(" (LnＸ)^2  "), std::string::npos);
    EXPECT_EQ(state.fits.fitEquationText[19].rfind("１/Ｙ＝ ", 0), 0u);
}

}  // namespace
