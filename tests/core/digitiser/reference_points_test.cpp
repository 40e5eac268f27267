/*
 * Checks placeReference and the related calls that keep the four reference points in the
 * DigitiserState. The place helper sets referencePointMode to the box's index plus one and then
 * places a click, as picking a box and clicking does. calibrated() uses it for the origin, Xmax
 * and Ymax in that order. Tests cover snapping to the axes, the marks returned for drawing,
 * refusals that leave the state untouched, unticking, ticking, and the checks on typed values
 * before confirming.
 */
#include "core/digitiser/reference_points.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using core::digitiser::Mark;
using core::digitiser::Reference;
using core::digitiser::ReferenceTicks;

constexpr ReferenceTicks kNone{};
constexpr ReferenceTicks kAll{true, true, true, true};

core::digitiser::Placement place(core::state::DigitiserState &d, Reference box, float x, float y,
                                 const ReferenceTicks &ticks = kNone)
{
    d.referencePointMode = static_cast<std::int16_t>(core::digitiser::index(box) + 1);
    return core::digitiser::placeReference(d, x, y, ticks);
}

// Origin (1000, 4000), Xmax at x 3000, Ymax at y 2000, all placed by clicks.
core::state::DigitiserState calibrated()
{
    core::state::DigitiserState d;
    place(d, Reference::Xmin, 1000, 4000);
    // The origin goes first because Xmax and Ymax are checked against it. Each later call passes
    // the ticks the earlier placements leave.
    place(d, Reference::Xmax, 3000, 4000, {true, false, true, false});
    place(d, Reference::Ymax, 1000, 2000, {true, true, true, false});
    return d;
}

TEST(ReferencePoints, PlacingTheFourPointsBuildsTheAxes)
{
    core::state::DigitiserState d;
    // The x 1000.4 is stored as 1000.
    core::digitiser::Placement origin = place(d, Reference::Xmin, 1000.4f, 4000);
    ASSERT_TRUE(origin.placed);
    EXPECT_EQ(d.screenXmin, 1000);
    EXPECT_EQ(d.screenYmin, 4000);
    // One Xmin click also places Ymin, since the two share the origin.
    EXPECT_TRUE(d.xMinPlaced && d.yMinPlaced);
    EXPECT_TRUE(origin.tick[core::digitiser::index(Reference::Ymin)]);
    EXPECT_EQ(origin.marks, (std::vector<Mark>{Mark{Mark::Kind::Marker, 1000, 4000}}));
    // A placed point ends picking; a refused one does not (see the refusal test).
    EXPECT_EQ(d.referencePointMode, 0);

    // Xmax snaps to the X axis: its click's y is replaced by the origin's.
    core::digitiser::Placement xMax =
        place(d, Reference::Xmax, 3000, 3985, {true, false, true, false});
    ASSERT_TRUE(xMax.placed);
    EXPECT_EQ(d.screenXmax, 3000);
    EXPECT_EQ(d.screenYmin, 4000);
    EXPECT_EQ(xMax.focus, Reference::Xmax);
    EXPECT_EQ(xMax.marks,
              (std::vector<Mark>{{Mark::Kind::Marker, 3000, 4000}, {Mark::Kind::XAxis}}));

    // Ymax snaps to the Y axis, and the Y axis appears.
    core::digitiser::Placement yMax =
        place(d, Reference::Ymax, 1020, 2000, {true, true, true, false});
    ASSERT_TRUE(yMax.placed);
    EXPECT_EQ(d.screenXmin, 1000);
    EXPECT_EQ(d.screenYmax, 2000);
    EXPECT_TRUE(yMax.tick[core::digitiser::index(Reference::Xmin)]);
    EXPECT_NE(std::find(yMax.marks.begin(), yMax.marks.end(), Mark{Mark::Kind::YAxis}),
              yMax.marks.end());

    EXPECT_EQ(core::digitiser::referenceMarks(d, kAll).size(), 5u);  // three markers, two axes
}

TEST(ReferencePoints, PointsOnTheWrongSideAreRefused)
{
    // The expected text, trailing spaces included, is compared verbatim.
    const std::string plotError = "<Plot Error>                       ";
    struct Case
    {
        const char *name;
        Reference box;
        float x;
        float y;
        std::string message;
    };
    // Against calibrated(): x 500 is left of the origin's 1000, and y 1900 is above Ymax's 2000,
    // because smaller y is higher. y 4500 is below the origin's 4000.
    const Case cases[] = {
        {"Xmax on the origin", Reference::Xmax, 1000, 4000,
         plotError + "X1MIN! <> 0 And X1MIN! >= X"},
        {"Xmax left of the origin", Reference::Xmax, 500, 4000,
         plotError + "X1MIN! <> 0 And X1MIN! >= X"},
        {"Xmax above Ymax", Reference::Xmax, 3500, 1900, plotError + "Y1MAX! <> 0 And Y1MAX! >= Y"},
        {"Ymax below the origin", Reference::Ymax, 1000, 4500,
         plotError + "Y1MIN! <> 0 And Y1MIN! <= Y"},
        {"Ymax at the origin's height", Reference::Ymax, 1000, 4000,
         plotError + "Y1MIN! <> 0 And Y1MIN! <= Y"},
        {"Ymax right of Xmax", Reference::Ymax, 3200, 1000,
         plotError + "X1MAX! <> 0 And X1MAX! <= X"},
        {"origin right of Xmax", Reference::Xmin, 3000, 4000,
         plotError + "X1MAX! <> 0 And X1MAX! <= X"},
        {"origin by Ymin above Ymax", Reference::Ymin, 1000, 2000,
         plotError + "Y1MAX! <> 0 And Y1MAX! >= Y"},
    };
    for (const Case &c : cases) {
        core::state::DigitiserState d = calibrated();
        const core::state::DigitiserState before = d;
        // All boxes are ticked, so each check sees the other points in place.
        const core::digitiser::Placement p = place(d, c.box, c.x, c.y, kAll);
        EXPECT_FALSE(p.placed) << c.name;
        EXPECT_EQ(p.refusal, c.message) << c.name;
        EXPECT_TRUE(p.marks.empty()) << c.name;
        EXPECT_EQ(d.screenXmin, before.screenXmin) << c.name;
        EXPECT_EQ(d.screenXmax, before.screenXmax) << c.name;
        EXPECT_EQ(d.screenYmin, before.screenYmin) << c.name;
        EXPECT_EQ(d.screenYmax, before.screenYmax) << c.name;
        EXPECT_NE(d.referencePointMode, 0) << c.name << ": still picking";
    }
}

