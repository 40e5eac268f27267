// The pole-shift search's two passes run side by side give what they give one after the other,
// also where pass 2 would have stopped on the ratio pass 1 left in the secant memory.

#include "core/engine/shift_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using core::engine::BothPasses;
using core::engine::LinearFit;
using core::engine::PassResult;
using core::engine::ShiftSearch;

void expectSamePass(const std::optional<PassResult> &expected,
                    const std::optional<PassResult> &actual, const char *name)
{
    ASSERT_EQ(expected.has_value(), actual.has_value()) << name;
    if (!expected)
        return;
    EXPECT_EQ(expected->c, actual->c) << name;
    EXPECT_EQ(expected->fit.a, actual->fit.a) << name;
    EXPECT_EQ(expected->fit.b, actual->fit.b) << name;
    EXPECT_EQ(expected->fit.ratio, actual->fit.ratio) << name;
}

// A fit whose ratio is `ratioAt(c)`; a and b record c so that each result shows where it was taken.
core::engine::FitForShift fitWithRatio(double (*ratioAt)(double))
{
    return [ratioAt](double c) -> std::optional<LinearFit> {
        const double r = ratioAt(c);
        if (!std::isfinite(r))
            return std::nullopt;
        return LinearFit{c, 2.0 * c, 0.0, 0.0, r};
    };
}

// The settings of the three equations, and ratios that converge, wander or fail.
TEST(ShiftSearch, SideBySideGivesThePassesOneAfterTheOther)
{
    const ShiftSearch searches[] = {
        {-0.001232, 12.345, 1E-10, true, 2.0, 10, 3000, 0.3125},
        {0.0001, 50.0, 1E-10, true, 2.0, 100, 500, 0.0},
        {0.1122, 0.001, 1E-9, false, 1.2, 100, 3000, 0.0},
    };
    double (*const ratios[])(double) = {
        [](double c) { return std::sqrt(std::fabs(c) / 3.0) + 0.01; },
        [](double c) { return 1.0 + 0.5 * std::sin(c); },
        [](double c) { return c > 40.0 ? std::nan("") : 1.0 + 0.25 * std::atan(c - 7.0); },
        [](double c) { return std::round(std::fabs(c) * 8.0) / 8.0 + 0.125; },
    };
    for (const ShiftSearch &search : searches) {
        for (auto ratioAt : ratios) {
            const BothPasses sequential =
                core::engine::searchBothPasses(search, fitWithRatio(ratioAt), false);
            const BothPasses sideBySide =
                core::engine::searchBothPasses(search, fitWithRatio(ratioAt), true);
            expectSamePass(sequential.first, sideBySide.first, "pass 1");
            expectSamePass(sequential.second, sideBySide.second, "pass 2");
        }
    }
}

// Pass 1 ends at once, leaving the ratio it was given (0.3125); pass 2's first ratio is that one,
// which stops it one after the other, but not beside pass 1 until it is run again.
TEST(ShiftSearch, PassTwoStopsOnTheRatioPassOneLeft)
{
    const ShiftSearch search{-0.001232, 12.345, 1E-10, true, 2.0, 10, 3000, 0.3125};
    const auto fitFor = fitWithRatio([](double c) {
        if (c == -0.001232)
            return 1.0;
        if (c == 12.345)
            return 0.3125;
        return 1.0 + 0.1 / (1.0 + c * c);
    });
    const BothPasses sequential = core::engine::searchBothPasses(search, fitFor, false);
    ASSERT_TRUE(sequential.second.has_value());
    EXPECT_EQ(sequential.second->c, 12.345);
    const BothPasses sideBySide = core::engine::searchBothPasses(search, fitFor, true);
    expectSamePass(sequential.first, sideBySide.first, "pass 1");
    expectSamePass(sequential.second, sideBySide.second, "pass 2");
}

}  // namespace
