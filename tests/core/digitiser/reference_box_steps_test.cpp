/*
 * Checks the steps run when a reference box (Xmin, Xmax, Ymin, Ymax) is clicked, left, redrawn or
 * cleared by a double click. Most cases start from originAndXmax, which holds boxes both with and
 * without a placed point. Each function returns what the window should do with its boxes, button
 * and marks, and may change the DigitiserState, so the tests check both.
 */
#include "core/digitiser/reference_box_steps.h"

#include <gtest/gtest.h>

namespace {

using core::digitiser::Reference;
using core::digitiser::ReferenceTicks;

// Ticks and typed texts are in the order Xmin, Xmax, Ymin, Ymax.
constexpr ReferenceTicks kAll{true, true, true, true};
const std::array<std::string, 4> kTyped{"0", "10", "0", "100"};

// The origin placed at (1000, 4000), Xmax at x 3000; Ymax ticked but not placed.
core::state::DigitiserState originAndXmax()
{
    core::state::DigitiserState d;
    d.screenXmin = 1000;
    d.screenYmin = 4000;
    d.screenXmax = 3000;
    // yMaxPlaced stays unset, which is what makes Ymax the box whose point is missing.
    d.xMinPlaced = d.yMinPlaced = d.xMaxPlaced = 1;
    return d;
}

TEST(ReferenceBoxSteps, ClickingABox)
{
    struct Case
    {
        const char *name;
        Reference box;
        bool ticked;
        // The state of the four boxes after this click, as the window would pass it.
        ReferenceTicks ticks;  // after the click
        std::vector<Reference> untick;
        std::optional<std::string> pickTag;
        bool cleared;
        float screenXmax;
    };
    const Case cases[] = {
        {"ticking Ymin unticks Ymax, whose point is missing",
         Reference::Ymin,
         true,
         kAll,
         {Reference::Ymax},
         "Ymin",
         false,
         3000},
        {"ticking Xmin unticks nothing", Reference::Xmin, true, kAll, {}, "Xmin", false, 3000},
        {"unticking Xmin unticks Ymin with it",
         Reference::Xmin,
         false,
         {false, true, true, true},
         {Reference::Ymin},
         std::nullopt,
         true,
         3000},
        {"unticking Xmax clears its placed point",
         Reference::Xmax,
         false,
         {true, false, true, true},
         {},
         std::nullopt,
         true,
         0},
    };
    for (const Case &c : cases) {
        core::state::DigitiserState d = originAndXmax();
        const core::digitiser::ReferenceClick click =
            core::digitiser::clickReference(d, c.box, c.ticked, c.ticks);
        EXPECT_EQ(click.untick, c.untick) << c.name;
        EXPECT_EQ(click.pickTag, c.pickTag) << c.name;
        EXPECT_EQ(click.cleared, c.cleared) << c.name;
        // Only unticking Xmax clears its stored x, since no other point holds it.
        EXPECT_EQ(d.screenXmax, c.screenXmax) << c.name;
        // A ticked box starts picking its point (mode = index + 1); unticking stops picking (mode
        // 0).
        EXPECT_EQ(d.referencePointMode, c.ticked ? core::digitiser::index(c.box) + 1 : 0) << c.name;
    }
}

TEST(ReferenceBoxSteps, ConfirmButtonAfterAClick)
{
    struct Case
    {
        const char *name;
        Reference box;
        bool enabled;
        ReferenceTicks ticks;
        float valueYmax;  // 100: the values are ready; 0: they are not
        std::optional<bool> after;
    };
    const ReferenceTicks three{true, true, true, false};
    const Case cases[] = {
        {"Xmin leaves the button as it stands", Reference::Xmin, false, three, 0, std::nullopt},
        {"an enabled button stays enabled", Reference::Xmax, true, kAll, 100, true},
        {"Xmax enables it while a box is unticked", Reference::Xmax, false, three, 100, true},
        {"Ymax leaves it disabled when the calibration is ready", Reference::Ymax, false, kAll, 100,
         false},
        {"Ymin enables it when four are ticked but the values are not ready", Reference::Ymin,
         false, kAll, 0, true},
        {"Ymin leaves it disabled while a box is unticked", Reference::Ymin, false, three, 0,
         false},
    };
    for (const Case &c : cases) {
        core::state::DigitiserState d;
        d.valueXmax = 10;
        d.valueYmax = c.valueYmax;
        // The result says what to do with the confirm button: nullopt leaves it as it is, true
        // enables it and false disables it.
        EXPECT_EQ(core::digitiser::confirmAfterClick(d, c.box, c.enabled, c.ticks, kTyped), c.after)
            << c.name;
    }
}

TEST(ReferenceBoxSteps, LeavingRedrawingAndStartingAfresh)
{
    core::state::DigitiserState d = originAndXmax();
    // Leaving unticks Ymax, which has no point, but not the placed Xmax, and nothing when the last
    // flag is false.
    EXPECT_TRUE(core::digitiser::untickOnLeaving(d, Reference::Ymax, true));
    EXPECT_FALSE(core::digitiser::untickOnLeaving(d, Reference::Xmax, true));
    EXPECT_FALSE(core::digitiser::untickOnLeaving(d, Reference::Ymax, false));

    // Redrawing also copies the ticks into the state and sets the marker sizes checked below.
    const auto marks = core::digitiser::redrawReferences(d, {true, true, true, false});
    EXPECT_EQ(marks.size(), 3u);  // the origin, Xmax and the X axis
    EXPECT_EQ(d.xMaxTicked, 1);
    EXPECT_EQ(d.yMaxTicked, 0);
    EXPECT_EQ(d.markerUnit, 240.0f);
    EXPECT_EQ(d.markerArm, 72.0f);

    // A double click clears only while a box is unticked and the calibration is unconfirmed.
    EXPECT_TRUE(core::digitiser::doubleClickClearsReferences(d, {true, true, true, false}));
    EXPECT_FALSE(core::digitiser::doubleClickClearsReferences(d, kAll));
    d.calibrationConfirmed = 1;
    EXPECT_FALSE(core::digitiser::doubleClickClearsReferences(d, {}));

    d.referencePointMode = 4;
    core::digitiser::clearReferences(d);
    // All three were positive, so a zero sum means each was cleared.
    EXPECT_EQ(d.screenXmin + d.screenXmax + d.screenYmin, 0.0f);
    EXPECT_FALSE(d.xMinPlaced || d.xMaxPlaced || d.yMinPlaced);
    // Clearing also stops any picking in progress.
    EXPECT_EQ(d.referencePointMode, 0);
}

}  // namespace
