/*
 * Drives the digitiser's value-box steps, each on a fresh DigitiserState, and checks what they
 * store and what they return. leaveReferenceValue stores the box's text as a float and may return
 * a ScaleFallback naming an axis to set linear. typeReferenceValue stores while typing, and for
 * Xmin only while its tick is set. In the cases here, chooseScale refuses a log scale while a
 * value of that axis is not positive and a reference box is ticked. toggleExponent sets
 * exponentFormat and returns rewritten sampling texts.
 */
#include "core/digitiser/value_box_steps.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using core::digitiser::Axis;
using core::digitiser::Reference;
using core::digitiser::Scale;
using core::digitiser::ScaleFallback;

TEST(ValueBoxSteps, LeavingAValueBoxStoresItAndRefusesALogOfNothing)
{
    // One left box with its text, the scales in force, and the fallback expected, or none where
    // the value stands.
    struct Case
    {
        const char *name;
        Reference box;
        const char *text;
        // The X scale comes first, then the Y scale; nullopt stands for an axis with no scale
        // chosen yet.
        std::array<std::optional<Scale>, 2> scales;
        std::optional<ScaleFallback> fallback;
    };
    const Case cases[] = {
        {"zero on a log X axis sets it linear",
         Reference::Xmin,
         "0",
         {Scale::Log, Scale::Linear},
         ScaleFallback{Axis::X, "X座標の対数表現不可"}},
        {"a negative Ymax on a log Y axis sets it linear",
         Reference::Ymax,
         "-1",
         {Scale::Linear, Scale::Log},
         ScaleFallback{Axis::Y, "Y座標の対数表現不可"}},
        {"a positive value on a log axis stands",
         Reference::Xmax,
         "10",
         {Scale::Log, Scale::Log},
         std::nullopt},
        {"zero on a linear axis stands",
         Reference::Ymin,
         "0",
         {Scale::Log, Scale::Linear},
         std::nullopt},
        {"an axis without a scale stands",
         Reference::Xmin,
         "",
         {std::nullopt, std::nullopt},
         std::nullopt},
    };
    for (const Case &c : cases) {
        core::state::DigitiserState d;
        // Every value starts at 7, so a box whose text was not stored would read back 7 instead of
        // its parsed text.
        d.valueXmin = d.valueXmax = d.valueYmin = d.valueYmax = 7;
        // A fallback does not stop the store: the zero and -1 cases still find 0 and -1 in their
        // boxes below.
        EXPECT_EQ(core::digitiser::leaveReferenceValue(d, c.box, c.text, c.scales), c.fallback)
            << c.name;
        // Laid out in Xmin, Xmax, Ymin, Ymax order, which index(box) must match for the check to
        // pick the left box.
        const float stored[] = {d.valueXmin, d.valueXmax, d.valueYmin, d.valueYmax};
        EXPECT_EQ(stored[core::digitiser::index(c.box)], static_cast<float>(std::atof(c.text)))
            << c.name;
    }
}

TEST(ValueBoxSteps, TypingInTheXminBoxStoresOnlyWhileItsReferenceBoxIsTicked)
{
    core::state::DigitiserState d;
    // With the tick off, Xmin keeps the fresh state's 0, while Ymin takes 2.5 regardless of the
    // same false flag.
    core::digitiser::typeReferenceValue(d, Reference::Xmin, "5", false);
    core::digitiser::typeReferenceValue(d, Reference::Ymin, "2.5", false);
    EXPECT_EQ(d.valueXmin, 0.0f);
    EXPECT_EQ(d.valueYmin, 2.5f);
    core::digitiser::typeReferenceValue(d, Reference::Xmin, "5", true);
    EXPECT_EQ(d.valueXmin, 5.0f);
}

TEST(ValueBoxSteps, ALogScaleIsRefusedWhileAReferenceValueIsNotPositive)
{
    // The refusal text is this padded prefix plus the axis's text, compared exactly, trailing
    // spaces included.
    const std::string selectError = "<Select Error>                       ";
    struct Case
    {
        const char *name;
        Axis axis;
        Scale scale;
        bool anyTicked;
        std::optional<ScaleFallback> fallback;
    };
    // Xmin 0, Xmax 10; Ymin 1, Ymax 100.
    const Case cases[] = {
        {"log X with Xmin 0", Axis::X, Scale::Log, true,
         ScaleFallback{Axis::X, selectError + "Ｘmax<= 0 Or Ｘmin<= 0"}},
        {"log Y with positive values", Axis::Y, Scale::Log, true, std::nullopt},
        {"log X before any box is ticked", Axis::X, Scale::Log, false, std::nullopt},
        {"linear X", Axis::X, Scale::Linear, true, std::nullopt},
    };
    for (const Case &c : cases) {
        core::state::DigitiserState d;
        d.valueXmax = 10;
        d.valueYmin = 1;
        d.valueYmax = 100;
        // Only the first tick follows the case, so the third case shows a non-positive Xmin
        // accepted while no box is ticked.
        const core::digitiser::ReferenceTicks ticks{c.anyTicked, false, false, false};
        EXPECT_EQ(core::digitiser::chooseScale(d, c.axis, c.scale, ticks), c.fallback) << c.name;
    }
    core::state::DigitiserState d;
    d.valueYmax = -3;
    // Ymax is -3 and only the last tick is set, which is enough for the Y axis to be refused.
    EXPECT_EQ(core::digitiser::chooseScale(d, Axis::Y, Scale::Log, {false, false, false, true}),
              (ScaleFallback{Axis::Y, selectError + "Ｙmax<= 0 Or Ｙmin<= 0"}));
}

TEST(ValueBoxSteps, TheExponentBoxRewritesTheSamplingNumbers)
{
    core::state::DigitiserState d;
    // Turning the format on rewrites "5" as "5.00E+00"; "abc" is not a number and gets no new
    // text.
    auto texts = core::digitiser::toggleExponent(d, true, {"5", "abc"});
    EXPECT_EQ(d.exponentFormat, 1);
    EXPECT_EQ(texts[0], std::string("5.00E+00"));
    EXPECT_FALSE(texts[1]);
    // Turning it off rewrites "1.25E+02" as "125"; the empty text gets none.
    texts = core::digitiser::toggleExponent(d, false, {"", "1.25E+02"});
    EXPECT_EQ(d.exponentFormat, 0);
    EXPECT_FALSE(texts[0]);
    EXPECT_EQ(texts[1], std::string("125"));
}

}  // namespace
