// Random small tables through the whole calculation: every procedure ends, and no number that is
// not finite reaches a report line or a fit slot.
#include "core/engine/calculation.h"
#include "core/state/app_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace {

class RandomTables
{
public:
    explicit RandomTables(unsigned seed) : m_random(seed) {}

    // 1 to 8 rows of values with random signs, zeros and magnitudes from 1E-30 to 1E30, X often
    // repeated; in about half the tables X (and then Y) is kept positive so that the fits that
    // need positive data run as well.
    core::state::AppState next(bool withZ)
    {
        core::state::AppState state;
        core::state::applyStartValues(state);
        const int rows = std::uniform_int_distribution<int>(1, 8)(m_random);
        const bool positiveX = coin();
        const bool positiveY = positiveX && coin();
        state.data.dataCount = rows;
        for (int i = 0; i < rows; ++i) {
            const auto row = static_cast<std::size_t>(i);
            state.data.xText[row] =
                (i > 0 && oneIn(4)) ? state.data.xText[row - 1] : number(positiveX);
            state.data.yText[row] = number(positiveY);
            if (withZ)
                state.data.zText[row] = number(positiveX);
        }
        if (withZ)
            state.data.xyzMode = 1;
        return state;
    }

private:
    bool coin() { return oneIn(2); }
    bool oneIn(int n) { return std::uniform_int_distribution<int>(1, n)(m_random) == 1; }

    std::string number(bool positive)
    {
        if (!positive && oneIn(8))
            return "0";
        const double magnitude =
            std::pow(10.0, std::uniform_real_distribution<double>(-30, 30)(m_random));
        // Small data of the usual kind now and then, where the fits meet real curves.
        const double value =
            oneIn(3) ? std::uniform_real_distribution<double>(0.1, 10)(m_random) : magnitude;
        char text[40];
        std::snprintf(text, sizeof text, "%.6G", (!positive && coin()) ? -value : value);
        return text;
    }

    std::mt19937 m_random;
};

int blocksOf(const core::state::AppState &state, int equationNo)
{
    int count = 0;
    for (int k = 1; k <= state.fits.fitCount; ++k)
        count += state.fits.fitEquationNo[static_cast<std::size_t>(k)] == equationNo ? 1 : 0;
    return count;
}

void expectOnlyFiniteNumbers(const core::state::AppState &state, int table)
{
    for (int k = 1; k <= state.listing.reportLineCount; ++k) {
        const std::string &line = state.listing.reportLines[static_cast<std::size_t>(k)];
        for (const char *bad : {"nan", "inf", "NaN", "INF"})
            ASSERT_EQ(line.find(bad), std::string::npos) << "table " << table << ": " << line;
    }
    for (int k = 1; k <= state.fits.fitCount; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        for (double v :
             {state.fits.fitCoefA[slot], state.fits.fitCoefB[slot], state.fits.fitCoefC[slot],
              state.fits.fitCoefD[slot], state.fits.fitCoefE[slot], state.fits.fitDev2[slot],
              state.fits.fitMaxRelError[slot]})
            ASSERT_TRUE(std::isfinite(v))
                << "table " << table << ", equation " << state.fits.fitEquationNo[slot];
    }
}

TEST(CalculationProperty, RandomXyTablesEndWithFiniteReports)
{
    RandomTables tables(20240601u);
    core::engine::CalculationObserver silent;
    int rationalPowerBlocks = 0;
    for (int table = 0; table < 2000; ++table) {
        core::state::AppState state = tables.next(false);
        // The rational power search is the slow one: it runs on every fourth table.
        const core::state::Flag rationalPower = table % 4 == 0 ? 1 : 0;
        state.groupSwitch = {1, 1, 1, 0, 1, rationalPower};
        core::engine::runCalculation(state, core::engine::CalculationOrigin::Main, silent, "d t");
        expectOnlyFiniteNumbers(state, table);
        if (HasFatalFailure())
            return;
        rationalPowerBlocks += blocksOf(state, 40);
    }
    // Most of these tables hold values near 1E+30 or 1E-30, where some grid pair of the
    // rational power search overflows and leaves 40 out; about 25 of the 500 searches end with
    // a block.
    EXPECT_GT(rationalPowerBlocks, 20);
}

TEST(CalculationProperty, RandomXyzTablesEndWithFiniteReports)
{
    RandomTables tables(19281922u);
    core::engine::CalculationObserver silent;
    int powerLawBlocks = 0;
    for (int table = 0; table < 1000; ++table) {
        core::state::AppState state = tables.next(true);
        state.groupSwitch = {0, 0, 0, 1, 0, 0};
        core::engine::runCalculation(state, core::engine::CalculationOrigin::XyzEntry, silent,
                                     "d t");
        expectOnlyFiniteNumbers(state, table);
        if (HasFatalFailure())
            return;
        powerLawBlocks += blocksOf(state, 50);
    }
    EXPECT_GT(powerLawBlocks, 50);
}

}  // namespace
