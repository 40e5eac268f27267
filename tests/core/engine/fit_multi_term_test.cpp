/*
 * Checks the multi-term least-squares fits 22 to 29. Equations 22 to 25 fit Y and 26 to 29 fit
 * Ln(Y) as a sum of coefficients times basis terms such as X, X^2, 1/X and 1/X^2. Each test builds
 * a table with tableOf. It then runs calculateGroupFour, or fitMultiTermA followed by
 * fitMultiTermB with a silent observer. Results are read from state.fits at the slot slotOf
 * returns, where 0 means the equation was not fitted. Report text is read from state.listing,
 * whose lines are numbered from 1, so the line just before a header is reportLines[header - 1].
 */
#include "core/engine/fit_multi_term.h"

#include "core/engine/report.h"
#include "fit_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using fittest::calculateGroupFour;
using fittest::equationNumbers;
using fittest::expectNoNonFiniteText;
using fittest::lineOf;
using fittest::slotOf;
using fittest::tableOf;

std::vector<std::string> linesFrom(const core::state::AppState &state, int first, int count)
{
    return core::engine::reportRange(state, first, first + count - 1);
}

// Five positive points shared by several tests; with no zero or negative value, all eight
// equations from 22 to 29 are fitted on them.
const std::vector<double> kX{1, 2, 3, 4, 5};
const std::vector<double> kY{2, 3, 5, 4, 6};

// One exact law per equation. When lnY is set, the table holds exp(basisSum(x)), so a fit on Ln(Y)
// meets basisSum exactly.
struct LawCase
{
    int equationNo;
    bool lnY;
    std::function<double(double)> basisSum;  // the law's right-hand side
    // Expected values for fitCoefA to fitCoefD in that order; a three-term law lists three, and
    // the fourth is expected to be 0.
    std::vector<double> coefficients;
};

// Test names show the equation instead of the case's raw bytes.
void PrintTo(const LawCase &c, std::ostream *out)
{
    *out << "equation " << c.equationNo;
}

class MultiTermLaw : public testing::TestWithParam<LawCase>
{
};

// Eight points x = 0.5 to 4.0 avoid x = 0, so every 1/X and 1/X^2 term is defined; exact data must
// give the coefficients within 1e-8 and Dev2 below 1e-12.
TEST_P(MultiTermLaw, RecoversTheCoefficientsOfExactData)
{
    const LawCase &law = GetParam();
    std::vector<double> xs;
    std::vector<double> ys;
    for (int i = 1; i <= 8; ++i) {
        const double x = 0.5 * i;
        xs.push_back(x);
        ys.push_back(law.lnY ? std::exp(law.basisSum(x)) : law.basisSum(x));
    }
    core::state::AppState state = tableOf(xs, ys);
    calculateGroupFour(state);

    // A slot of 0 means the equation is missing, so the assertion stops the test before that slot
    // is indexed.
    const auto k = static_cast<std::size_t>(slotOf(state, law.equationNo));
    ASSERT_NE(k, 0u);
    const std::vector<double> got{state.fits.fitCoefA[k], state.fits.fitCoefB[k],
                                  state.fits.fitCoefC[k], state.fits.fitCoefD[k]};
    for (std::size_t j = 0; j < 4; ++j) {
        // Beyond the listed coefficients the fit must return 0, so a three-term law leaves
        // fitCoefD at 0.
        const double want = j < law.coefficients.size() ? law.coefficients[j] : 0.0;
        EXPECT_NEAR(got[j], want, 1e-8) << "coefficient " << j;
    }
    EXPECT_LT(state.fits.fitDev2[k], 1e-12);
}

// Coefficients follow the order of the law's terms; for 24, 2 X^2 - 3 X + 4 / X is stored as a =
// 2, b = -3, c = 4.
INSTANTIATE_TEST_SUITE_P(
    EachEquation, MultiTermLaw,
    testing::Values(
        LawCase{22, false, [](double x) { return 1 + 2 / x + 3 * x; }, {1, 2, 3}},
        LawCase{23, false, [](double x) { return -1 + 0.5 / x + 0.25 * x * x; }, {-1, 0.5, 0.25}},
        LawCase{24, false, [](double x) { return 2 * x * x - 3 * x + 4 / x; }, {2, -3, 4}},
        LawCase{25,
                false,
                [](double x) { return 0.5 * x * x + x - 2 / x + 1.5 / (x * x); },
                {0.5, 1, -2, 1.5}},
        LawCase{26, true, [](double x) { return 0.3 - 0.2 / x + 0.4 * x; }, {0.3, -0.2, 0.4}},
        LawCase{27, true, [](double x) { return 1 + 0.5 / x - 0.1 * x * x; }, {1, 0.5, -0.1}},
        LawCase{
            28, true, [](double x) { return 0.1 * x * x - 0.2 * x + 0.7 / x; }, {0.1, -0.2, 0.7}},
        LawCase{29,
                true,
                [](double x) { return -0.05 * x * x + 0.6 * x + 0.3 / x - 0.2 / (x * x); },
                {-0.05, 0.6, 0.3, -0.2}}));

