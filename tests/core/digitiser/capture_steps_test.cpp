/*
 * Exercises captureStep, which turns a calibrated click into a new line of the point list, and the
 * helpers that start and cancel capture and normalise an edited list. Each case starts from one
 * calibrated state and one input and applies a single change. It then checks the list text, any
 * refusal, the values written back to the sampling boxes, the beep and the captured count. The
 * default click converts to (5, 50).
 */
#include "core/digitiser/capture_steps.h"

#include <gtest/gtest.h>

namespace {

using core::digitiser::CaptureInput;
using core::digitiser::Scale;

// Calibrated and capturing: Xmin 0 at x 1000, Xmax 10 at x 3000; Ymin 0 at y 4000, Ymax 100 at
// y 2000; the click at (2000, 3000) reads (5, 50). One point captured before.
core::state::DigitiserState capturing()
{
    core::state::DigitiserState d;
    d.screenXmin = 1000;
    d.screenXmax = 3000;
    d.screenYmin = 4000;
    d.screenYmax = 2000;
    d.valueXmax = 10;
    d.valueYmax = 100;
    d.pointX = 2000;
    d.pointY = 3000;
    d.pointReady = 1;
    d.calibrationConfirmed = 1;
    d.capturing = 1;
    d.capturedCount = 1;
    return d;
}

CaptureInput input()
{
    // The sampling boxes hold 7 and 8, both axes are linear, all four reference ticks are set and
    // the list has one CRLF line. So by default the step appends 5,50 and returns 5 and 50 for the
    // boxes.
    return {{"7", "8"}, {Scale::Linear, Scale::Linear}, {true, true, true, true}, "1,2\r\n"};
}

TEST(CaptureSteps, ACaptureStep)
{
    struct Case
    {
        const char *name;
        void (*change)(core::state::DigitiserState &, CaptureInput &);
        std::optional<std::string> list;
        std::optional<std::string> refusal;
        std::array<std::optional<std::string>, 2> sampling;
    };
    const Case cases[] = {
        {"a converted point adds its line",
         [](auto &, auto &) {},
         "1,2\r\n5,50\r\n",
         std::nullopt,
         {"5", "50"}},
        {"a list edited to end without a line end gets one before the point",
         [](auto &, auto &in) { in.list = "1,2\r\n8,96"; },
         "1,2\r\n8,96\r\n5,50\r\n",
         std::nullopt,
         {"5", "50"}},
        {"capture off adds nothing",
         [](auto &d, auto &) { d.capturing = 0; },
         std::nullopt,
         std::nullopt,
         {}},
        {"the click that placed an intermediate point adds nothing",
         [](auto &d, auto &) { d.skipNextCapture = 1; },
         std::nullopt,
         std::nullopt,
         {}},
        {"before the calibration holds, the sampling boxes are taken as they stand",
         [](auto &, auto &in) { in.ticks[0] = false; },
         "1,2\r\n7,8\r\n",
         std::nullopt,
         {}},
        {"an axis without a scale keeps its sampling text",
         [](auto &, auto &in) { in.scales[1] = std::nullopt; },
         "1,2\r\n5,8\r\n",
         std::nullopt,
         {"5", std::nullopt}},
        {"a sampling box without a number adds no line",
         [](auto &d, auto &in) {
             // pointReady is cleared too, so this case expects the empty Y box to leave the list
             // as it was.
             d.pointReady = 0;
             in.sampling[1] = "";
         },
         std::nullopt,
         std::nullopt,
         {}},
        {"a point without a scale is refused, both boxes kept",
         [](auto &d, auto &in) {
             // A Ymin of -1 cannot be taken on a log Y scale, so a refusal comes back instead of a
             // list, and neither box gets a new value.
             d.valueYmin = -1;
             in.scales[1] = Scale::Log;
         },
         std::nullopt,
         "Y座標の対数表現不可",
         {}},
    };
    for (const Case &c : cases) {
        core::state::DigitiserState d = capturing();
        CaptureInput in = input();
        c.change(d, in);
        const core::digitiser::CaptureStep step = core::digitiser::captureStep(d, true, in);
        EXPECT_EQ(step.list, c.list) << c.name;
        EXPECT_EQ(step.refusal, c.refusal) << c.name;
        EXPECT_EQ(step.sampling, c.sampling) << c.name;
        // The beep and the count from 1 to 2 go with a new line only. skipNextCapture is cleared
        // in every case, so the flag set by placing an intermediate point lasts for one step.
        EXPECT_EQ(step.beep, c.list.has_value()) << c.name;
        EXPECT_EQ(d.capturedCount, c.list ? 2 : 1) << c.name;
        EXPECT_EQ(d.skipNextCapture, 0) << c.name;
    }
}

TEST(CaptureSteps, StartingCancellingAndEditingTheList)
{
    core::state::DigitiserState d;
    // The hand-over text ends in a line holding only a slash, which startCapture leaves out of the
    // list it returns.
    d.handOverText = "1,2\r\n3,4\r\n/\r\n";
    EXPECT_FALSE(core::digitiser::startCapture(d)) << "not calibrated";
    EXPECT_EQ(d.capturing, 0);
    d.calibrationConfirmed = 1;
    EXPECT_EQ(core::digitiser::startCapture(d), std::string("1,2\r\n3,4\r\n"));
    EXPECT_EQ(d.capturing, 1);

    // The empty line is dropped and the last line gets its CRLF, so the count becomes 2. A text
    // already in this form returns nothing, so a caller rewrites the box only when the text
    // changed.
    EXPECT_EQ(core::digitiser::editList(d, "1,2\r\n\r\n5,6"), 2);
    EXPECT_EQ(d.normalizedList, "1,2\r\n5,6\r\n");
    EXPECT_EQ(d.capturedCount, 2);
    EXPECT_FALSE(core::digitiser::editList(d, "1,2\r\n5,6\r\n")) << "already normalised";
    EXPECT_EQ(core::digitiser::listToShow(d, "1,2\r\n\r\n5,6"), std::string("1,2\r\n5,6\r\n"));
    EXPECT_FALSE(core::digitiser::listToShow(d, "1,2\r\n5,6\r\n"));

    // Cancelling clears the count as well as the flag, so the next capture numbers its points from
    // zero.
    core::digitiser::cancelCapture(d);
    EXPECT_EQ(d.capturing, 0);
    EXPECT_EQ(d.capturedCount, 0);
}

}  // namespace
