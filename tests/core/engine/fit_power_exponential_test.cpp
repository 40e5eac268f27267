/*
 * Checks fits 33 to 36, labelled 9--1 to 9--4, whose equation lines read a X^(b), a EXP(b / X), a
 * (b)^X and a X^b + c. The helper fitted runs fitPowerExponential on a table and expects the
 * observer to see exactly one end. Tests compare a whole listing, recover exact laws and check
 * which laws the data leave out. They also compare results on reference data files and fuzz random
 * tables for any number that is not finite.
 */
#include "core/engine/fit_power_exponential.h"

#include "core/engine/summary.h"
#include "fit_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <random>
#include <set>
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

// Ten rows X = 0.7·i from i = first on (0.7, 1.4, ..., 7.0 by default) and Y = law(X).
std::vector<Row> rowsOf(const std::function<double(double)> &law, int first = 1)
{
    std::vector<Row> rows;
    // Ten rows from i = first; with first 0 the first X is 0.
    for (int i = first; i < first + 10; ++i) {
        const double x = 0.7 * i;
        rows.push_back({exactText(x), exactText(law(x))});
    }
    return rows;
}

std::set<int> reported(const core::state::AppState &state)
{
    // A set of the equation numbers in slots 1 to fitCount, so a check asks only whether an
    // equation was fitted, not in what order.
    std::set<int> numbers;
    for (int k = 1; k <= state.fits.fitCount; ++k)
        numbers.insert(state.fits.fitEquationNo[static_cast<std::size_t>(k)]);
    return numbers;
}

core::state::AppState fitted(const std::vector<Row> &rows)
{
    core::state::AppState state = tableOf(rows);
    EndCounter observer;
    core::engine::fitPowerExponential(state, core::data::tableValues(state.data, true), observer);
    // The observer must report exactly one end for each run of fitPowerExponential.
    EXPECT_EQ(observer.ended, 1);
    return state;
}

TEST(PowerExponentialFit, WritesTheFourBlocks)
{
    // 33 to 35 computed independently as straight lines in Ln(Y); three points fix 36 exactly,
    // Y = 2·X^1.5 + 1, and its single-precision coefficients are exact, so its errors are 0.
    const core::state::AppState state = fitted({{"1", "3"}, {"2.25", "7.75"}, {"4", "17"}});
    const std::string columns =
        "   Ｘobs           Ｙobs          Ｙcal       Ｙcal-Ｙobs  (Ｙcal-Ｙobs)/Ｙobs";
    const std::vector<std::string> expected{
        kSeparator,
        "<< 9--1 >> 33",
        columns,
        " 1.00000E+00    3.00000E+00    2.94655E+00    -5.34487E-02    -1.78162E-02",
        " 2.25000E+00    7.75000E+00    8.09306E+00     3.43058E-01     4.42655E-02",
        " 4.00000E+00    1.70000E+01    1.65747E+01    -4.25317E-01    -2.50187E-02",
        " ",
        "(33) Ｙ＝ 2.94655E+00 Ｘ ^( + 1.24594E+00)",
        " ",
        "    Dev1=  2.73941E-01    (max=  4.25317E-01)",
        "    Dev2=  2.90335E-02    (max=  4.42655E-02)",
        " ",
        kSeparator,
        "<< 9--2 >> 34",
        columns,
        " 1.00000E+00    3.00000E+00    2.84264E+00    -1.57356E-01    -5.24520E-02",
        " 2.25000E+00    7.75000E+00    9.54013E+00     1.79013E+00     2.30984E-01",
        " 4.00000E+00    1.70000E+01    1.45746E+01    -2.42545E+00    -1.42673E-01",
        " ",
        "(34) Ｙ＝ 2.51316E+01 EXP(-2.17939E+00 / Ｘ)",
        " ",
        "    Dev1=  1.45764E+00    (max=  2.42545E+00)",
        "    Dev2=  1.42036E-01    (max=  2.30984E-01)",
        " ",
        kSeparator,
        "<< 9--3 >> 35",
        columns,
        " 1.00000E+00    3.00000E+00    3.27338E+00     2.73377E-01     9.11255E-02",
        " 2.25000E+00    7.75000E+00    6.67381E+00    -1.07619E+00    -1.38864E-01",
        " 4.00000E+00    1.70000E+01    1.80927E+01     1.09265E+00     6.42738E-02",
        " ",
        "(35) Ｙ＝ 1.85137E+00 (  1.76808E+00) ^Ｘ",
        " ",
        "    Dev1=  8.14075E-01    (max=  1.09265E+00)",
        "    Dev2=  9.80877E-02    (max=  1.38864E-01)",
        " ",
        kSeparator,
        "<< 9--4 >> 36",
        columns,
        " 1.00000E+00    3.00000E+00    3.00000E+00     0.00000E+00     0.00000E+00",
        " 2.25000E+00    7.75000E+00    7.75000E+00     0.00000E+00     0.00000E+00",
        " 4.00000E+00    1.70000E+01    1.70000E+01     0.00000E+00     0.00000E+00",
        " ",
        "(36) Ｙ＝ 2.00000E+00 Ｘ^ 1.50000E+00 +  1.00000E+00",
        " ",
        "    Dev1=  0.00000E+00    (max=  0.00000E+00)",
        "    Dev2=  0.00000E+00    (max=  0.00000E+00)",
        " ",
    };
    EXPECT_EQ(listing(state), expected);
    ASSERT_EQ(state.fits.fitCount, 4);
    EXPECT_EQ(state.fits.fitEquationText[2], "Ｙ＝ 2.51316E+01 EXP(-2.17939E+00 / Ｘ)");
    // The three coefficients of 36 sit in fitCoefA, fitCoefB and fitCoefC and are compared without
    // any tolerance.
    EXPECT_EQ(state.fits.fitCoefA[4], 2.0);
    EXPECT_EQ(state.fits.fitCoefB[4], 1.5);
    EXPECT_EQ(state.fits.fitCoefC[4], 1.0);
}

