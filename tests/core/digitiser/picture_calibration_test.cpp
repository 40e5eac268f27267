/*
 * Checks the picture calibration, which turns a picture position into axis values and back. Each
 * test starts from partsGraph and changes the scale, the intermediate references or the direction
 * mode. It then compares axisValuesAt with convertPointX/Y, which read a flat DigitiserState that
 * stateOf fills from the same points, or checks that pictureAt leads back to the position. Later
 * tests check which broken calibrations calibrationProblem reports, and that axisValuesAt then
 * returns nothing. The last test checks that calibrationGrid puts each line at a round value that
 * its own ends read back, inside the picture.
 */
#include "core/digitiser/calibration_grid.h"
#include "core/digitiser/conversion.h"
#include "core/digitiser/picture_calibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using core::digitiser::AxisDirections;
using core::digitiser::AxisReference;
using core::digitiser::CalibrationProblem;
using core::digitiser::PictureCalibration;
using core::digitiser::PicturePoint;
using core::digitiser::Scale;

// Xmin 0 at x 1000, Xmax 10 at x 3000; Ymin 0 at y 4000, Ymax 100 at y 2000: the control
// window's own example, the origin shared by Xmin and Ymin.
PictureCalibration partsGraph()
{
    PictureCalibration c;
    c.x1 = {{1000, 4000}, 0};
    c.x2 = {{3000, 4000}, 10};
    c.y1 = {{1000, 4000}, 0};
    c.y2 = {{1000, 2000}, 100};
    return c;
}

// Copies into the flat state only the coordinate each reference fixes: x for the X references, y
// for the Y ones. This way conversion.h and axisValuesAt read the same points. An intermediate is
// flagged active only when the calibration holds one.
core::state::DigitiserState stateOf(const PictureCalibration &c, PicturePoint at)
{
    core::state::DigitiserState d;
    d.screenXmin = float(c.x1.at.x);
    d.screenXmax = float(c.x2.at.x);
    d.screenYmin = float(c.y1.at.y);
    d.screenYmax = float(c.y2.at.y);
    d.valueXmin = float(c.x1.value);
    d.valueXmax = float(c.x2.value);
    d.valueYmin = float(c.y1.value);
    d.valueYmax = float(c.y2.value);
    if (c.xMid) {
        d.xMidActive = 1;
        d.screenXmid = float(c.xMid->at.x);
        d.valueXmid = float(c.xMid->value);
    }
    if (c.yMid) {
        d.yMidActive = 1;
        d.screenYmid = float(c.yMid->at.y);
        d.valueYmid = float(c.yMid->value);
    }
    // The position to read goes into the same state, so one DigitiserState carries the whole
    // question to convertPointX and convertPointY.
    d.pointX = float(at.x);
    d.pointY = float(at.y);
    return d;
}

// Applies the standard rotation matrix to the offset from centre. For example, (3000, 3000) turned
// by 90 degrees about (2000, 3000) has dx 1000 and dy 0, and lands on (2000, 4000).
PicturePoint turned(PicturePoint p, double degrees, PicturePoint centre)
{
    const double r = degrees * M_PI / 180.0;
    const double dx = p.x - centre.x, dy = p.y - centre.y;
    return {centre.x + dx * std::cos(r) - dy * std::sin(r),
            centre.y + dx * std::sin(r) + dy * std::cos(r)};
}

