#include "core/engine/fit_xyz_power.h"

#include "core/engine/report.h"
#include "core/state/app_state.h"
#include "fit_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using fittest::addHeaderLines;
using fittest::exactText;
using fittest::readRefData;
using fittest::Row;
using fittest::tableOf;

// Keeps main-window messages and counts procedure ends; every other notification keeps the base
// behaviour.
class RecordingObserver : public core::engine::CalculationObserver
{
public:
    void mainWindowMessage(const std::string &text) override { messages.push_back(text); }
    void fitProcedureEnded() override { ++procedureEnds; }

    std::vector<std::string> messages;
    int procedureEnds = 0;
};

// A table in X-Y-Z mode whose report so far holds the two header lines.
core::state::AppState xyzTable(const std::vector<Row> &rows)
{
    core::state::AppState state = tableOf(rows);
    // X-Y-Z mode is set before the header lines are written.
    state.data.xyzMode = 1;
    addHeaderLines(state);
    return state;
}

std::vector<std::string> linesAfterHeader(const core::state::AppState &state)
{
    return core::engine::reportRange(state, 3, state.listing.reportLineCount);
}

TEST(XyzPowerFit, WritesTheBlockOfAFactorialDesign)
{
    // On the 2 x 2 design X, Y in {1, 2} the plane of Ln Z = {0, 1, 1, 3} Ln 2 has
    // b = c = (4 - 1) / 2 = 1.5 and Ln a = (1.25 - 1.5) Ln 2, so a = 2^-0.25 = 0.840896;
    // Zcal = 2^-0.25, 2^1.25, 2^1.25, 2^2.75.
    core::state::AppState state =
        xyzTable({{"1", "1", "1"}, {"2", "1", "2"}, {"1", "2", "2"}, {"2", "2", "8"}});
    RecordingObserver observer;
    core::engine::fitXyzPower(state, core::data::tableValues(state.data, true), observer);

    // Dev1 is the mean of abs(Zcal-Zobs): (0.159104 + 2 * 0.378414 + 1.27283) / 4 = 0.54719, and
    // its max is the largest of them. Dev2 is the same for the relative errors: (2 * 0.159104 + 2
    // * 0.189207) / 4 = 0.174155.
    const std::vector<std::string> expected = {
        std::string(91, '-'),
        "<< 11--1 >>  50",
        "    Ｘobs          Ｙobs          Ｚobs          Ｚcal       Ｚcal-Ｚobs  "
        "(Ｚcal-Ｚobs)/Ｚobs",
        " 1.00000E+00    1.00000E+00    1.00000E+00    8.40896E-01    -1.59104E-01    "
        "-1.59104E-01",
        " 2.00000E+00    1.00000E+00    2.00000E+00    2.37841E+00     3.78414E-01     "
        "1.89207E-01",
        " 1.00000E+00    2.00000E+00    2.00000E+00    2.37841E+00     3.78414E-01     "
        "1.89207E-01",
        " 2.00000E+00    2.00000E+00    8.00000E+00    6.72717E+00    -1.27283E+00    "
        "-1.59104E-01",
        " ",
        "(50) Ｚ =  8.40896E-01 * Ｘ ^( 1.50000E+00) * Ｙ ^( 1.50000E+00)",
        " ",
        "    Dev1=  5.47190E-01    (max=  1.27283E+00)",
        "    Dev2=  1.74155E-01    (max=  1.89207E-01)",
    };
    EXPECT_EQ(linesAfterHeader(state), expected);

    ASSERT_EQ(state.fits.fitCount, 1);
    EXPECT_EQ(state.fits.fitEquationNo[1], 50);
    // The slot's equation text is the listing's equation line without its "(50)" prefix.
    EXPECT_EQ(state.fits.fitEquationText[1],
              " Ｚ =  8.40896E-01 * Ｘ ^( 1.50000E+00) * Ｙ ^( 1.50000E+00)");
    EXPECT_NEAR(state.fits.fitCoefA[1], std::pow(2.0, -0.25), 1e-14);
    EXPECT_NEAR(state.fits.fitCoefB[1], 1.5, 1e-14);
    EXPECT_NEAR(state.fits.fitCoefC[1], 1.5, 1e-14);
    // 2^1.25 / 2 - 1 = 2^0.25 - 1 = 0.189207, the largest relative error, which is the Dev2 max.
    EXPECT_NEAR(state.fits.fitMaxRelError[1], std::pow(2.0, 0.25) - 1, 1e-14);
    EXPECT_EQ(observer.procedureEnds, 1);
    // A successful fit sends no main-window message.
    EXPECT_TRUE(observer.messages.empty());
}