struct LawCase
{
    const char *name;
    std::function<double(double)> law;
    int equationNo;
    double a;
    double b;
    // For 33 to 35 c is 0, and since the tolerance scales with |c| it becomes 0 too, so fitCoefC
    // must be exactly 0.
    double c;
    const char *equationText;
};

// Test names show the case's name instead of its raw bytes.
void PrintTo(const LawCase &c, std::ostream *out)
{
    *out << c.name;
}

class ExactLaw : public testing::TestWithParam<LawCase>
{
};

TEST_P(ExactLaw, RecoversTheCoefficientsWithGrade100)
{
    const LawCase &law = GetParam();
    const core::state::AppState state = fitted(rowsOf(law.law));
    const auto k = static_cast<std::size_t>(slotOf(state, law.equationNo));
    ASSERT_NE(k, 0u);
    // 36 keeps its coefficients in single precision.
    const double tolerance = law.equationNo == 36 ? 1E-6 : 1E-12;
    EXPECT_NEAR(state.fits.fitCoefA[k], law.a, std::fabs(law.a) * tolerance);
    EXPECT_NEAR(state.fits.fitCoefB[k], law.b, std::fabs(law.b) * tolerance);
    EXPECT_NEAR(state.fits.fitCoefC[k], law.c, std::fabs(law.c) * tolerance);
    EXPECT_EQ(state.fits.fitEquationText[k], law.equationText);
    EXPECT_LT(state.fits.fitDev2[k], 1E-6);
    // A Dev2 this small must be graded "100" by gradeText.
    EXPECT_EQ(core::engine::gradeText(state.fits.fitDev2[k]), "100");
}

// The text shows the sign rules: a positive exponent in 33 prints as "( + ", a negative one as "(
// -". Inside EXP a positive value keeps the number's own space. In 36 the constant prints as "+  "
// when positive and as a bare "-" when negative.
INSTANTIATE_TEST_SUITE_P(
    Laws, ExactLaw,
    testing::Values(
        LawCase{"Power", [](double x) { return 3.0 * std::pow(x, 1.5); }, 33, 3.0, 1.5, 0.0,
                "Ｙ＝ 3.00000E+00 Ｘ ^( + 1.50000E+00)"},
        LawCase{"PowerNegative", [](double x) { return 3.0 * std::pow(x, -0.5); }, 33, 3.0, -0.5,
                0.0, "Ｙ＝ 3.00000E+00 Ｘ ^( -5.00000E-01)"},
        LawCase{"ExpReciprocal", [](double x) { return 2.0 * std::exp(0.5 / x); }, 34, 2.0, 0.5,
                0.0, "Ｙ＝ 2.00000E+00 EXP(  5.00000E-01 / Ｘ)"},
        LawCase{"ExpReciprocalNegative", [](double x) { return 2.0 * std::exp(-0.5 / x); }, 34, 2.0,
                -0.5, 0.0, "Ｙ＝ 2.00000E+00 EXP(-5.00000E-01 / Ｘ)"},
        LawCase{"Exponential", [](double x) { return 4.0 * std::pow(1.2, x); }, 35, 4.0, 1.2, 0.0,
                "Ｙ＝ 4.00000E+00 (  1.20000E+00) ^Ｘ"},
        LawCase{"PowerWithConstant", [](double x) { return 2.0 * std::pow(x, 1.3) + 5.0; }, 36, 2.0,
                1.3, 5.0, "Ｙ＝ 2.00000E+00 Ｘ^ 1.30000E+00 +  5.00000E+00"},
        LawCase{"PowerWithNegativeConstant", [](double x) { return 2.0 * std::pow(x, 1.3) - 0.5; },
                36, 2.0, 1.3, -0.5, "Ｙ＝ 2.00000E+00 Ｘ^ 1.30000E+00 -5.00000E-01"}),
    [](const testing::TestParamInfo<LawCase> &param) { return param.param.name; });

