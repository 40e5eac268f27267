/*
 * Runs the whole calculation on tables shaped to make one equation fail, then asks leftOutEquation
 * or leftOutEquations for the recorded reason. A table-driven test pairs each data shape with an
 * equation number and the expected LeftOutReason, plus the failed test's text for TestRejected and
 * SearchWithoutResult. A second test covers an empty table, a grid step of zero, the X/Y/Z entry
 * origin, and X-Y-Z data with a zero Z.
 */
#include "core/engine/left_out.h"

#include "core/engine/calculation.h"
#include "fit_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::engine::LeftOutReason;
using fittest::Row;

// groups is copied into groupSwitch. test defaults to empty, so only cases that give it expect a
// test text.
struct Case
{
    const char *what;
    std::vector<Row> rows;
    std::array<short, 6> groups;
    int equationNo;
    LeftOutReason reason;
    std::string test = {};
};

std::optional<core::engine::LeftOutEquation> leftOutAfterCalculation(const Case &c)
{
    core::state::AppState state = fittest::tableOf(c.rows);
    for (std::size_t s = 0; s < c.groups.size(); ++s)
        state.groupSwitch[s] = c.groups[s];
    core::engine::CalculationObserver silent;
    core::engine::runCalculation(state, core::engine::CalculationOrigin::Main, silent, "d t");
    // An empty optional means nothing is recorded for the equation, which fails the assertion
    // below.
    return core::engine::leftOutEquation(state, c.equationNo);
}

// Each way a fit gives up, met by data made for it; the equation must have no slot and carry
// that reason.
TEST(LeftOut, EveryWayAFitGivesUpComesBackAsItsReason)
{
    // Every switch but the fourth is on; with X-Y-Z data, the fourth alone leaves only equation
    // 50, as the last block below shows.
    const std::array<short, 6> all{1, 1, 1, 0, 1, 1};
    const std::vector<Row> positive{{"1", "2"}, {"2", "3"}, {"3", "5"}, {"4", "4"}, {"5", "7"}};
    // One bad table gives different reasons per equation. A zero X is XNotPositive for 5 but XZero
    // for 14 and 22, and a negative Y is YNotPositive for 8 and 38 but YNegative for 30. For
    // equation 35, Ln Y rises by about 1 while X moves by 0.001, a slope near 1000, so Ln(b) >=
    // 700.
    const std::vector<Case> cases{
        {"group off", positive, {1, 0, 0, 0, 0, 0}, 30, LeftOutReason::NotInChosenGroups},
        {"Ln X of a zero X",
         {{"0", "2"}, {"2", "3"}, {"3", "5"}, {"4", "4"}},
         all,
         5,
         LeftOutReason::XNotPositive},
        {"1/X of a zero X",
         {{"0", "2"}, {"2", "3"}, {"3", "5"}, {"4", "4"}},
         all,
         14,
         LeftOutReason::XZero},
        {"group A with a zero X",
         {{"0", "2"}, {"2", "3"}, {"3", "5"}, {"4", "4"}},
         all,
         22,
         LeftOutReason::XZero},
        {"Ln Y of a negative Y",
         {{"1", "2"}, {"2", "-3"}, {"3", "5"}, {"4", "4"}},
         all,
         8,
         LeftOutReason::YNotPositive},
        {"1/Y of a zero Y",
         {{"1", "2"}, {"2", "0"}, {"3", "5"}, {"4", "4"}},
         all,
         17,
         LeftOutReason::YZero},
        {"group 10 with a negative Y",
         {{"1", "2"}, {"2", "-3"}, {"3", "5"}, {"4", "4"}},
         all,
         38,
         LeftOutReason::YNotPositive},
        {"a power of a negative X",
         {{"-1", "2"}, {"2", "3"}, {"3", "5"}, {"4", "4"}},
         all,
         36,
         LeftOutReason::XNegative},
        {"Ln Y of the hyperbola with a negative Y",
         {{"1", "2"}, {"2", "-3"}, {"3", "5"}, {"4", "4"}},
         all,
         30,
         LeftOutReason::YNegative},
        {"the hyperbola with a zero Y",
         {{"1", "2"}, {"2", "0"}, {"3", "5"}, {"4", "4"}},
         all,
         32,
         LeftOutReason::YZero},
        {"the hyperbola with an X below 0.5",
         {{"0.3", "2"}, {"2", "3"}, {"3", "5"}, {"4", "4"}},
         all,
         31,
         LeftOutReason::XBelowHalf},
        {"the hyperbola with every X the same",
         {{"2", "2"}, {"2", "3"}, {"2", "5"}},
         all,
         31,
         LeftOutReason::SingularSystem},
        {"the rational power with every X the same",
         {{"2", "2"}, {"2", "3"}, {"2", "5"}},
         all,
         40,
         LeftOutReason::TooFewRows},
        {"the exponential whose b = e^slope would overflow",
         {{"0", "1"}, {"0.001", "2.718281828"}},
         all,
         35,
         LeftOutReason::TestRejected,
         "Ln(b) >= 700"},
        {"the exponent search meets x^p overflow",
         {{"1E20", "1"}, {"2E20", "2"}, {"3E20", "4"}},
         all,
         36,
         LeftOutReason::SearchWithoutResult,
         "overflow or division by zero"},
        {"the rational power's grid overflows",
         {{"1E30", "1"}, {"2E30", "2"}, {"3E30", "3"}},
         all,
         40,
         LeftOutReason::EvaluationOverflow},
        {"the power law's rows overflow",
         {{"1E20", "1E-30"}, {"2E20", "3E30"}, {"3E20", "1"}},
         all,
         33,
         LeftOutReason::NotFinite},
    };
    for (const Case &c : cases) {
        const auto leftOut = leftOutAfterCalculation(c);
        ASSERT_TRUE(leftOut) << c.what;
        // The reason code is printed beside the case name, so a mismatch shows which reason came
        // back.
        EXPECT_EQ(leftOut->reason, c.reason)
            << c.what << ": " << core::engine::leftOutReasonCode(leftOut->reason);
        EXPECT_EQ(leftOut->test, c.test) << c.what;
    }
}