struct SkipCase
{
    const char *name;
    std::vector<double> xs;
    std::vector<double> ys;
    // Equation numbers expected in calculation order; an empty list means nothing may be fitted at
    // all.
    std::vector<int> equations;
};

// Test names show the case's name instead of its raw bytes.
void PrintTo(const SkipCase &c, std::ostream *out)
{
    *out << c.name;
}

class MultiTermSkip : public testing::TestWithParam<SkipCase>
{
};

TEST_P(MultiTermSkip, FitsOnlyTheGroupsTheDataAllow)
{
    core::state::AppState state = tableOf(GetParam().xs, GetParam().ys);
    core::engine::CalculationObserver silent;
    // A runs before B, so the fitted numbers come out as 22 to 25 and then 26 to 29.
    core::engine::fitMultiTermA(state, core::data::tableValues(state.data, true), silent);
    core::engine::fitMultiTermB(state, core::data::tableValues(state.data, true), silent);
    EXPECT_EQ(equationNumbers(state), GetParam().equations);
    // When every equation is skipped, the report must stay empty, with no stray separator.
    if (GetParam().equations.empty()) {
        EXPECT_EQ(state.listing.reportLineCount, 0);
    }
}

// A zero X removes every form, since each one has a 1/X term. A zero or negative Y removes only 26
// to 29, whose Ln(Y) is undefined. Negative X keeps all eight.
INSTANTIATE_TEST_SUITE_P(
    DataConditions, MultiTermSkip,
    testing::Values(
        SkipCase{"AllPositive", {1, 2, 3, 4, 5}, {2, 3, 5, 4, 6}, {22, 23, 24, 25, 26, 27, 28, 29}},
        SkipCase{"ZeroX", {1, 0, 3, 4, 5}, {2, 3, 5, 4, 6}, {}},
        SkipCase{"ZeroY", {1, 2, 3, 4, 5}, {2, 0, 5, 4, 6}, {22, 23, 24, 25}},
        SkipCase{"NegativeY", {1, 2, 3, 4, 5}, {2, -3, 5, 4, 6}, {22, 23, 24, 25}},
        SkipCase{
            "NegativeX", {-1, 2, -3, 4, 5}, {2, 3, 5, 4, 6}, {22, 23, 24, 25, 26, 27, 28, 29}}),
    [](const testing::TestParamInfo<SkipCase> &testCase) { return testCase.param.name; });

// Each block runs as header, column titles, one row per point, blank, equation, blank, Dev1, Dev2
// and blank. Dev1 is the mean of |Ycal-Yobs|: 2.43786 / 5 = 4.87572E-01. Its max is row 3's
// 9.00918E-01. Dev2 is the mean of the relative errors, 0.572421 / 5 = 1.14484E-01, with row 4's
// 2.23357E-01 as its max.
TEST(MultiTermFit, WritesTheBlockOfEquation25)
{
    core::state::AppState state = tableOf(kX, kY);
    calculateGroupFour(state);

    const int header = lineOf(state, "<< A--4 >> 25");
    ASSERT_GT(header, 1);
    EXPECT_EQ(state.listing.reportLines[static_cast<std::size_t>(header - 1)],
              std::string(91, '-'));
    const std::vector<std::string> expected{
        "<< A--4 >> 25",
        "   Ｘobs           Ｙobs          Ｙcal       Ｙcal-Ｙobs  (Ｙcal-Ｙobs)/Ｙobs",
        " 1.00000E+00    2.00000E+00    1.97583E+00    -2.41743E-02    -1.20872E-02",
        " 2.00000E+00    3.00000E+00    3.32142E+00     3.21416E-01     1.07139E-01",
        " 3.00000E+00    5.00000E+00    4.09908E+00    -9.00918E-01    -1.80184E-01",
        " 4.00000E+00    4.00000E+00    4.89343E+00     8.93428E-01     2.23357E-01",
        " 5.00000E+00    6.00000E+00    5.70208E+00    -2.97923E-01    -4.96538E-02",
        " ",
        "(25) Ｙ＝ -1.84945E-02 Ｘ^2  + 1.10175E+00 Ｘ  + 3.87503E+00 / Ｘ -2.98246E+00 / Ｘ^2 ",
        " ",
        "    Dev1=  4.87572E-01    (max=  9.00918E-01)",
        "    Dev2=  1.14484E-01    (max=  2.23357E-01)",
        " ",
    };
    EXPECT_EQ(linesFrom(state, header, static_cast<int>(expected.size())), expected);

    const auto k = static_cast<std::size_t>(slotOf(state, 25));
    // The stored equation text is the report's equation line without its "(25) " prefix.
    EXPECT_EQ(state.fits.fitEquationText[k],
              "Ｙ＝ -1.84945E-02 Ｘ^2  + 1.10175E+00 Ｘ  + 3.87503E+00 / Ｘ -2.98246E+00 / Ｘ^2 ");
    EXPECT_NEAR(state.fits.fitCoefD[k], -2.982457336382546, 1e-12);
    // fitMaxRelError holds the same value the Dev2 line prints as its max.
    EXPECT_NEAR(state.fits.fitMaxRelError[k], 0.2233570, 1e-6);
}

