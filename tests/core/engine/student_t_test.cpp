#include "core/engine/student_t.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Closed forms of the 0.975 quantile: ν = 1 is the Cauchy distribution, tan(π(p − ½)); ν = 2
// gives (2p − 1)/√(2p(1 − p)); ν = 4 gives 2√((cos(⅓ arccos √α))/√α − 1) with α = 4p(1 − p).
TEST(StudentT, QuantileMatchesTheClosedFormsAndTheNormalLimit)
{
    constexpr double kNormal = 1.959963984540054;
    const double p = 0.975;
    const double alpha = 4.0 * p * (1.0 - p);
    const double four =
        2.0 * std::sqrt(std::cos(std::acos(std::sqrt(alpha)) / 3.0) / std::sqrt(alpha) - 1.0);
    struct Case
    {
        double dof;
        double expected;
        double relative;
    };
    const Case cases[]{
        {1.0, std::tan(std::numbers::pi * (p - 0.5)), 1e-12},
        {2.0, (2.0 * p - 1.0) / std::sqrt(2.0 * p * (1.0 - p)), 1e-12},
        {4.0, four, 1e-12},
        // Far out t = z + (z³ + z)/(4ν) + O(1/ν²), z the normal quantile 1.959963984540054.
        {1e6, kNormal + (kNormal * kNormal * kNormal + kNormal) / 4e6, 1e-11},
        {1e9, kNormal + (kNormal * kNormal * kNormal + kNormal) / 4e9, 1e-14},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(core::engine::studentTQuantile(p, c.dof), c.expected, c.relative * c.expected)
            << c.dof;
}

TEST(StudentT, QuantileInvertsTheDistributionOnBothSides)
{
    for (const double dof : {1.0, 3.0, 7.5, 34.0, 200.0}) {
        for (const double p : {0.001, 0.025, 0.3, 0.5, 0.9, 0.975, 0.9995}) {
            const double t = core::engine::studentTQuantile(p, dof);
            EXPECT_NEAR(core::engine::studentTDistribution(t, dof), p, 1e-13) << dof << " " << p;
            EXPECT_NEAR(core::engine::studentTQuantile(1.0 - p, dof), -t, 1e-12 * std::fabs(t));
        }
    }
    EXPECT_TRUE(std::isnan(core::engine::studentTQuantile(0.975, 0.0)));
    EXPECT_TRUE(std::isnan(core::engine::studentTQuantile(1.0, 5.0)));
}

}  // namespace
