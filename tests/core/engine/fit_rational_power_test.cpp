#include "core/engine/fit_rational_power.h"

#include "core/engine/report.h"
#include "core/state/app_state.h"
#include "fit_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using fittest::addHeaderLines;
using fittest::exactText;
using fittest::Row;
using fittest::tableOf;

class RecordingObserver : public core::engine::CalculationObserver
{
public:
    void progressText(const std::string &first, const std::string &second) override
    {
        progress.emplace_back(first, second);
        threads.push_back(std::this_thread::get_id());
    }
    void letEventsRun() override { ++eventRuns; }
    void fitProcedureEnded() override { ++procedureEnds; }

    std::vector<std::pair<std::string, std::string>> progress;
    std::vector<std::thread::id> threads;
    int eventRuns = 0;
    int procedureEnds = 0;
};

// A table whose report so far holds the two header lines.
core::state::AppState xyTable(const std::vector<Row> &rows)
{
    core::state::AppState state = tableOf(rows);
    addHeaderLines(state);
    return state;
}

// Y = a X^b / (1 + c/X + d/X^2) at X = 1..n, written at full precision.
std::vector<Row> rationalPowerLaw(double a, double b, double c, double d, int n)
{
    std::vector<Row> rows;
    for (int i = 1; i <= n; ++i) {
        const double x = i;
        rows.push_back({exactText(x), exactText(a * std::pow(x, b) / (1 + c / x + d / (x * x)))});
    }
    return rows;
}

// Y = 2X is the law with a = 2, b = 1, c = d = 0: at that pair z = 2x/y = 1 exactly, so c and d
// come out 0 and every Ycal equals its Yobs.
std::vector<Row> doubledX()
{
    return {{"1", "2"}, {"2", "4"}, {"4", "8"}, {"8", "16"}};
}

TEST(RationalPowerFit, WritesTheBlockOfAnExactFit)
{
    core::state::AppState state = xyTable(doubledX());
    RecordingObserver observer;
    core::engine::fitRationalPower(state, core::data::tableValues(state.data, true), observer);

    const std::vector<std::string> expected = {
        " ",
        std::string(91, '-'),
        "<< 11--1 >> 40",
        "   Ｘobs           Ｙobs          Ｙcal       Ｙcal-Ｙobs  (Ｙcal-Ｙobs)/Ｙobs",
        " 1.00000E+00    2.00000E+00    2.00000E+00     0.00000E+00     0.00000E+00",
        " 2.00000E+00    4.00000E+00    4.00000E+00     0.00000E+00     0.00000E+00",
        " 4.00000E+00    8.00000E+00    8.00000E+00     0.00000E+00     0.00000E+00",
        " 8.00000E+00    1.60000E+01    1.60000E+01     0.00000E+00     0.00000E+00",
        " ",
        "(40)  Ｙ =  2.00000E+00 Ｘ^(  1.00000E+00) / ( 1  -0.00000E+00 / Ｘ  -0.00000E+00 / Ｘ^2 "
        ")",
        " ",
        "    Dev1=  0.00000E+00    (max=  0.00000E+00)",
        "    Dev2=  0.00000E+00    (max=  0.00000E+00)",
    };
    EXPECT_EQ(core::engine::reportRange(state, 3, state.listing.reportLineCount), expected);

    ASSERT_EQ(state.fits.fitCount, 1);
    EXPECT_EQ(state.fits.fitEquationNo[1], 40);
    EXPECT_EQ(
        state.fits.fitEquationText[1],
        "Ｙ =  2.00000E+00 Ｘ^(  1.00000E+00) / ( 1  -0.00000E+00 / Ｘ -0.00000E+00 / Ｘ^2 )");
    EXPECT_EQ(state.fits.fitCoefA[1], 2.0);
    EXPECT_EQ(state.fits.fitCoefB[1], 1.0);
    EXPECT_EQ(state.fits.fitCoefC[1], 0.0);
    EXPECT_EQ(state.fits.fitCoefD[1], 0.0);
    EXPECT_EQ(state.fits.fitDev2[1], 0.0);
    EXPECT_EQ(state.fits.fitMaxRelError[1], 0.0);
}

