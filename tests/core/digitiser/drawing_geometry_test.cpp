#include "core/digitiser/drawing_geometry.h"

#include <gtest/gtest.h>

namespace {

using core::digitiser::DrawingGeometry;
using core::digitiser::PictureCalibration;
using core::digitiser::PicturePoint;

bool same(const std::optional<PicturePoint> &a, PicturePoint b)
{
    return a && a->x == b.x && a->y == b.y;
}

// The axes as one polyline, a data line, and two markers (one on the data line's vertex).
DrawingGeometry drawing()
{
    DrawingGeometry g;
    g.polylines = {{{40.25, 20.5}, {40.25, 160.75}, {220.125, 160.75}},
                   {{60, 140}, {100.5, 90.25}, {160, 40}}};
    g.markers = {{100.5, 90.25}, {130.0625, 90.25}};
    return g;
}

TEST(DrawingGeometry, SnapsToTheNearestVertexOrMarkerWithinReach)
{
    const DrawingGeometry g = drawing();
    EXPECT_TRUE(same(core::digitiser::snapToDrawing(g, {131, 91}, 3), {130.0625, 90.25}));
    EXPECT_TRUE(same(core::digitiser::snapToDrawing(g, {41, 160}, 3), {40.25, 160.75}));
    EXPECT_FALSE(core::digitiser::snapToDrawing(g, {115, 90}, 3));  // between, out of reach
    // A vertex and a marker at one place: the marker is taken, at the same numbers.
    EXPECT_TRUE(same(core::digitiser::snapToDrawing(g, {100, 90}, 3), {100.5, 90.25}));
    EXPECT_FALSE(core::digitiser::snapToDrawing(DrawingGeometry{}, {0, 0}, 100));
}

TEST(DrawingGeometry, TakesEveryVertexOfTheLineUnderThePointer)
{
    const DrawingGeometry g = drawing();
    // Half way along the data line's second segment.
    const auto line = core::digitiser::polylineVerticesUnder(g, {130.5, 65.5}, 2);
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(line[1].x, 100.5);
    EXPECT_EQ(core::digitiser::polylineVerticesUnder(g, {100, 160}, 2).size(), 3u);  // axes
    EXPECT_TRUE(core::digitiser::polylineVerticesUnder(g, {150, 120}, 2).empty());
}

TEST(DrawingGeometry, ListsThePointsWithinTheAxesInAscendingX)
{
    PictureCalibration c;  // X 0..180 along the X axis, Y 0..140 along the Y axis
    c.x1 = {{40.25, 160.75}, 0};
    c.x2 = {{220.125, 160.75}, 180};
    c.y1 = {{40.25, 160.75}, 0};
    c.y2 = {{40.25, 20.5}, 140};
    DrawingGeometry g = drawing();
    g.markers.push_back({300, 90});  // beyond Xmax: left out
    const auto points = core::digitiser::pointsWithinAxes(g, c);
    // The axes' three corners, the data line's three vertices (one shared with a marker, kept
    // once) and the other marker.
    ASSERT_EQ(points.size(), 7u);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto a = core::digitiser::axisValuesAt(c, points[i - 1]);
        const auto b = core::digitiser::axisValuesAt(c, points[i]);
        EXPECT_TRUE(a->x < b->x || (a->x == b->x && a->y < b->y));
    }
}

}  // namespace