// The aligned reading is the control window's: every scale and intermediate correction gives
// what conversion.h gives for the same points (which keeps linear values in single precision).
TEST(PictureCalibration, AlignedReadingGivesTheControlWindowsValues)
{
    // Each row sets one scale for both axes and optional intermediates, and the loop reads the
    // same five points under every row.
    struct Row
    {
        const char *name;
        Scale xScale, yScale;
        std::optional<AxisReference> xMid, yMid;
    };
    const Row rows[] = {
        {"linear", Scale::Linear, Scale::Linear, {}, {}},
        {"log", Scale::Log, Scale::Log, {}, {}},
        {"linear with both intermediates", Scale::Linear, Scale::Linear,
         AxisReference{{1500, 4000}, 2}, AxisReference{{1000, 3000}, 30}},
        {"log with both intermediates", Scale::Log, Scale::Log, AxisReference{{1500, 4000}, 2},
         AxisReference{{1000, 3000}, 30}},
    };
    // (1000, 4000) is the shared origin itself and (3500, 1500) lies past both Xmax and Ymax, so
    // the comparison covers a reference point and extrapolation as well as points inside.
    const PicturePoint points[] = {
        {1250, 3500}, {2250, 2500}, {1500, 3000}, {3500, 1500}, {1000, 4000}};
    for (const Row &row : rows) {
        PictureCalibration c = partsGraph();
        c.xScale = row.xScale;
        c.yScale = row.yScale;
        // partsGraph has 0 at Xmin and Ymin, which a log scale refuses (see LogOfNonPositiveX/Y
        // below), so log rows move both minima to 1. Testing xScale alone is enough because every
        // row sets both scales alike.
        if (row.xScale == Scale::Log)
            c.x1.value = c.y1.value = 1;
        c.xMid = row.xMid;
        c.yMid = row.yMid;
        for (const PicturePoint at : points) {
            const auto values = core::digitiser::axisValuesAt(c, at);
            ASSERT_TRUE(values) << row.name;
            const auto d = stateOf(c, at);
            const double x = core::digitiser::convertPointX(d, row.xScale).value();
            const double y = core::digitiser::convertPointY(d, row.yScale).value();
            // The tolerance is one part in a million of the value, but never below 1e-6, because
            // conversion.h keeps linear values in single precision.
            EXPECT_NEAR(values->x, x, 1e-6 * std::max(1.0, std::abs(x))) << row.name << " x";
            EXPECT_NEAR(values->y, y, 1e-6 * std::max(1.0, std::abs(y))) << row.name << " y";
            // And the way back lands on the position.
            const auto back = core::digitiser::pictureAt(c, *values);
            ASSERT_TRUE(back);
            EXPECT_NEAR(back->x, at.x, 1e-6) << row.name;
            EXPECT_NEAR(back->y, at.y, 1e-6) << row.name;
        }
    }
    // The window's own examples.
    const auto five = core::digitiser::axisValuesAt(partsGraph(), {2000, 1500});
    // x 2000 is halfway from 1000 to 3000 and reads 5. y 1500 is 2500 above y 4000, 1.25 times the
    // 2000 span, and reads 125.
    EXPECT_DOUBLE_EQ(five->x, 5);
    EXPECT_DOUBLE_EQ(five->y, 125);
    PictureCalibration mid = partsGraph();
    // With 2 at x 1500 the X axis becomes two linear pieces. x 1250 is halfway from 0 at 1000 to 2
    // at 1500, so it reads 1. x 2250 is halfway from 2 at 1500 to 10 at 3000, so it reads 6.
    mid.xMid = AxisReference{{1500, 4000}, 2};
    EXPECT_DOUBLE_EQ(core::digitiser::axisValuesAt(mid, {1250, 4000})->x, 1);
    EXPECT_DOUBLE_EQ(core::digitiser::axisValuesAt(mid, {2250, 4000})->x, 6);
}

// A scan turned by a few degrees or sheared: with the directions taken from the points, every
// position reads what the same position read on the straight picture; the aligned reading is
// off by far more.
TEST(PictureCalibration, DirectionsFromThePointsUndoATurnAndAShear)
{
    const PicturePoint centre{2000, 3000};
    // Both moves are applied to the reference points and to the position read. A calibration that
    // follows its points must then read each moved position as the straight one read the unmoved
    // position.
    const auto turn = [&](PicturePoint p) { return turned(p, -2.0, centre); };
    // Shifts each point right by 5% of its height above y 4000, so the origin row stays put while
    // Ymax at y 2000 moves 100 to the right, slanting the Y axis.
    const auto shear = [](PicturePoint p) { return PicturePoint{p.x + 0.05 * (4000 - p.y), p.y}; };
    // std::function lets the two different lambdas share one list of name and move pairs.
    for (const auto &[name, move] :
         {std::pair<const char *, std::function<PicturePoint(PicturePoint)>>{"turned", turn},
          {"sheared", shear}}) {
        for (const Scale scale : {Scale::Linear, Scale::Log}) {
            PictureCalibration straight = partsGraph();
            straight.xScale = straight.yScale = scale;
            if (scale == Scale::Log)
                straight.x1.value = straight.y1.value = 1;
            // The same moved points are read twice: with directions taken from the points (moved)
            // and as if the axes were still upright (aligned).
            PictureCalibration moved = straight;
            moved.directions = AxisDirections::FromPoints;
            for (AxisReference *r : {&moved.x1, &moved.x2, &moved.y1, &moved.y2})
                r->at = move(r->at);
            PictureCalibration aligned = moved;
            aligned.directions = AxisDirections::AxisAligned;
            for (const PicturePoint at :
                 {PicturePoint{1500, 3500}, PicturePoint{2800, 2100}, PicturePoint{3200, 1800}}) {
                const auto truth = core::digitiser::axisValuesAt(straight, at);
                const auto read = core::digitiser::axisValuesAt(moved, move(at));
                ASSERT_TRUE(truth && read) << name;
                // Both sides come from axisValuesAt, so only rounding separates them, and the
                // tolerance is far tighter than against conversion.h.
                EXPECT_NEAR(read->x, truth->x, 1e-9 * std::max(1.0, truth->x)) << name;
                EXPECT_NEAR(read->y, truth->y, 1e-9 * std::max(1.0, truth->y)) << name;
                // The way back starts from the true values and must reach the moved position, not
                // the straight one.
                const auto back = core::digitiser::pictureAt(moved, *truth);
                EXPECT_NEAR(back->x, move(at).x, 1e-6) << name;
                EXPECT_NEAR(back->y, move(at).y, 1e-6) << name;
            }
            // The aligned reading of the moved points is off by more than a percent somewhere.
            const auto truth = core::digitiser::axisValuesAt(straight, {1500, 2100});
            const auto off = core::digitiser::axisValuesAt(aligned, move({1500, 2100}));
            // The test asks only that the larger relative error of the two axes exceed 1 percent
            // at this one point.
            EXPECT_GT(std::max(std::abs(off->x / truth->x - 1), std::abs(off->y / truth->y - 1)),
                      0.01)
                << name;
        }
    }
    // Points that are aligned read the same either way.
    PictureCalibration fromPoints = partsGraph();
    // On a picture that is already straight, directions from the points must match the aligned
    // reading within 1e-12.
    fromPoints.directions = AxisDirections::FromPoints;
    const auto a = core::digitiser::axisValuesAt(partsGraph(), {2345, 2789});
    const auto b = core::digitiser::axisValuesAt(fromPoints, {2345, 2789});
    EXPECT_NEAR(a->x, b->x, 1e-12);
    EXPECT_NEAR(a->y, b->y, 1e-12);
}