TEST(RationalPowerFit, ReportsItsStagesThroughTheObserver)
{
    // The coarse best pair is (2, 1), so the steps after stage 3 are 0.04 * 2 / 100 = 8E-4 and
    // 4E-4: R = Int(Ln(8E-4 / 1E-7) / 2.30258) + 1 = Int(3.90) + 1 = 4 extra refinements.
    core::state::AppState state = xyTable(doubledX());
    RecordingObserver observer;
    core::engine::fitRationalPower(state, core::data::tableValues(state.data, true), observer);

    const std::vector<std::pair<std::string, std::string>> expected = {
        {" STEP 0 /STEP 4", ""},       {" STEP 1 /STEP 4", ""},
        {" STEP 2 /STEP 4", ""},       {" STEP 3 /STEP 4", ""},
        {" STEP 4 /STEP 4", ""},       {" STEP 4 /STEP 4", " 1 / 4"},
        {" STEP 4 /STEP 4", " 2 / 4"}, {" STEP 4 /STEP 4", " 3 / 4"},
        {" STEP 4 /STEP 4", " 4 / 4"}, {"", ""},
    };
    EXPECT_EQ(observer.progress, expected);
    EXPECT_EQ(observer.eventRuns, static_cast<int>(expected.size()));
    EXPECT_EQ(observer.procedureEnds, 1);
}