TEST(PowerExponentialFit, CoefficientsOf36AreSinglePrecisionValues)
{
    const core::state::AppState state =
        fitted(rowsOf([](double x) { return 2.0 * std::pow(x, 1.3) + 5.0; }));
    const auto k = static_cast<std::size_t>(slotOf(state, 36));
    ASSERT_NE(k, 0u);
    // A float round trip leaves each value unchanged only if it is already a single-precision
    // value.
    for (const double v : {state.fits.fitCoefA[k], state.fits.fitCoefB[k], state.fits.fitCoefC[k]})
        EXPECT_EQ(static_cast<double>(static_cast<float>(v)), v);
}

struct SkipCase
{
    const char *name;
    std::vector<Row> rows;
    // present and absent list only the equations a case checks; others, such as 36 for zero Y, are
    // not checked either way.
    std::set<int> present;
    std::set<int> absent;
};

// Test names show the case's name instead of its raw bytes.
void PrintTo(const SkipCase &c, std::ostream *out)
{
    *out << c.name;
}

class PowerExponentialSkip : public testing::TestWithParam<SkipCase>
{
};

TEST_P(PowerExponentialSkip, LeavesOutTheLawsTheDataDoNotAllow)
{
    const core::state::AppState state = fitted(GetParam().rows);
    const std::set<int> numbers = reported(state);
    for (const int no : GetParam().present)
        EXPECT_TRUE(numbers.count(no)) << no << " missing";
    for (const int no : GetParam().absent)
        EXPECT_FALSE(numbers.count(no)) << no << " reported";
    // A law left out leaves no trace: separators stand only before blocks.
    const std::vector<std::string> lines = listing(state);
    // A separator must be directly followed by a 9-- header, so a law that is left out must not
    // leave its separator behind.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == kSeparator) {
            EXPECT_TRUE(i + 1 < lines.size() && lines[i + 1].rfind("<< 9--", 0) == 0);
        }
    }
}

// Negative X keeps 34 and 35; zero X still keeps 36 but drops 33 and 34; zero or negative Y drops
// 33 to 35. In the overflow case Ln(Y) is 0, 7.5 and 15 at X = 0.01, 0.02 and 0.03, a slope of
// 750.
INSTANTIATE_TEST_SUITE_P(
    Data, PowerExponentialSkip,
    testing::Values(
        SkipCase{
            "NegativeX", {{"-1", "3"}, {"1", "4"}, {"2", "6"}, {"3", "9"}}, {34, 35}, {33, 36}},
        SkipCase{"ZeroX",
                 rowsOf([](double x) { return 2.0 * std::pow(x, 1.3) + 5.0; }, 0),
                 {35, 36},
                 {33, 34}},
        SkipCase{"ZeroY", {{"1", "0"}, {"2", "4"}, {"3", "6"}, {"4", "9"}}, {}, {33, 34, 35}},
        SkipCase{"NegativeY", {{"1", "-3"}, {"2", "4"}, {"3", "6"}, {"4", "9"}}, {}, {33, 34, 35}},
        // Ln(b) = 750: b would overflow, so 35 is left out.
        SkipCase{"ExponentialOverflows",
                 {{"0.01", "1"},
                  {"0.02", exactText(std::exp(7.5))},
                  {"0.03", exactText(std::exp(15.0))}},
                 {33, 34},
                 {35}},
        SkipCase{"NoRows", {}, {}, {33, 34, 35, 36}}),
    [](const testing::TestParamInfo<SkipCase> &param) { return param.param.name; });