TEST(PictureCalibration, RefusesCalibrationsThatCannotConvert)
{
    // Each row is a change applied to partsGraph and the one problem calibrationProblem must then
    // report.
    struct Row
    {
        const char *name;
        std::function<void(PictureCalibration &)> change;
        CalibrationProblem problem;
    };
    const Row rows[] = {
        {"good", [](PictureCalibration &) {}, CalibrationProblem::None},
        {"X points at one x (aligned)", [](PictureCalibration &c) { c.x2.at.x = c.x1.at.x; },
         CalibrationProblem::CoincidingXPoints},
        {"Y points at one place",
         [](PictureCalibration &c) {
             // With directions from the points the Y references are compared as whole points, so
             // putting Ymax on the origin gives CoincidingYPoints.
             c.directions = AxisDirections::FromPoints;
             c.y2.at = c.y1.at;
         },
         CalibrationProblem::CoincidingYPoints},
        {"X values equal", [](PictureCalibration &c) { c.x2.value = c.x1.value; },
         CalibrationProblem::CoincidingXPoints},
        {"axes in one direction",
         [](PictureCalibration &c) {
             c.directions = AxisDirections::FromPoints;
             // (1500, 4000) lies on the X axis through (1000, 4000) and (3000, 4000), so the Y
             // axis would run along the X axis.
             c.y2.at = {1500, 4000};
         },
         CalibrationProblem::ParallelAxes},
        {"log X through 0", [](PictureCalibration &c) { c.xScale = Scale::Log; },
         CalibrationProblem::LogOfNonPositiveX},
        {"log Y through 0", [](PictureCalibration &c) { c.yScale = Scale::Log; },
         CalibrationProblem::LogOfNonPositiveY},
        {"X intermediate beyond Xmax",
         [](PictureCalibration &c) {
             // The value 5 lies inside 0..10; only the position x 3500, past Xmax at 3000, makes
             // this intermediate outside.
             c.xMid = AxisReference{{3500, 4000}, 5};
         },
         CalibrationProblem::IntermediateOutsideX},
        {"Y intermediate value beyond Ymax",
         [](PictureCalibration &c) {
             // Here the position y 3000 lies between the references, and only the value 150, past
             // Ymax 100, is outside.
             c.yMid = AxisReference{{1000, 3000}, 150};
         },
         CalibrationProblem::IntermediateOutsideY},
        {"not a number", [](PictureCalibration &c) { c.x2.at.x = NAN; },
         CalibrationProblem::NotANumber},
    };
    for (const Row &row : rows) {
        PictureCalibration c = partsGraph();
        row.change(c);
        EXPECT_EQ(core::digitiser::calibrationProblem(c), row.problem) << row.name;
        if (row.problem != CalibrationProblem::None) {
            // Any reported problem makes axisValuesAt return nothing, and every problem has some
            // text to show.
            EXPECT_FALSE(core::digitiser::axisValuesAt(c, {1500, 3000})) << row.name;
            EXPECT_FALSE(core::digitiser::calibrationProblemText(row.problem).empty());
        }
    }
}

