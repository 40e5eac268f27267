/*
 * Tests the intermediate reference point of an axis. Ticking its box starts a pick and sets the
 * mode flags, placing the point stores its position once and returns a marker, and unticking
 * clears it. A typed value is kept only while the box is ticked. The calls share a DigitiserState
 * whose origin fixes where the markers sit.
 */
#include "core/digitiser/intermediate_steps.h"

#include <gtest/gtest.h>

namespace {

using core::digitiser::Axis;
using core::digitiser::MidMarker;

// Origin (1000, 4000).
core::state::DigitiserState withOrigin()
{
    core::state::DigitiserState d;
    d.screenXmin = 1000;
    d.screenYmin = 4000;
    return d;
}

TEST(IntermediateSteps, TickingPicksThePointAndUntickingForgetsIt)
{
    core::state::DigitiserState d = withOrigin();
    const auto ticked = core::digitiser::toggleIntermediate(d, Axis::Y, true);
    EXPECT_EQ(ticked.pickTag, std::string("Ymid"));
    EXPECT_EQ(d.yMidMode, 1);
    EXPECT_EQ(d.midPointMode, 2);
    EXPECT_EQ(d.skipNextCapture, 1);  // the click that places the point captures nothing

    // A Y marker takes its x from the origin, 1000, and only its y from the click, so the click's
    // 1200 is not used.
    EXPECT_EQ(core::digitiser::placeIntermediate(d, 1200, 3000), (MidMarker{1000, 3000}));
    EXPECT_EQ(d.screenYmid, 3000.0f);
    EXPECT_FALSE(core::digitiser::placeIntermediate(d, 1200, 2500)) << "placed once";

    const auto unticked = core::digitiser::toggleIntermediate(d, Axis::Y, false);
    EXPECT_FALSE(unticked.pickTag);
    EXPECT_TRUE(unticked.redraw);
    EXPECT_EQ(d.screenYmid, 0.0f);
    EXPECT_EQ(d.yMidMode, 0);
    EXPECT_EQ(d.midPointMode, 0);

    // Unticked again (the boxes are cleared with the reference points): nothing to redraw.
    EXPECT_FALSE(core::digitiser::toggleIntermediate(d, Axis::Y, false).redraw);
}

TEST(IntermediateSteps, MarksAndValues)
{
    core::state::DigitiserState d = withOrigin();
    d.screenXmid = 2000;
    // The X marker sits on the X axis at the origin's y of 4000. The first flag turns it off, and
    // no Y marker appears because no Y point was placed.
    EXPECT_EQ(core::digitiser::intermediateMarks(d, {true, true}),
              std::vector<MidMarker>{(MidMarker{2000, 4000})});
    EXPECT_TRUE(core::digitiser::intermediateMarks(d, {false, true}).empty());

    core::digitiser::typeIntermediateValue(d, Axis::X, "3", false);
    EXPECT_EQ(d.valueXmid, 0.0f) << "typed while the box is unticked";
    core::digitiser::typeIntermediateValue(d, Axis::X, "3", true);
    EXPECT_EQ(d.valueXmid, 3.0f);
    // Leaving the box takes no tick flag, so the value is stored as it stands.
    core::digitiser::leaveIntermediateValue(d, Axis::Y, "40");
    EXPECT_EQ(d.valueYmid, 40.0f);
}

}  // namespace