TEST(LeftOut, NamesRowsGridAndOriginThatLeaveEquationsOut)
{
    core::engine::CalculationObserver silent;
    core::state::AppState empty = fittest::tableOf(std::vector<Row>{});
    core::engine::runCalculation(empty, core::engine::CalculationOrigin::Main, silent, "d t");
    const auto leftOut = core::engine::leftOutEquations(empty);
    // With no rows, all 40 equations are left out, the first in the list for too few rows.
    ASSERT_EQ(leftOut.size(), 40u);
    EXPECT_EQ(leftOut.front().reason, LeftOutReason::TooFewRows);

    // The rational power's grid step is tested before its search.
    core::state::AppState grid = fittest::tableOf({{"1", "2"}, {"2", "3"}, {"3", "5"}});
    grid.groupSwitch = {0, 0, 0, 0, 0, 1};
    // 0 lies outside the 0.01 to 1 range named in the expected text, so equation 40 is rejected
    // before its search.
    grid.gridStepFraction = 0.0f;
    core::engine::runCalculation(grid, core::engine::CalculationOrigin::Main, silent, "d t");
    const auto rejected = core::engine::leftOutEquation(grid, 40);
    ASSERT_TRUE(rejected);
    EXPECT_EQ(rejected->reason, LeftOutReason::TestRejected);
    EXPECT_EQ(core::engine::leftOutText(*rejected),
              "判定条件により除外されました（0.01 <= grid step <= 1）");

    // The X/Y/Z entry window's command runs neither group A nor equation 32.
    core::state::AppState xyz = fittest::tableOf({{"1", "2"}, {"2", "3"}, {"3", "5"}});
    xyz.groupSwitch = {1, 1, 1, 0, 1, 0};
    // With this origin, equations 22 and 32 carry NotRun rather than a group-off reason, even
    // though their groups are switched on.
    core::engine::runCalculation(xyz, core::engine::CalculationOrigin::XyzEntry, silent, "d t");
    for (const int equationNo : {22, 32}) {
        const auto notRun = core::engine::leftOutEquation(xyz, equationNo);
        ASSERT_TRUE(notRun) << equationNo;
        EXPECT_EQ(notRun->reason, LeftOutReason::NotRun) << equationNo;
    }

    // X-Y-Z data with a zero Z: the message of the main window, and the reason beside it.
    core::state::AppState zero = fittest::tableOf({{"1", "2", "0"}, {"2", "3", "4"}});
    // Row 1's Z of 0 leaves out exactly one equation, 50, with ZNotPositive.
    zero.data.xyzMode = 1;
    zero.groupSwitch = {0, 0, 0, 1, 0, 0};
    core::engine::runCalculation(zero, core::engine::CalculationOrigin::Main, silent, "d t");
    const auto all = core::engine::leftOutEquations(zero);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].equationNo, 50);
    EXPECT_EQ(all[0].reason, LeftOutReason::ZNotPositive);
}

}  // namespace