TEST(PowerExponentialFit, KeplerGivesThePublishedPowerLaw)
{
    const core::state::AppState state = fitted(readRefData("kepler_planets.dat"));
    // Equation 33 on the reference table must match a and b to a relative 1e-9.
    const auto k = static_cast<std::size_t>(slotOf(state, 33));
    ASSERT_NE(k, 0u);
    EXPECT_NEAR(state.fits.fitCoefA[k], 1.00043122716, 1.00043122716 * 1E-9);
    EXPECT_NEAR(state.fits.fitCoefB[k], 1.49952874972, 1.49952874972 * 1E-9);
    EXPECT_EQ(state.fits.fitEquationText[k], "Ｙ＝ 1.00043E+00 Ｘ ^( + 1.49953E+00)");
}

// Kepler's search finds R = 1 near b = 1.5, then a later start climbs until x^p overflows: the
// exponent already found is kept. The water table's and the population table's searches climb
// from p = 10 without ever reaching a result, so 36 stays out for them.
TEST(PowerExponentialFit, TheExponentFoundBeforeAnOverflowIsKept)
{
    const core::state::AppState kepler = fitted(readRefData("kepler_planets.dat"));
    const auto k = static_cast<std::size_t>(slotOf(kepler, 36));
    ASSERT_NE(k, 0u);
    EXPECT_NEAR(kepler.fits.fitCoefB[k], 1.5, 0.01);
    EXPECT_NEAR(kepler.fits.fitCoefC[k], 0.0, 0.01);

    EXPECT_EQ(slotOf(fitted(readRefData("water_vp_crc.dat")), 36), 0);
    EXPECT_EQ(slotOf(fitted(readRefData("world_population.dat")), 36), 0);
}

TEST(PowerExponentialFit, WorldPopulationGivesThePublishedExponential)
{
    // The 1900 row has X = 0: 33 and 34 are left out, 35 is unaffected.
    const core::state::AppState state = fitted(readRefData("world_population.dat"));
    EXPECT_EQ(slotOf(state, 33), 0);
    EXPECT_EQ(slotOf(state, 34), 0);
    const auto k = static_cast<std::size_t>(slotOf(state, 35));
    ASSERT_NE(k, 0u);
    EXPECT_NEAR(state.fits.fitCoefA[k], 1436.52590783, 1436.52590783 * 1E-9);
    EXPECT_NEAR(state.fits.fitCoefB[k], 1.01395494239, 1.01395494239 * 1E-9);
    EXPECT_EQ(state.fits.fitEquationText[k], "Ｙ＝ 1.43653E+03 (  1.01395E+00) ^Ｘ");
}

TEST(PowerExponentialFit, NoNumberThatIsNotFiniteReachesTheReport)
{
    // A fixed seed makes the 400 runs the same each time. pick gives 0 to 8 rows, and the same
    // distribution, taken mod 4, chooses how each value is built.
    std::mt19937 random(9);
    std::uniform_int_distribution<int> pick(0, 8);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    auto value = [&]() {
        // Three of the nine picks give 0, two give a value in [0, 10), and four give a signed
        // value scaled by 10^-30 to 10^30.
        switch (pick(random) % 4) {
        case 0:
            return 0.0;
        case 1:
            return std::fabs(mantissa(random)) * 10.0;
        default:
            return mantissa(random) * std::pow(10.0, exponent(random));
        }
    };
    for (int run = 0; run < 400; ++run) {
        std::vector<Row> rows(static_cast<std::size_t>(pick(random)));
        for (Row &row : rows) {
            row.x = exactText(value());
            row.y = exactText(value());
        }
        core::state::AppState state = tableOf(rows);
        EndCounter observer;
        core::engine::fitPowerExponential(state, core::data::tableValues(state.data, true),
                                          observer);
        // Any nan, NaN or INF text in the listing fails the run at once, and the offending line is
        // printed.
        for (const std::string &line : listing(state)) {
            ASSERT_EQ(line.find("nan"), std::string::npos) << line;
            ASSERT_EQ(line.find("NaN"), std::string::npos) << line;
            ASSERT_EQ(line.find("INF"), std::string::npos) << line;
        }
        // Slots 1 to fitCount must hold finite a, b and Dev2 even when the random table produced
        // no block.
        for (int k = 1; k <= state.fits.fitCount; ++k) {
            const auto s = static_cast<std::size_t>(k);
            ASSERT_TRUE(std::isfinite(state.fits.fitCoefA[s]) &&
                        std::isfinite(state.fits.fitCoefB[s]) &&
                        std::isfinite(state.fits.fitDev2[s]));
        }
    }
}

}  // namespace
