#include "core/plot/curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using core::plot::Coefficients;
using core::plot::XAxis;

// Shorthands for the last argument of evaluateCurve. The axis kind changes the result, as equation
// 7 at X = 35 shows: no point on a linear axis, e^35 on a log one.
constexpr XAxis kLinear = XAxis::Linear;
constexpr XAxis kLog = XAxis::Logarithmic;

TEST(CurveEvaluation, EquationsOfEachGroupAtASample)
{
    const double e = std::exp(1.0);
    const struct
    {
        int equationNo;
        Coefficients k;
        double x;
        XAxis axis;
        std::optional<double> y;  // empty: the sample is left out
    } cases[] = {
        {1, {2, 1}, 3, kLinear, 7.0},
        {2, {1, -2, 3}, 2, kLinear, 3.0},
        {3, {1, 0, 0, -8}, 2, kLinear, 0.0},
        {4, {2, 1}, e, kLinear, 3.0},
        {5, {1, 1, 1}, 0, kLinear, std::nullopt},
        {6, {1, 1, 1, 1}, e, kLog, 4.0},
        {7, {1, 0}, 2, kLinear, std::exp(2.0)},
        {7, {1, 0}, 35, kLinear, std::nullopt},  // t = 35: only on a log axis
        {7, {1, 0}, 35, kLog, std::exp(35.0)},
        {8, {1, 0, 0}, 8, kLog, std::nullopt},  // t = 64
        {10, {1, 0}, -1, kLinear, std::nullopt},
        {11, {0, 1, 0}, e, kLinear, e},
        {13, {1, 2}, 0, kLinear, std::nullopt},
        {13, {1, 2}, 0.5, kLinear, 4.0},
        {14, {1, 0, 0}, 2, kLog, 0.25},
        {16, {1, -2}, 2, kLinear, 1E30},  // D = 0 stands for 1E-30
        {17, {0, 1, 0}, 4, kLinear, 0.25},
        {19, {1, 0}, 0, kLinear, 1E-30},        // X = 0 stands for 1E-30
        {20, {0, 0, 1E40}, 3, kLinear, 1E-30},  // D cut to 1E30
        {22, {1, 1, 1}, 0, kLinear, std::nullopt},
        {22, {1, 2, 3}, 2, kLinear, 8.0},
        {25, {1, 1, 4, 4}, 2, kLinear, 9.0},
        {26, {100, 0, 0}, 1, kLinear, std::exp(30.0)},    // t cut to 30
        {29, {0, 0, 0, -120}, 2, kLog, std::exp(-30.0)},  // t = -30
        {29, {0, 0, 0, -200}, 2, kLog, std::nullopt},     // t = -50
        {29, {0, 0, 0, 240}, 2, kLog, std::nullopt},      // t = 60
        {29, {0, 0, 0, 240}, 2, kLinear, std::exp(30.0)},
        {31, {1, 2, -2}, 2, kLinear, std::nullopt},
        {31, {1, 2, -2}, 4, kLinear, 2.0},
        {32, {0, 1, 1, 0, 1}, 1, kLinear, std::exp(0.5)},
        {33, {2, 0.5}, -4, kLinear, std::nullopt},  // negative base, fractional power
        {33, {2, 0.5}, 4, kLog, 4.0},
        {34, {1, 1}, 0, kLinear, std::nullopt},
        {34, {1, 100}, 1, kLinear, std::exp(30.0)},  // exponent cut to 30
        {35, {1, 10}, 400, kLinear, std::nullopt},   // overflow
        {35, {3, 2}, 3, kLinear, 24.0},
        {36, {1, 2, 1}, 3, kLinear, 10.0},
        {37, {0, 0, 0, 1}, 1, kLinear, e},
        {38, {1, 1, 1, 1}, 1, kLinear, 3.0},
        {38, {1, 1, 1, 1}, -1, kLinear, std::nullopt},
        {39, {0, 0, 0, 1, 2}, 2, kLinear, std::exp(4.0)},
        {39, {0, 0, 0, 100, 2}, 2, kLinear, std::exp(30.0)},
        {40, {4, 2, 2, 4}, 2, kLinear, 16.0 / 3.0},
        {40, {4, 2, 2, 4}, 0, kLinear, std::nullopt},
        {50, {1, 1, 1}, 2, kLinear, std::nullopt},  // the X-Y-Z equation has no curve
    };
    // Presence is asserted first, so a missing point ends the test before point is dereferenced,
    // and the message names the equation and X that failed.
    for (const auto &c : cases) {
        const auto point = core::plot::evaluateCurve(c.equationNo, c.k, c.x, c.axis);
        ASSERT_EQ(point.has_value(), c.y.has_value())
            << "equation " << c.equationNo << " at " << c.x;
        if (c.y) {
            // The tolerance is relative, 1E-12 of the expected value, so e^30 and 1E-30 are held
            // to the same precision. An expected 0.0, as for equation 3 at X = 2, must match
            // exactly.
            EXPECT_NEAR(point->y, *c.y, std::fabs(*c.y) * 1E-12)
                << "equation " << c.equationNo << " at " << c.x;
        }
    }
}

// With a = 8 at X = 0, equation 15 stores x = cbrt(8 / e^30) = 2 / e^10, about 9.1E-5. With a = -8
// no point is returned at all.
TEST(CurveEvaluation, PolesAreMovedWhereTheEquationSaysSo)
{
    // Equation 15 replaces X = 0 by the cube root of a / e^30, and stores that X.
    const auto moved = core::plot::evaluateCurve(15, {8, 0, 0, 1}, 0.0, kLinear);
    ASSERT_TRUE(moved.has_value());
    EXPECT_NEAR(moved->x, std::cbrt(8.0 / std::exp(30.0)), 1E-18);
    EXPECT_FALSE(core::plot::evaluateCurve(15, {-8, 0, 0, 1}, 0.0, kLinear).has_value());

    // Equation 30 moves X off X + c = 0 on a linear axis and leaves the sample out on a log one.
    const auto shifted = core::plot::evaluateCurve(30, {1, 0, -2}, 2.0, kLinear);
    ASSERT_TRUE(shifted.has_value());
    EXPECT_DOUBLE_EQ(shifted->x, 1E-15 + 2.0);
    EXPECT_FALSE(core::plot::evaluateCurve(30, {1, 0, -2}, 2.0, kLog).has_value());
    // Away from the pole, at X = 3, coefficients {0, 1, -2} give e. With b = -100 on a log axis
    // the value is held at e^-30 instead of being left out.
    const auto held = core::plot::evaluateCurve(30, {0, 1, -2}, 3.0, kLinear);
    ASSERT_TRUE(held.has_value());
    EXPECT_NEAR(held->y, std::exp(1.0), 1E-12);
    EXPECT_NEAR(core::plot::evaluateCurve(30, {0, -100, -2}, 3.0, kLog)->y, std::exp(-30.0), 1E-25);
}

// hasCurve is true at both ends of 1..40 and false at 0 and 41. It is also false at 50, the X-Y-Z
// equation that evaluateCurve rejects too.
TEST(CurveEvaluation, OnlyTheFortyEquationsHaveACurve)
{
    EXPECT_FALSE(core::plot::hasCurve(0));
    EXPECT_TRUE(core::plot::hasCurve(1));
    EXPECT_TRUE(core::plot::hasCurve(40));
    EXPECT_FALSE(core::plot::hasCurve(41));
    EXPECT_FALSE(core::plot::hasCurve(50));
}

}  // namespace
