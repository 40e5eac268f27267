/*
 * Tests how a clicked picture position becomes an axis value in convertPointX and convertPointY,
 * on linear and log scales. It covers an intermediate reference point that splits an axis into two
 * pieces, and the failures that give no number. Each conversion reads the reference positions and
 * values held in one DigitiserState. It also checks that formatDigitised writes values in an
 * exponent form and a general form.
 */
#include "core/digitiser/conversion.h"
#include "core/digitiser/digitised_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using core::digitiser::ConversionFailure;
using core::digitiser::Scale;

// Xmin 0 at x 1000, Xmax 10 at x 3000; Ymin 0 at y 4000, Ymax 100 at y 2000.
core::state::DigitiserState linearGraph()
{
    // X runs at 200 pixels per unit. Y runs at 20 pixels per unit and grows as the screen y falls.
    core::state::DigitiserState d;
    d.screenXmin = 1000;
    d.screenXmax = 3000;
    d.valueXmin = 0;
    d.valueXmax = 10;
    d.screenYmin = 4000;
    d.screenYmax = 2000;
    d.valueYmin = 0;
    d.valueYmax = 100;
    return d;
}

struct Case
{
    const char *name;
    float at;      // pointX or pointY
    double value;  // expected
};

TEST(Conversion, LinearAxesInterpolateAndExtrapolate)
{
    core::state::DigitiserState d = linearGraph();
    // Positions beyond the reference points extrapolate on the same line: x 500 gives (500 - 1000)
    // / 2000 * 10 = -2.5.
    const Case xCases[] = {{"origin", 1000, 0},
                           {"middle", 2000, 5},
                           {"Xmax", 3000, 10},
                           {"left of the origin", 500, -2.5}};
    for (const Case &c : xCases) {
        d.pointX = c.at;
        const auto x = core::digitiser::convertPointX(d, Scale::Linear);
        ASSERT_TRUE(x.ok()) << c.name;
        EXPECT_DOUBLE_EQ(x.value(), c.value) << c.name;
    }
    // y 1500 gives (4000 - 1500) / 2000 * 100 = 125.
    const Case yCases[] = {{"middle", 3000, 50}, {"above Ymax", 1500, 125}, {"origin", 4000, 0}};
    for (const Case &c : yCases) {
        d.pointY = c.at;
        const auto y = core::digitiser::convertPointY(d, Scale::Linear);
        ASSERT_TRUE(y.ok()) << c.name;
        EXPECT_DOUBLE_EQ(y.value(), c.value) << c.name;
    }
}

TEST(Conversion, LinearValuesAreKeptAsSingle)
{
    core::state::DigitiserState d = linearGraph();
    d.valueXmax = 1;
    d.screenXmax = 4000;
    // The expected value is 1/3 rounded to float and widened back, so a linear result carries
    // single precision rather than double.
    d.pointX = 2000;  // a third of the way
    EXPECT_EQ(core::digitiser::convertPointX(d, Scale::Linear).value(),
              static_cast<double>(static_cast<float>(1.0 / 3.0)));
}

TEST(Conversion, LogAxesInterpolateInTheLogarithm)
{
    core::state::DigitiserState d = linearGraph();
    d.valueXmin = 1;
    d.valueXmax = 100;
    d.valueYmin = 1;
    d.valueYmax = 1000;
    // On log scales the picture position is interpolated in log10 of the values. x 2000 is half
    // way from 1 to 100, which gives 10^1. x 4000 is 1.5 spans along, which gives 10^3.
    d.pointX = 2000;
    EXPECT_NEAR(core::digitiser::convertPointX(d, Scale::Log).value(), 10.0, 1e-12);
    d.pointX = 4000;  // half the range past Xmax: one more decade
    EXPECT_NEAR(core::digitiser::convertPointX(d, Scale::Log).value(), 1000.0, 1e-9);
    // Ymin is at 4000 and Ymax at 1000, so y 2000 is two thirds of the 0..3 decades: 10^2.
    d.screenYmax = 1000;
    d.pointY = 2000;  // a third of the way down from Ymax
    EXPECT_NEAR(core::digitiser::convertPointY(d, Scale::Log).value(), 100.0, 1e-10);
}

TEST(Conversion, IntermediatePointSplitsTheAxis)
{
    core::state::DigitiserState d = linearGraph();
    d.xMidActive = 1;
    // The axis becomes two pieces: 1000..1500 for values 0..2 and 1500..3000 for values 2..10. So
    // x 1250 gives 1 and x 2250 gives 6.
    d.screenXmid = 1500;
    d.valueXmid = 2;
    const Case xCases[] = {{"below the intermediate point", 1250, 1},
                           {"at it", 1500, 2},
                           {"above it", 2250, 2 + 8.0 * 750 / 1500},
                           {"Xmax", 3000, 10}};
    for (const Case &c : xCases) {
        d.pointX = c.at;
        EXPECT_DOUBLE_EQ(core::digitiser::convertPointX(d, Scale::Linear).value(), c.value)
            << c.name;
    }

    // Y: the upper piece runs from Ymax down to the intermediate point.
    d.yMidActive = 1;
    // The lower piece runs 4000..3000 for values 0..20, so y 3500 gives 10. The upper piece runs
    // 3000..2000 for values 20..100, so y 2500 gives 60.
    d.screenYmid = 3000;
    d.valueYmid = 20;
    const Case yCases[] = {{"upper piece", 2500, 60}, {"lower piece", 3500, 10}};
    for (const Case &c : yCases) {
        d.pointY = c.at;
        EXPECT_DOUBLE_EQ(core::digitiser::convertPointY(d, Scale::Linear).value(), c.value)
            << c.name;
    }

    // Log pieces: 1 .. 10 .. 1000 over equal lengths of picture.
    d.valueYmin = 1;
    d.valueYmid = 10;
    d.valueYmax = 1000;
    d.pointY = 3500;
    EXPECT_NEAR(core::digitiser::convertPointY(d, Scale::Log).value(), std::sqrt(10.0), 1e-12);
    d.pointY = 2500;
    EXPECT_NEAR(core::digitiser::convertPointY(d, Scale::Log).value(), 100.0, 1e-10);
}

