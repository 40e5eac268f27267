/*
 * Tests the calibration confirmation steps: confirming by hand from the four reference-value
 * boxes, the confirm hint, each activation of the digitiser, and reset. Each call reads and
 * changes the shared DigitiserState and returns which controls to enable and how to colour the
 * values. So the tests check both what is returned and the state left behind.
 */
#include "core/digitiser/confirmation_steps.h"

#include <gtest/gtest.h>

namespace {

using core::digitiser::CalibrationControls;
using core::digitiser::ValueColour;

constexpr core::digitiser::ReferenceTicks kAll{true, true, true, true};
// Box texts are in the order Xmin, Xmax, Ymin, Ymax, the same numbers that typed() stores.
const std::array<std::string, 4> kTyped{"0", "10", "0", "100"};

// The values as typing stores them.
core::state::DigitiserState typed()
{
    core::state::DigitiserState d;
    d.valueXmax = 10;
    d.valueYmax = 100;
    return d;
}

TEST(ConfirmationSteps, ConfirmingByHand)
{
    core::state::DigitiserState refused;
    refused.liveValues = 1;
    // With the Ymax box unticked the confirmation is refused. calibrationConfirmed stays 0, the
    // live values are switched off, and the three ticked boxes are counted.
    const auto refusal = core::digitiser::confirmByHand(refused, {true, true, true, false}, kTyped);
    EXPECT_EQ(refusal.refusal, std::string("X/Y の Max/Min が未確定"));
    EXPECT_EQ(refusal.controls,
              (CalibrationControls{true, true, false, false, ValueColour::Plain}));
    EXPECT_EQ(refused.calibrationConfirmed, 0);
    EXPECT_EQ(refused.liveValues, 0);
    EXPECT_EQ(refused.tickedCount, 3);

    // The values are stored from the boxes, even those typed before their box was ticked.
    core::state::DigitiserState d;
    // "1E1" and "1.5D2" read as 10 and 150, so D is taken as an exponent marker like E.
    const auto confirmed = core::digitiser::confirmByHand(d, kAll, {"1", "1E1", "-5", "1.5D2"});
    EXPECT_FALSE(confirmed.refusal);
    EXPECT_EQ(confirmed.controls,
              (CalibrationControls{false, true, true, true, ValueColour::Confirmed}));
    EXPECT_EQ(d.valueXmin, 1.0f);
    EXPECT_EQ(d.valueXmax, 10.0f);
    EXPECT_EQ(d.valueYmin, -5.0f);
    EXPECT_EQ(d.valueYmax, 150.0f);
    EXPECT_EQ(d.calibrationConfirmed, 1);
    EXPECT_EQ(d.liveValues, 1);
    EXPECT_EQ(d.manuallyConfirmed, 1);
}

TEST(ConfirmationSteps, TheConfirmHintIsShownSixTimesAtMost)
{
    core::state::DigitiserState d = typed();
    // An empty box gives no hint and does not count towards the six shows.
    EXPECT_FALSE(core::digitiser::confirmHint(d, {"0", "10", "", "100"})) << "a value missing";
    // The hint comes back on each of the first six calls and is then withheld, with hintCount left
    // at 6.
    for (int shown = 1; shown <= 6; ++shown)
        EXPECT_EQ(core::digitiser::confirmHint(d, kTyped),
                  std::string("基本ﾃﾞｰﾀ入力完了(自由修正可)"));
    EXPECT_FALSE(core::digitiser::confirmHint(d, kTyped));
    EXPECT_EQ(d.hintCount, 6);

    core::state::DigitiserState byHand = typed();
    // Once the values are confirmed by hand the hint is never given.
    byHand.manuallyConfirmed = 1;
    EXPECT_FALSE(core::digitiser::confirmHint(byHand, kTyped));
}

TEST(ConfirmationSteps, BecomingActive)
{
    struct Case
    {
        const char *name;
        bool shownBefore;
        bool imageLoaded;
        bool hintsOff;
        bool xScaleChosen;
        bool manuallyConfirmed;
        std::array<std::string, 4> values;
        bool firstShow;
        bool largeHint;
        bool scalesLinear;
        std::optional<bool> confirmEnabled;
    };
    // A large hint comes only on the first show with no picture loaded and hints on. A linear
    // scale is set on the first show or when no X scale is chosen. The confirm button is enabled
    // only while a value is missing, and a hand confirmation leaves it alone (nullopt).
    const Case cases[] = {
        {"the first show asks for a picture", false, false, false, true, false, kTyped, true, true,
         true, false},
        {"no hint once a picture is loaded", false, true, false, true, false, kTyped, true, false,
         true, false},
        {"no hint while hints are off", false, false, true, true, false, kTyped, true, false, true,
         false},
        {"later shows keep the scales", true, false, false, true, false, kTyped, false, false,
         false, false},
        {"an axis without a scale is set linear", true, false, false, false, false, kTyped, false,
         false, true, false},
        {"values missing enable the confirm button",
         true,
         false,
         false,
         true,
         false,
         {"0", "", "0", "100"},
         false,
         false,
         false,
         true},
        {"confirmed by hand, the button stays as it is",
         true,
         false,
         false,
         true,
         true,
         {"0", "", "0", "100"},
         false,
         false,
         false,
         std::nullopt},
    };
    for (const Case &c : cases) {
        core::state::DigitiserState d = typed();
        d.shownOnce = c.shownBefore ? 1 : 0;
        d.imageLoaded = c.imageLoaded ? 1 : 0;
        d.manuallyConfirmed = c.manuallyConfirmed ? 1 : 0;
        const core::digitiser::Activation activation =
            core::digitiser::activate(d, c.hintsOff, true, c.xScaleChosen, c.values);
        // The start button is disabled on every activation, and shownOnce is always 1 afterwards,
        // so only the first call counts as the first show.
        EXPECT_TRUE(activation.startDisabled) << c.name;
        EXPECT_EQ(activation.firstShow, c.firstShow) << c.name;
        EXPECT_EQ(activation.largeHint.has_value(), c.largeHint) << c.name;
        EXPECT_EQ(activation.scalesLinear, c.scalesLinear) << c.name;
        EXPECT_EQ(activation.confirmEnabled, c.confirmEnabled) << c.name;
        EXPECT_EQ(d.shownOnce, 1) << c.name;
    }
}

TEST(ConfirmationSteps, ResetOpensTheCalibrationAgain)
{
    core::state::DigitiserState d = typed();
    d.calibrationConfirmed = d.capturing = d.liveValues = d.manuallyConfirmed = 1;
    // Reset clears all four flags together, so capture and live values cannot outlast the
    // calibration they depend on.
    EXPECT_EQ(core::digitiser::resetCalibration(d),
              (CalibrationControls{true, false, false, false, ValueColour::Plain}));
    EXPECT_FALSE(d.calibrationConfirmed || d.capturing || d.liveValues || d.manuallyConfirmed);
    EXPECT_EQ(d.valueYmax, 100.0f) << "the values typed stay";
}

}  // namespace