// Equation 29 is fitted on Ln(Y) yet labelled A--4 like 25, while 26 to 28 are B--1 to B--3. Its
// Ycal and deviations are still shown on the Y scale.
TEST(MultiTermFit, Equation29OnLnYCarriesTheLabelOfEquation25)
{
    core::state::AppState state = tableOf(kX, kY);
    calculateGroupFour(state);

    const int header = lineOf(state, "<< A--4 >> 29");
    ASSERT_GT(header, 0);
    const std::vector<std::string> expected{
        "<< A--4 >> 29",
        "   Ｘobs           Ｙobs          Ｙcal       Ｙcal-Ｙobs  (Ｙcal-Ｙobs)/Ｙobs",
        " 1.00000E+00    2.00000E+00    1.98906E+00    -1.09370E-02    -5.46850E-03",
        " 2.00000E+00    3.00000E+00    3.22689E+00     2.26893E-01     7.56310E-02",
        " 3.00000E+00    5.00000E+00    4.07586E+00    -9.24144E-01    -1.84829E-01",
        " 4.00000E+00    4.00000E+00    4.89861E+00     8.98615E-01     2.24654E-01",
        " 5.00000E+00    6.00000E+00    5.60793E+00    -3.92074E-01    -6.53456E-02",
        " ",
        "(29) Ln(Ｙ)＝ -3.21137E-02 Ｘ^2  + 4.63910E-01 Ｘ  + 1.23275E+00 / Ｘ -9.76885E-01 / "
        "Ｘ^2 ",
        " ",
        "    Dev1=  4.90533E-01    (max=  9.24144E-01)",
        "    Dev2=  1.11186E-01    (max=  2.24654E-01)",
        " ",
    };
    EXPECT_EQ(linesFrom(state, header, static_cast<int>(expected.size())), expected);
}

TEST(MultiTermFit, JoinsLaterCoefficientsWithTheirOwnSpacing)
{
    core::state::AppState state = tableOf(kX, kY);
    calculateGroupFour(state);

    // Spaced joins put " -" or " +" before the number's own sign space; the tight join of the
    // third and fourth terms writes a minus sign with no space before it.
    EXPECT_GT(lineOf(state, "(22) Ｙ＝  2.60791E+00 -1.29283E+00 / Ｘ  + 6.60827E-01 Ｘ "), 0);
    EXPECT_GT(lineOf(state, "(23) Ｙ＝  4.14710E+00 -2.26185E+00 / Ｘ  + 8.05283E-02 Ｘ^2 "), 0);
    EXPECT_GT(lineOf(state, "(24) Ｙ＝ -1.15599E-01 Ｘ^2  + 1.68570E+00 Ｘ  + 4.59235E-01 / Ｘ "),
              0);
    EXPECT_GT(lineOf(state, "(26) Ln(Ｙ)＝  1.35460E+00 -7.75175E-01 / Ｘ  + 1.05083E-01 Ｘ "), 0);
}

