/*
 * Checks readoutTick, the step that updates the pointer read-out and decides whether the
 * calibration counts as confirmed. graph() gives a calibrated state with the pointer at (2000,
 * 3000). ready() gives inputs with all four boxes ticked, both scales linear and typed texts
 * matching the state, and each test varies one of these. A tick returns what to show and also
 * writes into the state, so successive ticks on one state depend on each other.
 */
#include "core/digitiser/readout_steps.h"

#include <gtest/gtest.h>

namespace {

using core::digitiser::CalibrationControls;
using core::digitiser::ReadoutInput;
using core::digitiser::Scale;

// Xmin 0 at x 1000, Xmax 10 at x 3000; Ymin 0 at y 4000, Ymax 100 at y 2000; the pointer at
// (2000, 3000), which reads (5, 50).
core::state::DigitiserState graph()
{
    // valueXmin and valueYmin stay at the state's default, matching the typed "0" in ready().
    core::state::DigitiserState d;
    d.screenXmin = 1000;
    d.screenXmax = 3000;
    d.screenYmin = 4000;
    d.screenYmax = 2000;
    d.valueXmax = 10;
    d.valueYmax = 100;
    d.cursorX = 2000;
    d.cursorY = 3000;
    return d;
}

ReadoutInput ready()
{
    ReadoutInput input;
    input.scales = {Scale::Linear, Scale::Linear};
    input.ticks = {true, true, true, true};
    // Texts in the order Xmin, Xmax, Ymin, Ymax.
    input.valueTexts = {"0", "10", "0", "100"};
    return input;
}

TEST(ReadoutSteps, EveryOtherTickShowsThePointer)
{
    core::state::DigitiserState d = graph();
    ReadoutInput open = ready();
    // One box unticked keeps the calibration from confirming, so the read-out shows raw twips.
    open.ticks[3] = false;
    const auto first = core::digitiser::readoutTick(d, open);
    EXPECT_TRUE(first.shown);
    EXPECT_EQ(first.readout[0], std::string("2000")) << "picture twips before the calibration";
    EXPECT_EQ(first.readout[1], std::string("3000"));
    // The ticks alternate, so the next one shows nothing and leaves both read-outs empty.
    const auto second = core::digitiser::readoutTick(d, open);
    EXPECT_FALSE(second.shown);
    EXPECT_FALSE(second.readout[0] || second.readout[1]);

    d.liveValues = 1;
    ReadoutInput xOnly = ready();
    xOnly.scales[1] = std::nullopt;  // no Y scale: the Y read-out keeps its text
    const auto live = core::digitiser::readoutTick(d, xOnly);
    // With live values, x 2000 is halfway across 1000..3000 and reads 5.
    EXPECT_EQ(live.readout[0], std::string("5"));
    EXPECT_FALSE(live.readout[1]);
    // The tick stores the pointer's position as the point.
    EXPECT_EQ(d.pointX, 2000.0f);

    // Between whole twips (a zoomed view, the arrow keys) the read-out converts the real position.
    d.pointerX = 2000.4;
    d.pointerY = 3000.0;
    core::digitiser::readoutTick(d, ready());  // a tick that does not show
    const auto between = core::digitiser::readoutTick(d, ready());
    // (2000.4 − 1000) / 2000 × 10 = 5.002, a fraction that whole twips would lose.
    EXPECT_EQ(between.readout[0], std::string("5.002"));
    EXPECT_EQ(d.pointX, 2000.4f);
}

TEST(ReadoutSteps, TheCalibrationConfirmsAndOpensByItself)
{
    // Two expected control sets shared by the cases; an empty set {} means the tick changes no
    // control.
    const CalibrationControls kEntered{false, true, true, true, std::nullopt};
    const CalibrationControls kLeftLive{true, false, false, false, std::nullopt};
    struct Case
    {
        const char *name;
        bool valuesReady;
        bool live;
        bool byHand;
        bool hintsOff;
        int hintCount;
        CalibrationControls controls;
        bool hint;
        bool confirmed;  // calibrationConfirmed and liveValues after the tick
    };
    const Case cases[] = {
        {"ready: capture may start, with a hint", true, false, false, false, 0, kEntered, true,
         true},
        {"ready again: no hint after three", true, false, false, false, 3, kEntered, false, true},
        {"ready: no hint while hints are off", true, false, false, true, 0, kEntered, false, true},
        {"still ready: nothing changes", true, true, false, false, 0, {}, false, true},
        {"no longer ready: the calibration opens", false, true, false, false, 0, kLeftLive, false,
         false},
        {"not ready, never live: only the buttons",
         false,
         false,
         false,
         false,
         0,
         {true, false, std::nullopt, std::nullopt, std::nullopt},
         false,
         false},
        {"not ready but confirmed by hand: nothing changes",
         false,
         true,
         true,
         false,
         0,
         {},
         false,
         true},
    };
    for (const Case &c : cases) {
        core::state::DigitiserState d = graph();
        // A live case starts with the calibration both confirmed and showing live values.
        d.liveValues = d.calibrationConfirmed = c.live ? 1 : 0;
        d.manuallyConfirmed = c.byHand ? 1 : 0;
        // A hint is given only while fewer than three have been shown and hints are on.
        d.hintCount = static_cast<std::int16_t>(c.hintCount);
        ReadoutInput input = ready();
        input.hintsOff = c.hintsOff;
        if (!c.valuesReady)
            input.valueTexts[3].clear();
        const auto tick = core::digitiser::readoutTick(d, input);
        EXPECT_EQ(tick.controls, c.controls) << c.name;
        EXPECT_EQ(tick.hint.has_value(), c.hint) << c.name;
        EXPECT_EQ(d.calibrationConfirmed, c.confirmed ? 1 : 0) << c.name;
        EXPECT_EQ(d.liveValues, c.confirmed ? 1 : 0) << c.name;
    }
}

TEST(ReadoutSteps, AnIntermediateValueConfirmsTheCalibration)
{
    core::state::DigitiserState d = graph();
    // Only the X intermediate mode is on, though both intermediate values count as typed.
    d.xMidMode = 1;
    d.manuallyConfirmed = 1;
    ReadoutInput input;
    input.midValueTyped = {true, true};
    core::digitiser::readoutTick(d, input);
    EXPECT_EQ(d.xMidActive, 1);
    EXPECT_EQ(d.yMidActive, 0) << "its box is not ticked";
    EXPECT_EQ(d.calibrationConfirmed, 1);
    // A confirmed calibration also readies the point for capture.
    EXPECT_EQ(d.pointReady, 1);
}

}  // namespace
