/*
 * Checks clickPicture, which decides what a click on the picture does before a point is captured.
 * The click may place or refuse a reference point, place an intermediate marker, fill the read-out
 * or empty the tag, and capture with or without a beep. Each case sets the mode flags of one
 * DigitiserState and compares the returned PictureClick field by field. The call also writes back
 * into the state, which the tests check through pointReady, markerUnit and pointX.
 */
#include "core/digitiser/picture_click.h"

#include <gtest/gtest.h>

namespace {

using core::digitiser::Reference;

// No reference box ticked; every click here passes these ticks.
constexpr core::digitiser::ReferenceTicks kNone{};

TEST(PictureClick, WhatAClickDoesBeforeCapture)
{
    // The first fields set up the state; the rest are the expected results. An empty
    // captureWithBeep means no capture happens.
    struct Case
    {
        const char *name;
        std::int16_t referencePointMode;
        bool midMode;
        bool confirmed;
        bool live;
        bool placed;      // a reference point placed
        bool refused;     // a reference point refused
        bool midMarker;   // an intermediate point placed
        bool readout;     // the read-out shows the click's position
        bool tagCleared;  // the tag emptied (and hidden)
        bool tagHidden;
        std::optional<bool> captureWithBeep;
    };
    const Case cases[] = {
        {"nothing picked: a capture step with a beep", 0, false, true, true, false, false, false,
         false, false, false, true},
        {"picking Xmin places the origin", 1, false, false, false, true, false, false, true, true,
         true, true},
        {"a refused reference point is not captured", 2, false, false, false, false, true, false,
         false, false, false, std::nullopt},
        {"an intermediate point is captured without a beep", 0, true, true, false, false, false,
         true, true, false, true, false},
        {"an intermediate point shows no position while values are live", 0, true, true, true,
         false, false, true, false, false, true, false},
    };
    for (const Case &c : cases) {
        // Ymax at (1000, 2000); Xmax is refused above it.
        core::state::DigitiserState d;
        d.screenXmin = 1000;
        d.screenYmax = 2000;
        d.yMaxPlaced = 1;
        // Mode 0 picks no reference point, 1 picks Xmin and 2 picks Xmax.
        d.referencePointMode = c.referencePointMode;
        d.xMidMode = c.midMode ? 1 : 0;
        d.midPointMode = c.midMode ? 1 : 0;
        d.calibrationConfirmed = c.confirmed ? 1 : 0;
        d.liveValues = c.live ? 1 : 0;
        const core::digitiser::PictureClick click =
            core::digitiser::clickPicture(d, 1000.6f, 1500, kNone);
        EXPECT_EQ(click.samplingFromReadout, c.live) << c.name;
        EXPECT_EQ(click.placement && click.placement->placed, c.placed) << c.name;
        EXPECT_EQ(click.placement && !click.placement->refusal.empty(), c.refused) << c.name;
        EXPECT_EQ(click.midMarker.has_value(), c.midMarker) << c.name;
        EXPECT_EQ(click.readout.has_value(), c.readout) << c.name;
        EXPECT_EQ(click.tagCleared, c.tagCleared) << c.name;
        EXPECT_EQ(click.tagHidden, c.tagHidden) << c.name;
        EXPECT_EQ(click.captureWithBeep, c.captureWithBeep) << c.name;
        // The click sets pointReady exactly when the calibration is confirmed, whatever else
        // happens.
        EXPECT_EQ(d.pointReady, c.confirmed ? 1 : 0) << c.name;
    }
}

TEST(PictureClick, TheReadoutShowsWholeTwips)
{
    core::state::DigitiserState d;
    d.referencePointMode = 1;
    // 1500.7 and 4500.2 show as 1500 and 4500: the fraction is dropped, not rounded up.
    const auto origin = core::digitiser::clickPicture(d, 1500.7f, 4500.2f, kNone);
    ASSERT_TRUE(origin.readout);
    EXPECT_EQ(*origin.readout, (std::array<std::string, 2>{"1500", "4500"}));
    EXPECT_EQ(d.markerUnit, 240.0f);

    core::state::DigitiserState mid;
    mid.yMidMode = 1;
    mid.midPointMode = 2;
    mid.calibrationConfirmed = 1;
    const auto placed = core::digitiser::clickPicture(mid, 1200.9f, 3000.5f, kNone);
    EXPECT_EQ(*placed.readout, (std::array<std::string, 2>{"1200", "3000"}));
    // The stored point keeps its fraction; only the read-out text is cut to whole twips.
    EXPECT_EQ(mid.pointX, 1200.9f);
}

}  // namespace