// Headers must appear in this order, each right after a separator line of 91 dashes.
TEST(MultiTermFit, EveryBlockOpensWithOneSeparatorInCalculationOrder)
{
    core::state::AppState state = tableOf(kX, kY);
    calculateGroupFour(state);

    const std::vector<std::string> headers{"<< A--1 >> 22", "<< A--2 >> 23", "<< A--3 >> 24",
                                           "<< A--4 >> 25", "<< B--1 >> 26", "<< B--2 >> 27",
                                           "<< B--3 >> 28", "<< A--4 >> 29"};
    // Starting at 0 also rejects a header that lineOf cannot find, since a missing header does not
    // rise above the line before it.
    int previous = 0;
    for (const std::string &header : headers) {
        const int at = lineOf(state, header);
        ASSERT_GT(at, previous) << header;
        EXPECT_EQ(state.listing.reportLines[static_cast<std::size_t>(at - 1)],
                  std::string(91, '-'));
        if (previous != 0) {  // a later block follows the blank line that ends the one before
            EXPECT_EQ(state.listing.reportLines[static_cast<std::size_t>(at - 2)], " ") << header;
        }
        previous = at;
    }
}

TEST(MultiTermFit, NoSeparatorIsAddedAfterAnExistingOne)
{
    core::state::AppState state = tableOf(kX, kY);
    state.listing.separatorLine = std::string(91, '-');
    core::engine::CalculationObserver silent;
    core::engine::appendReportLine(state, silent, state.listing.separatorLine);
    core::engine::fitMultiTermA(state, core::data::tableValues(state.data, true), silent);
    EXPECT_EQ(state.listing.reportLines[2], "<< A--1 >> 22");
}

// At x = 1 the zero Yobs is replaced by 1e-30 in the relative error even though Ycal is not zero:
// 1.17980E-02 / 1e-30 = 1.17980E+28. Equation 26 is absent because Ln(0) is undefined.
TEST(MultiTermFit, ZeroYIsDividedByTheTinySubstitute)
{
    core::state::AppState state = tableOf(kX, {0, 3, 5, 4, 6});
    calculateGroupFour(state);

    const int header = lineOf(state, "<< A--1 >> 22");
    ASSERT_GT(header, 0);
    // header + 2 skips the header and the column titles, landing on the first data row.
    EXPECT_EQ(state.listing.reportLines[static_cast<std::size_t>(header + 2)],
              " 1.00000E+00    0.00000E+00    1.17980E-02     1.17980E-02     1.17980E+28");
    EXPECT_EQ(slotOf(state, 26), 0);
}

// The tables are a single point, two points, identical X values, huge X, tiny X and extreme Y.
// None may bring nan or inf into the text or into Dev2, fitCoefA or fitCoefD.
TEST(MultiTermFit, DegenerateTablesNeverPrintNonFiniteNumbers)
{
    const std::vector<std::pair<std::vector<double>, std::vector<double>>> tables{
        {{2}, {3}},
        {{1, 2}, {1, 4}},
        {{3, 3, 3, 3}, {1, 2, 3, 4}},
        {{1e200, 2e200, 3e200}, {1, 2, 3}},
        {{1e-200, 2e-200, 3e-200}, {1, 2, 3}},
        {{1, 2, 3}, {1e300, 1e-300, 1e300}},
    };
    for (const auto &[xs, ys] : tables) {
        core::state::AppState state = tableOf(xs, ys);
        calculateGroupFour(state);
        expectNoNonFiniteText(state);
        // Only slots 1 to fitCount hold fits, so only those are checked.
        for (int k = 1; k <= state.fits.fitCount; ++k) {
            const auto s = static_cast<std::size_t>(k);
            EXPECT_TRUE(std::isfinite(state.fits.fitDev2[s]) &&
                        std::isfinite(state.fits.fitCoefA[s]) &&
                        std::isfinite(state.fits.fitCoefD[s]));
        }
    }
}