// The grid's lines stand at round values and on the positions those values have; on a turned
// picture they run along the turned axes.
TEST(CalibrationGrid, LinesStandAtRoundValuesWhereTheCalibrationPutsThem)
{
    // A 400 x 300 picture: X 0..10 over x 50..350, Y 0..100 over y 250..50.
    PictureCalibration c;
    c.x1 = {{50, 250}, 0};
    c.x2 = {{350, 250}, 10};
    c.y1 = {{50, 250}, 0};
    c.y2 = {{50, 50}, 100};
    // The two numbers are the picture's width and height, which bound where each line may end.
    const auto grid = core::digitiser::calibrationGrid(c, 400, 300);
    std::vector<double> xs, ys;
    for (const auto &line : grid) {
        (line.axis == core::digitiser::Axis::X ? xs : ys).push_back(line.value);
        // Both ends lie on the line's value and on the picture's edge.
        for (const PicturePoint end : {line.from, line.to}) {
            const auto values = core::digitiser::axisValuesAt(c, end);
            EXPECT_NEAR(line.axis == core::digitiser::Axis::X ? values->x : values->y, line.value,
                        1e-9);
            // Line ends may lie up to half a unit outside 0..399 and 0..299, plus rounding.
            EXPECT_TRUE(end.x >= -0.5 - 1e-9 && end.x <= 399.5 + 1e-9);
            EXPECT_TRUE(end.y >= -0.5 - 1e-9 && end.y <= 299.5 + 1e-9);
        }
    }
    // The picture shows X -1.83..11.5 and Y -25..125: steps of 2 and 20.
    EXPECT_EQ(xs, (std::vector<double>{0, 2, 4, 6, 8, 10}));
    // The bottom and top rows, 299.5 and -0.5, read about -24.75 and 125.25, so -20 and 120 are
    // the outermost multiples of 20 on screen.
    EXPECT_EQ(ys, (std::vector<double>{-20, 0, 20, 40, 60, 80, 100, 120}));

    // Logarithmic: decades and the 2..9 between, on Y from 1 to 1000 over the same rows.
    c.yScale = Scale::Log;
    c.y1.value = 1;
    // Three decades now span the 200 rows from y 250 to y 50.
    c.y2.value = 1000;
    std::vector<double> decades;
    int between = 0;
    for (const auto &line : core::digitiser::calibrationGrid(c, 400, 300)) {
        // On a log axis the major lines are the decades; the other Y lines are counted as the 2..9
        // between.
        if (line.axis == core::digitiser::Axis::Y && line.major)
            decades.push_back(line.value);
        else if (line.axis == core::digitiser::Axis::Y)
            ++between;
    }
    // 0.1 would fall near y 317 and 10000 near y -17, both off the picture, so exactly four
    // decades show.
    EXPECT_EQ(decades, (std::vector<double>{1, 10, 100, 1000}));
    // Three full decades give 3 × 8 lines between; more may appear because the picture reaches
    // past 1 and past 1000.
    EXPECT_GE(between, 3 * 8);

    // Turned by 3 degrees, with the directions from the points: each X line runs parallel to
    // the turned Y axis.
    PictureCalibration t = c;
    t.directions = AxisDirections::FromPoints;
    for (AxisReference *r : {&t.x1, &t.x2, &t.y1, &t.y2})
        r->at = turned(r->at, 3.0, {200, 150});
    // The Y axis runs from the Ymin reference to the Ymax reference.
    const PicturePoint axis{t.y2.at.x - t.y1.at.x, t.y2.at.y - t.y1.at.y};
    for (const auto &line : core::digitiser::calibrationGrid(t, 400, 300)) {
        if (line.axis != core::digitiser::Axis::X)
            continue;
        const PicturePoint along{line.to.x - line.from.x, line.to.y - line.from.y};
        // A zero cross product means parallel lines. Scaling the tolerance by both lengths makes
        // it a bound on the sine of the angle between them.
        EXPECT_NEAR(along.x * axis.y - along.y * axis.x, 0.0,
                    1e-9 * std::hypot(along.x, along.y) * std::hypot(axis.x, axis.y));
    }
    PictureCalibration broken = c;
    broken.x2.at = broken.x1.at;
    // A calibration with coinciding X points cannot convert, so it gives no grid at all.
    EXPECT_TRUE(core::digitiser::calibrationGrid(broken, 400, 300).empty());
}

}  // namespace