TEST(ReferencePoints, UntickingClearsWhatNoOtherPointHolds)
{
    struct Case
    {
        const char *name;
        Reference box;
        std::optional<Reference> partner;
        float screenXmin, screenXmax, screenYmin, screenYmax;
    };
    const Case cases[] = {
        // The origin's x stays under Ymax, its y under Xmax.
        {"Xmin", Reference::Xmin, Reference::Ymin, 1000, 3000, 4000, 2000},
        {"Ymin", Reference::Ymin, Reference::Xmin, 1000, 3000, 4000, 2000},
        {"Xmax", Reference::Xmax, std::nullopt, 1000, 0, 4000, 2000},
        {"Ymax", Reference::Ymax, std::nullopt, 1000, 3000, 4000, 0},
    };
    for (const Case &c : cases) {
        core::state::DigitiserState d = calibrated();
        // The result is the box to untick along with this one; Xmin and Ymin come in a pair
        // because they share the origin.
        EXPECT_EQ(core::digitiser::untickReference(d, c.box), c.partner) << c.name;
        EXPECT_EQ(d.screenXmin, c.screenXmin) << c.name;
        EXPECT_EQ(d.screenXmax, c.screenXmax) << c.name;
        EXPECT_EQ(d.screenYmin, c.screenYmin) << c.name;
        EXPECT_EQ(d.screenYmax, c.screenYmax) << c.name;
    }

    // Alone, the origin goes with its boxes; Xmax then takes the X axis's y with it.
    core::state::DigitiserState d;
    // With only the origin placed, unticking it clears both of its coordinates.
    place(d, Reference::Xmin, 1000, 4000);
    core::digitiser::untickReference(d, Reference::Xmin);
    EXPECT_EQ(d.screenXmin, 0);
    EXPECT_EQ(d.screenYmin, 0);
    place(d, Reference::Xmax, 3000, 4000);
    core::digitiser::untickReference(d, Reference::Xmax);
    EXPECT_EQ(d.screenYmin, 0);
    EXPECT_FALSE(d.xMaxPlaced);
}

TEST(ReferencePoints, TickingUnticksBoxesWhosePointIsMissing)
{
    core::state::DigitiserState d;
    place(d, Reference::Xmin, 1000, 4000);
    // Xmin and Ymin are placed; Ymax was ticked but never clicked.
    const ReferenceTicks ticks{true, false, true, true};
    // Ticking Xmax reports Ymax, which is ticked but has no placed point.
    EXPECT_EQ(core::digitiser::tickReference(d, Reference::Xmax, ticks),
              std::vector<Reference>{Reference::Ymax});
    // Ticking a box also starts picking it: 2 for Xmax, 1 for Xmin below.
    EXPECT_EQ(d.referencePointMode, 2);
    EXPECT_TRUE(
        core::digitiser::tickReference(d, Reference::Xmin, {false, true, false, true}).empty());
    EXPECT_EQ(d.referencePointMode, 1);
}

TEST(ReferencePoints, ConfirmationRefusals)
{
    struct Case
    {
        // How many of the four boxes are ticked.
        int ticked;
        std::array<std::string, 4> values;  // Xmin, Xmax, Ymin, Ymax
        const char *refusal;                // nullptr: confirmed
    };
    const Case cases[] = {
        {3, {"0", "10", "0", "100"}, "X/Y の Max/Min が未確定"},
        {4, {"0", "", "0", "100"}, "Min,Maxの数値が未確定"},
        {4, {"10", "10", "0", "100"}, "Xmax <= Xmin "},
        {4, {"0", "10", "100", "0"}, "Ymax <= Ymin "},
        {4, {"0", "1E1", "-5", "1.5D2"}, nullptr},
    };
    for (const Case &c : cases) {
        const auto refusal = core::digitiser::confirmationRefusal(c.ticked, c.values);
        if (c.refusal)
            EXPECT_EQ(refusal, std::string(c.refusal));
        else
            EXPECT_FALSE(refusal.has_value());
    }

    core::state::DigitiserState d;
    d.valueXmax = 10;
    d.valueYmax = 100;
    const std::array<std::string, 4> typed{"0", "10", "0", "100"};
    EXPECT_TRUE(core::digitiser::calibrationReady(d, 4, typed));
    EXPECT_FALSE(core::digitiser::calibrationReady(d, 3, typed));
    // An empty text stops the calibration being ready even with four ticks.
    EXPECT_FALSE(core::digitiser::calibrationReady(d, 4, {"0", "10", "", "100"}));
    d.valueYmax = 0;
    // Readiness also reads the stored values: with valueYmax 0, the same texts no longer count as
    // ready.
    EXPECT_FALSE(core::digitiser::calibrationReady(d, 4, typed));
}

}  // namespace