// Ycal is the sum of coefficient times basis function, with 1/X as a function of its own:
// b * (1/x), not b / x. Data on Y = 7/X give every form of group A exactly 7 on 1/X and 0 for the
// rest, so Ycal is 7 * (1/x) alone, and its last bit shows in the difference column:
//   x = 10: 1/10 is 3602879701896397 * 2^-55; times 7 that is 25220157913274779 * 2^-55, which
//           rounds up to 6305039478318695 * 2^-53. Yobs 0.7 is 6305039478318694 * 2^-53, so
//           Ycal-Yobs = +2^-53 = 1.11022E-16, and 2^-53 / 0.7 = 1.58603E-16.
//   x = 12: 1/12 is 6004799503160661 * 2^-56; times 7 that is 42033596522124627 * 2^-56, which
//           rounds down to 5254199565265578 * 2^-53. Yobs 7/12 is 5254199565265579 * 2^-53, so
//           Ycal-Yobs = -2^-53 = -1.11022E-16, and -2^-53 / (7/12) = -1.90324E-16.
// 7 / x would give Yobs itself, a difference of 0 on both rows.
TEST(MultiTermFit, CalculatesTheReciprocalTermAsWritten)
{
    core::state::AppState state =
        tableOf({{"1", "7"}, {"10", "0.7"}, {"12", "0.5833333333333334"}});
    core::engine::CalculationObserver silent;
    core::engine::fitMultiTermA(state, core::data::tableValues(state.data, true), silent);
    const std::vector<std::string> rows{
        " 1.00000E+00    7.00000E+00    7.00000E+00     0.00000E+00     0.00000E+00",
        " 1.00000E+01    7.00000E-01    7.00000E-01     1.11022E-16     1.58603E-16",
        " 1.20000E+01    5.83333E-01    5.83333E-01    -1.11022E-16    -1.90324E-16",
    };
    for (int form = 1; form <= 4; ++form) {
        // Forms 1 to 4 of group A are equations 22 to 25.
        const int equationNo = 21 + form;
        const auto k = static_cast<std::size_t>(slotOf(state, equationNo));
        ASSERT_NE(k, 0u) << equationNo;
        const std::array<double, 4> coefficients{state.fits.fitCoefA[k], state.fits.fitCoefB[k],
                                                 state.fits.fitCoefC[k], state.fits.fitCoefD[k]};
        // 1/X is the second basis of forms 1 and 2, the third of forms 3 and 4.
        const std::array<double, 4> exact =
            form <= 2 ? std::array<double, 4>{0, 7, 0, 0} : std::array<double, 4>{0, 0, 7, 0};
        // Exact equality, not a tolerance, so the rounding traced above applies to exactly these
        // coefficients.
        ASSERT_EQ(coefficients, exact) << equationNo;
        const int header =
            lineOf(state, "<< A--" + std::to_string(form) + " >> " + std::to_string(equationNo));
        // header + 2 is the first data row, and the next three lines are checked for each form.
        EXPECT_EQ(linesFrom(state, header + 2, 3), rows) << equationNo;
    }
}

// The same for 1/X^2, which only equation 25 has: data on Y = 5/X^2 give d = 5 and 0 for the
// rest, so Ycal is 5 * (1/(x*x)) alone.
//   x = 7: 1/49 is 5882252574524729 * 2^-58; times 5 that is 29411262872623645 * 2^-58, which
//          rounds down to 7352815718155911 * 2^-56. Yobs 5/49 is 7352815718155912 * 2^-56, so
//          Ycal-Yobs = -2^-56 = -1.38778E-17, and -2^-56 / (5/49) = -1.36002E-16.
// On the rows x = 1, 5 and 10 the product and the quotient round alike.
TEST(MultiTermFit, CalculatesTheReciprocalSquareTermAsWritten)
{
    core::state::AppState state =
        tableOf({{"1", "5"}, {"5", "0.2"}, {"7", "0.10204081632653061"}, {"10", "0.05"}});
    core::engine::CalculationObserver silent;
    core::engine::fitMultiTermA(state, core::data::tableValues(state.data, true), silent);
    const auto k = static_cast<std::size_t>(slotOf(state, 25));
    ASSERT_NE(k, 0u);
    const std::array<double, 4> coefficients{state.fits.fitCoefA[k], state.fits.fitCoefB[k],
                                             state.fits.fitCoefC[k], state.fits.fitCoefD[k]};
    // d = 5 is the 1/X^2 coefficient, and a, b and c must be exactly 0.
    ASSERT_EQ(coefficients, (std::array<double, 4>{0, 0, 0, 5}));
    const std::vector<std::string> rows{
        " 1.00000E+00    5.00000E+00    5.00000E+00     0.00000E+00     0.00000E+00",
        " 5.00000E+00    2.00000E-01    2.00000E-01     0.00000E+00     0.00000E+00",
        " 7.00000E+00    1.02041E-01    1.02041E-01    -1.38778E-17    -1.36002E-16",
        " 1.00000E+01    5.00000E-02    5.00000E-02     0.00000E+00     0.00000E+00",
    };
    EXPECT_EQ(linesFrom(state, lineOf(state, "<< A--4 >> 25") + 2, 4), rows);
}

}  // namespace