TEST(XyzPowerFit, RecoversExactPowerLawAndWritesNegativeExponentsWithTheirSign)
{
    struct Law
    {
        double a, b, c;
        const char *equation;
    };
    // The second law has a negative b, written "^(-1.5...)", where a positive exponent gets a
    // space in the sign's place.
    const Law laws[] = {
        {2.0, 0.5, 1.2, "(50) Ｚ =  2.00000E+00 * Ｘ ^( 5.00000E-01) * Ｙ ^( 1.20000E+00)"},
        {0.3, -1.5, 2.0, "(50) Ｚ =  3.00000E-01 * Ｘ ^(-1.50000E+00) * Ｙ ^( 2.00000E+00)"},
    };
    for (const Law &law : laws) {
        std::vector<Row> rows;
        // A 4 x 3 grid with distinct X and Y fixes the Ln plane. Z is written with exactText, so
        // only the fit's rounding is left, hence the 1e-12 tolerances.
        for (double x : {1.0, 2.5, 4.0, 7.0})
            for (double y : {0.5, 3.0, 10.0})
                rows.push_back({std::to_string(x), std::to_string(y),
                                exactText(law.a * std::pow(x, law.b) * std::pow(y, law.c))});
        core::state::AppState state = xyzTable(rows);
        RecordingObserver observer;
        core::engine::fitXyzPower(state, core::data::tableValues(state.data, true), observer);

        ASSERT_EQ(state.fits.fitCount, 1) << law.equation;
        EXPECT_NEAR(state.fits.fitCoefA[1], law.a, 1e-12 * law.a);
        EXPECT_NEAR(state.fits.fitCoefB[1], law.b, 1e-12);
        EXPECT_NEAR(state.fits.fitCoefC[1], law.c, 1e-12);
        EXPECT_LT(state.fits.fitDev2[1], 1e-13);
        const int last = state.listing.reportLineCount;
        // The block ends with the equation, a blank line, Dev1 and Dev2, so the equation sits
        // three lines before the last.
        EXPECT_EQ(state.listing.reportLines[static_cast<std::size_t>(last) - 3], law.equation);
    }
}

// Cobb and Douglas (1928): labour, capital and output of US manufacturing, 1899-1922.
TEST(XyzPowerFit, ReproducesThePublishedCobbDouglasExponents)
{
    const std::vector<Row> rows = readRefData("cobb_douglas_1899_1922.dat");
    // The reference file holds 24 rows; the check stops the test if it was read short.
    ASSERT_EQ(rows.size(), 24u);

    core::state::AppState state = xyzTable(rows);
    RecordingObserver observer;
    core::engine::fitXyzPower(state, core::data::tableValues(state.data, true), observer);

    ASSERT_EQ(state.fits.fitCount, 1);
    // The exact least-squares values as published to nine digits: within half a unit of the
    // last digit.
    EXPECT_NEAR(state.fits.fitCoefA[1], 0.837520377, 5e-10);
    EXPECT_NEAR(state.fits.fitCoefB[1], 0.807278222, 5e-10);
    EXPECT_NEAR(state.fits.fitCoefC[1], 0.233053476, 5e-10);
    EXPECT_EQ(state.fits.fitEquationText[1],
              " Ｚ =  8.37520E-01 * Ｘ ^( 8.07278E-01) * Ｙ ^( 2.33053E-01)");
}

TEST(XyzPowerFit, NamesTheFirstUnsuitableColumnAndWritesNothing)
{
    struct Case
    {
        std::vector<Row> rows;
        const char *message;
    };
    // Z is checked before X and Y: row 1 has X = -1 but Z = 0 names Z. X comes before Y: Y = 0 in
    // row 1 but X = 0 in row 2 names X. Zero counts as unsuitable.
    const Case cases[] = {
        {{{"-1", "1", "0"}, {"1", "1", "1"}}, "計算不能  Z_ﾃﾞｰﾀがゼロ以下"},
        {{{"1", "-1", "2"}, {"2", "2", "-3"}}, "計算不能  Z_ﾃﾞｰﾀがゼロ以下"},
        {{{"1", "0", "2"}, {"0", "2", "3"}}, "計算不能  X_ﾃﾞｰﾀがゼロ以下"},
        {{{"1", "2", "2"}, {"2", "-2", "3"}}, "計算不能  Y_ﾃﾞｰﾀがゼロ以下"},
    };
    for (const Case &c : cases) {
        core::state::AppState state = xyzTable(c.rows);
        RecordingObserver observer;
        core::engine::fitXyzPower(state, core::data::tableValues(state.data, true), observer);
        EXPECT_EQ(observer.messages, std::vector<std::string>{c.message});
        // Still the two header lines: rejection writes no separator or heading, and the procedure
        // is not reported as ended.
        EXPECT_EQ(state.listing.reportLineCount, 2);
        EXPECT_EQ(state.fits.fitCount, 0);
        EXPECT_EQ(observer.procedureEnds, 0);
    }
}

TEST(XyzPowerFit, DoesNothingWithoutRowsOrWhenANumberOverflows)
{
    // No rows: no message, no line. Z falling from 1 to 1E-300 while X goes from 1E5 to 1E6
    // gives b = -300 and a = 1E+1500, which no double holds.
    const std::vector<Row> tables[] = {
        {},
        {{"1E5", "1", "1"}, {"1E6", "1", "1E-300"}, {"1E5", "2", "1"}},
    };
    for (const std::vector<Row> &rows : tables) {
        core::state::AppState state = xyzTable(rows);
        RecordingObserver observer;
        core::engine::fitXyzPower(state, core::data::tableValues(state.data, true), observer);
        EXPECT_TRUE(observer.messages.empty());
        EXPECT_EQ(state.listing.reportLineCount, 2);
        EXPECT_EQ(state.fits.fitCount, 0);
    }
}

TEST(XyzPowerFit, SeparatorIsNotRepeatedWhenItIsAlreadyTheLastLine)
{
    core::state::AppState state = xyzTable({{"1", "1", "1"}, {"2", "1", "2"}, {"1", "2", "2"}});
    core::engine::CalculationObserver silent;
    core::engine::appendReportLine(state, silent, state.listing.separatorLine);
    core::engine::fitXyzPower(state, core::data::tableValues(state.data, true), silent);
    EXPECT_EQ(state.listing.reportLines[4], "<< 11--1 >>  50");
}

}  // namespace
