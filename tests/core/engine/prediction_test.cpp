#include "core/engine/prediction.h"

#include "core/engine/calculation.h"
#include "fit_test_support.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// The statistics of one equation after a calculation of the polynomial group over (xs, ys).
core::engine::FitStatistics polynomialFit(const std::vector<double> &xs,
                                          const std::vector<double> &ys, int equationNo)
{
    core::state::AppState state = fittest::tableOf(xs, ys);
    state.groupSwitch = {1, 0, 0, 0, 0, 0};
    core::engine::CalculationObserver silent;
    core::engine::runCalculation(state, core::engine::CalculationOrigin::Main, silent, "d t");
    return core::engine::fitStatistics(state, core::data::tableValues(state.data, false),
                                       fittest::slotOf(state, equationNo));
}

// Data from Y = 2 + 0.5 X with normal noise of a known seed: over many data sets about 95 % of
// new observations fall inside the prediction interval, and fewer true means outside the
// interval of the mean than 5 % plus the tolerance. Three standard deviations of the share over
// 1500 draws are 0.017.
TEST(Prediction, IntervalsHoldTheirShareOfNewObservations)
{
    std::mt19937_64 random(20261214);
    std::normal_distribution<double> noise(0.0, 0.3);
    std::uniform_real_distribution<double> anywhere(0.0, 12.0);
    const int draws = 1500;
    int newInside = 0;
    int meanInside = 0;
    for (int draw = 0; draw < draws; ++draw) {
        std::vector<double> xs;
        std::vector<double> ys;
        for (int i = 1; i <= 10; ++i) {
            xs.push_back(i);
            ys.push_back(2.0 + 0.5 * i + noise(random));
        }
        const core::engine::FitStatistics line = polynomialFit(xs, ys, 1);
        const double x = anywhere(random);
        const double truth = 2.0 + 0.5 * x;
        const double observed = truth + noise(random);
        const core::engine::Prediction p = core::engine::predictAt(line, x);
        ASSERT_TRUE(p.predictionInterval95 && p.meanInterval95);
        newInside +=
            p.predictionInterval95->first <= observed && observed <= p.predictionInterval95->second
                ? 1
                : 0;
        meanInside += p.meanInterval95->first <= truth && truth <= p.meanInterval95->second ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(newInside) / draws, 0.95, 0.017);
    EXPECT_NEAR(static_cast<double>(meanInside) / draws, 0.95, 0.017);
}

// Ln(Y) = aX + b: its intervals are Exp of intervals on Ln Y, so they stay above zero even far
// outside the data and for wide noise; 1/Y = aX + b has no interval where it would reach 1/Y = 0.
TEST(Prediction, IntervalsStayInsideTheTransformsDomain)
{
    std::mt19937_64 random(7);
    std::normal_distribution<double> noise(0.0, 0.8);
    for (int draw = 0; draw < 200; ++draw) {
        std::vector<double> xs;
        std::vector<double> ys;
        for (int i = 1; i <= 6; ++i) {
            xs.push_back(i);
            ys.push_back(0.05 * std::exp(0.3 * i + noise(random)));
        }
        const core::engine::FitStatistics logLine = polynomialFit(xs, ys, 7);
        for (const double x : {-20.0, 0.0, 3.5, 40.0}) {
            const core::engine::Prediction p = core::engine::predictAt(logLine, x);
            ASSERT_TRUE(p.predictionInterval95) << x;
            EXPECT_GT(p.predictionInterval95->first, 0.0) << x;
            EXPECT_LE(p.predictionInterval95->first, *p.y);
            EXPECT_GE(p.predictionInterval95->second, *p.y);
        }
    }

    // 1/Y falls towards 0 along X: where its interval holds 0, Y has no bound.
    const core::engine::FitStatistics reciprocal =
        polynomialFit({1, 2, 3, 4, 5}, {1.0, 1.3, 1.55, 2.1, 2.6}, 16);
    const core::engine::Prediction inside = core::engine::predictAt(reciprocal, 3.0);
    ASSERT_TRUE(inside.predictionInterval95);
    EXPECT_LT(inside.predictionInterval95->first, 1.55);
    EXPECT_GT(inside.predictionInterval95->second, 1.55);
    // Just beyond the X where the fitted 1/Y crosses zero (−b/a).
    const double crossing = -reciprocal.parameters[1] / reciprocal.parameters[0];
    const core::engine::Prediction beyond = core::engine::predictAt(reciprocal, crossing + 0.01);
    ASSERT_TRUE(beyond.y);
    EXPECT_FALSE(beyond.predictionInterval95);
    EXPECT_FALSE(beyond.meanInterval95);
}

}  // namespace