// Forty rows, several batches of grid points per exponent: the stage texts come in order, all from
// the thread that called the fit, and the law is found.
TEST(RationalPowerFit, ReportsItsStagesInOrderFromTheCallingThread)
{
    core::state::AppState state = xyTable(rationalPowerLaw(2.0, 1.5, 0.5, 0.2, 40));
    RecordingObserver observer;
    core::engine::fitRationalPower(state, core::data::tableValues(state.data, true), observer);

    ASSERT_EQ(state.fits.fitCount, 1);
    EXPECT_NEAR(state.fits.fitCoefB[1], 1.5, 1e-8);
    ASSERT_GE(observer.progress.size(), 6u);
    for (int stage = 0; stage <= 4; ++stage)
        EXPECT_EQ(observer.progress[static_cast<std::size_t>(stage)].first,
                  " STEP " + std::to_string(stage) + " /STEP 4");
    EXPECT_EQ(observer.progress.back(), std::make_pair(std::string(), std::string()));
    for (const std::thread::id id : observer.threads)
        EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(RationalPowerFit, FindsExactRationalPowerLaws)
{
    struct Law
    {
        double a, b, c, d;
        int n;
        const char *equation;
    };
    // A positive and a negative a (whose stage ranges run downward), a negative d.
    const Law laws[] = {
        {2.0, 1.5, 0.5, 0.2, 10,
         "(40)  Ｙ =  2.00000E+00 Ｘ^(  1.50000E+00) / ( 1  + 5.00000E-01 / Ｘ  + 2.00000E-01 / "
         "Ｘ^2 )"},
        {-10.0, 1.5, 0.5, 0.2, 6,
         "(40)  Ｙ = -1.00000E+01 Ｘ^(  1.50000E+00) / ( 1  + 5.00000E-01 / Ｘ  + 2.00000E-01 / "
         "Ｘ^2 )"},
        {0.3, 2.0, 1.0, -0.1, 8,
         "(40)  Ｙ =  3.00000E-01 Ｘ^(  2.00000E+00) / ( 1  + 1.00000E+00 / Ｘ  -1.00000E-01 / "
         "Ｘ^2 )"},
    };
    for (const Law &law : laws) {
        core::state::AppState state = xyTable(rationalPowerLaw(law.a, law.b, law.c, law.d, law.n));
        core::engine::CalculationObserver silent;
        core::engine::fitRationalPower(state, core::data::tableValues(state.data, true), silent);

        ASSERT_EQ(state.fits.fitCount, 1) << law.equation;
        EXPECT_NEAR(state.fits.fitCoefA[1], law.a, 1e-8 * std::fabs(law.a));
        EXPECT_NEAR(state.fits.fitCoefB[1], law.b, 1e-8);
        EXPECT_NEAR(state.fits.fitCoefC[1], law.c, 1e-6);
        EXPECT_NEAR(state.fits.fitCoefD[1], law.d, 1e-6);
        EXPECT_LT(state.fits.fitDev2[1], 1e-12);
        const int last = state.listing.reportLineCount;
        EXPECT_EQ(state.listing.reportLines[static_cast<std::size_t>(last) - 3], law.equation);
    }
}

TEST(RationalPowerFit, LeavesTheEquationOutWhereTheDataDoNotAllowIt)
{
    struct Case
    {
        const char *why;
        std::vector<Row> rows;
        bool searched;  // the search ran (and showed its progress) before giving up
    };
    const Case cases[] = {
        {"no rows", {}, false},
        {"an X of 0", {{"0", "1"}, {"1", "2"}, {"2", "3"}}, false},
        {"a negative X", {{"1", "1"}, {"-1", "2"}, {"2", "3"}}, false},
        {"a Y of 0", {{"1", "1"}, {"2", "0"}, {"3", "3"}}, false},
        {"all X equal", {{"3", "1"}, {"3", "2"}, {"3", "5"}}, false},
        {"a single row", {{"3", "7"}}, false},
        // Y = -10 / (1 + 0.5/X + 0.2/X^2) is fitted exactly at b = 0: the coarse best b is 0.
        {"a best exponent of 0", rationalPowerLaw(-10.0, 0.0, 0.5, 0.2, 6), true},
    };
    for (const Case &c : cases) {
        core::state::AppState state = xyTable(c.rows);
        RecordingObserver observer;
        core::engine::fitRationalPower(state, core::data::tableValues(state.data, true), observer);

        EXPECT_EQ(state.listing.reportLineCount, 2) << c.why;
        EXPECT_EQ(state.fits.fitCount, 0) << c.why;
        using Texts = std::vector<std::pair<std::string, std::string>>;
        const Texts searchedTexts = {{" STEP 0 /STEP 4", ""}, {"", ""}};
        EXPECT_EQ(observer.progress, c.searched ? searchedTexts : Texts{}) << c.why;
    }
}

// X near 1E+29: early in the coarse grid a X^b overflows. A block is whole or absent, so 40 is
// left out (an overflowed evaluation must not pass as merely "not better"); the progress texts
// are still cleared and the procedure still ends.
TEST(RationalPowerFit, AnOverflowInAnyEvaluationLeavesTheEquationOut)
{
    core::state::AppState state = xyTable({{"7.77947E+28", "7.1102"},
                                           {"1.94335E+28", "7.0877E+14"},
                                           {"6.21274E+28", "7.30979E+28"},
                                           {"4.90285E+28", "8.14654E+14"}});
    RecordingObserver observer;
    core::engine::fitRationalPower(state, core::data::tableValues(state.data, true), observer);
    EXPECT_EQ(state.fits.fitCount, 0);
    EXPECT_EQ(state.listing.reportLineCount, 2);
    ASSERT_FALSE(observer.progress.empty());
    EXPECT_EQ(observer.progress.back(), std::make_pair(std::string(), std::string()));
    EXPECT_EQ(observer.procedureEnds, 1);
}

TEST(RationalPowerFit, NeedsAPositiveGridStep)
{
    core::state::AppState state = xyTable(doubledX());
    state.gridStepFraction = 0.0f;
    RecordingObserver observer;
    core::engine::fitRationalPower(state, core::data::tableValues(state.data, true), observer);
    EXPECT_EQ(state.fits.fitCount, 0);
    EXPECT_TRUE(observer.progress.empty());
}

}  // namespace
