/*
 * Checks the plot axis helpers against tables of inputs and expected outputs: tick label text,
 * tick step, log axis ends and the digits labelled in each decade.
 */
#include "core/plot/tick_label.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Whole numbers keep their point and a leading zero is dropped; 20000, 3E-6 and 1E-5 switch to
// exponent form with up to four significant digits, so 123456 rounds to 1.235E+5, and zero is
// written in exponent form too.
TEST(TickLabel, WritesFixedAndExponentForms)
{
    const struct
    {
        float value;
        const char *text;
    } cases[] = {
        {2.0f, "2."},
        {0.25f, ".25"},
        {-1.5f, "-1.5"},
        {-0.5f, "-.5"},
        {1234.5f, "1234.5"},
        {9999.5f, "9999.5"},
        {0.1f, ".1"},
        {20000.0f, "2.0E+4"},
        {25000.0f, "2.5E+4"},
        {10000.0f, "1.0E+4"},
        {123456.0f, "1.235E+5"},
        {0.000003f, "3.0E-6"},
        {1E-5f, "1.0E-5"},
        {1.2E-5f, ".000012"},
        {0.0f, "0.0E+0"},
        {-7.4505806E-9f, "-7.451E-9"},
        {-25000.0f, "-2.5E+4"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(core::plot::formatTickLabel(c.value), c.text) << c.value;
}

// A tenth of 10 is 1, yet the step is 2, so the step must exceed the tenth; 298 gives 29.8 and
// steps up to 50.
TEST(TickLabel, StepIsFirstOneTwoFiveAboveATenthOfTheRange)
{
    const struct
    {
        float range;
        float step;
    } cases[] = {
        {7.0f, 1.0f},  {0.74f, 0.1f},  {10.0f, 2.0f},  {0.5f, 0.1f},
        {30.0f, 5.0f}, {0.0f, 1E-15f}, {1E17f, 1E16f}, {298.0f, 50.0f},
    };
    for (const auto &c : cases)
        EXPECT_FLOAT_EQ(core::plot::niceStep(c.range), c.step) << c.range;
}

TEST(TickLabel, LogAxisEndsFollowTheLeadingDigits)
{
    const struct
    {
        float value;
        float low;
        float high;
    } cases[] = {
        {0.0123f, 0.01f, 0.02f}, {950.0f, 900.0f, 1000.0f}, {300.0f, 300.0f, 300.0f},
        {2.0f, 2.0f, 2.0f},      {9.9996f, 10.0f, 10.0f},   {0.5f, 0.5f, 0.5f},
    };
    for (const auto &c : cases) {
        EXPECT_FLOAT_EQ(core::plot::logAxisLow(c.value), c.low) << c.value;
        EXPECT_FLOAT_EQ(core::plot::logAxisHigh(c.value), c.high) << c.value;
    }
    // Rounding 9.9996 carries into the exponent, which is why both log ends above are 10.
    const core::plot::LeadingDigits rounded = core::plot::leadingDigits(9.9996f);
    EXPECT_EQ(rounded.digit, 1);
    EXPECT_EQ(rounded.exponent, 1);
}

// 300 and 1500 are inclusive limits: 300.5 already adds the 5, and 1501 labels every digit.
TEST(TickLabel, LabelPatternWidensWithTheDecade)
{
    const struct
    {
        float decade;
        const char *pattern;
    } cases[] = {
        {276.0f, "1"},   {300.0f, "1"},     {300.5f, "15"},     {500.0f, "15"},
        {800.0f, "125"}, {1000.0f, "1235"}, {1500.0f, "12357"}, {1501.0f, "123456789"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(core::plot::labelPattern(c.decade), c.pattern) << c.decade;
}

}  // namespace