TEST(Conversion, IntermediateValueWithoutItsPointLeavesTheAxisWhole)
{
    core::state::DigitiserState d = linearGraph();
    // screenXmid is never set here, and the point at 2000 still converts to 5, as with no
    // intermediate point.
    d.xMidActive = 1;
    d.valueXmid = 2;  // typed, but not yet placed on the picture
    d.pointX = 2000;
    EXPECT_DOUBLE_EQ(core::digitiser::convertPointX(d, Scale::Linear).value(), 5.0);
}

TEST(Conversion, FailuresGiveNoNumber)
{
    struct Failing
    {
        const char *name;
        void (*spoil)(core::state::DigitiserState &);
        Scale scale;
        ConversionFailure failure;
    };
    const Failing cases[] = {
        {"Xmin and Xmax at one place", [](core::state::DigitiserState &d) { d.screenXmax = 1000; },
         Scale::Linear, ConversionFailure::CoincidingPositions},
        {"intermediate point on Xmin",
         [](core::state::DigitiserState &d) {
             // The intermediate point sits on Xmin, so the lower piece, which x 900 falls in, has
             // no length.
             d.xMidActive = 1;
             d.screenXmid = 1000;
             d.pointX = 900;
         },
         Scale::Linear, ConversionFailure::CoincidingPositions},
        {"log with Xmin 0", [](core::state::DigitiserState &) {}, Scale::Log,
         ConversionFailure::LogOfNonPositive},
        {"log with a negative intermediate value",
         [](core::state::DigitiserState &d) {
             d.valueXmin = 1;
             d.xMidActive = 1;
             d.screenXmid = 1500;
             d.valueXmid = -2;
         },
         Scale::Log, ConversionFailure::LogOfNonPositive},
        {"beyond single precision",
         [](core::state::DigitiserState &d) {
             // x 30000 is 14.5 spans along, so the value is about 4.35e39, past the largest float.
             d.valueXmax = 3e38f;
             d.pointX = 30000;
         },
         Scale::Linear, ConversionFailure::OutOfRange},
        {"beyond double in log",
         [](core::state::DigitiserState &d) {
             // One pixel covers 30 decades, so x 30000 asks for 10 to the power 870000, past the
             // largest double.
             d.valueXmin = 1;
             d.valueXmax = 1e30f;
             d.screenXmax = 1001;
             d.pointX = 30000;
         },
         Scale::Log, ConversionFailure::OutOfRange},
    };
    for (const Failing &c : cases) {
        core::state::DigitiserState d = linearGraph();
        d.pointX = 2000;
        c.spoil(d);
        const auto x = core::digitiser::convertPointX(d, c.scale);
        ASSERT_FALSE(x.ok()) << c.name;
        EXPECT_EQ(x.failure(), c.failure) << c.name;
    }

    core::state::DigitiserState d = linearGraph();
    // Coinciding Y positions fail just as coinciding X positions do.
    d.screenYmax = d.screenYmin;
    EXPECT_FALSE(core::digitiser::convertPointY(d, Scale::Linear).ok());
    // This is the text the capture step returns when it refuses a log Y point.
    EXPECT_EQ(core::digitiser::conversionMessage(core::digitiser::Axis::Y,
                                                 ConversionFailure::LogOfNonPositive),
              "Y座標の対数表現不可");
}

TEST(FormatDigitised, ExponentAndGeneralForms)
{
    struct Format
    {
        double value;
        const char *exponent;
        const char *general;
    };
    // 9.999996 rounds up to 1.00E+01 and 10. Zero in the exponent form has no digit before the
    // point. The general form turns to an exponent for 1.5e-7 and 2.5e20, and keeps six
    // significant digits, as in 12345.7.
    const Format cases[] = {
        {5, "5.00E+00", "5"},
        {10, "1.00E+01", "10"},
        {125, "1.25E+02", "125"},
        {-2.5, "-2.50E+00", "-2.5"},
        {12345.678, "1.23457E+04", "12345.7"},
        {0.0025, "2.50E-03", "0.0025"},
        {1.0 / 3.0, "3.33333E-01", "0.333333"},
        {9.999996, "1.00E+01", "10"},
        {0, ".00E+00", "0"},
        {1.5e-7, "1.50E-07", "1.5E-07"},
        {2.5e20, "2.50E+20", "2.5E+20"},
        {1e-300, "1.00E-300", "0"},  // below single precision
    };
    for (const Format &c : cases) {
        EXPECT_EQ(core::digitiser::formatDigitised(c.value, true), c.exponent) << c.value;
        EXPECT_EQ(core::digitiser::formatDigitised(c.value, false), c.general) << c.value;
    }
}

}  // namespace
