/*
 * Finds the drawing's exact points near a click or inside the calibrated axes. snapToDrawing scans
 * the markers and then the polyline vertices for the nearest one within reach.
 * polylineVerticesUnder picks the polyline whose nearest segment passes closest and returns a copy
 * of all its vertices. pointsWithinAxes converts each vertex and marker through axisValuesAt and
 * keeps those inside both reference ranges. It then orders them by axis values and drops repeated
 * positions.
 */
#include "core/digitiser/drawing_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace core::digitiser {

namespace {

double distance(PicturePoint a, PicturePoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Distance from `at` to the segment a-b.
double distanceToSegment(PicturePoint at, PicturePoint a, PicturePoint b)
{
    // Projects `at` onto the segment as a fraction t of a-b, clamped to 0..1 so a point beyond an
    // end measures to that end. For a=(0,0), b=(10,0), at=(15,3): t=150/100=1.5, clamped to 1, so
    // the distance is to (10,0), hypot(5,3)≈5.83.
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // A zero-length segment would divide by zero below; it is measured as the single point a.
    if (length2 == 0.0)
        return distance(at, a);
    const double t = std::clamp(((at.x - a.x) * dx + (at.y - a.y) * dy) / length2, 0.0, 1.0);
    return distance(at, {a.x + t * dx, a.y + t * dy});
}

}  // namespace

std::optional<PicturePoint> snapToDrawing(const DrawingGeometry &geometry, PicturePoint at,
                                          double reach)
{
    std::optional<PicturePoint> nearest;
    // Starting at `reach` makes anything farther fail every test; a distance exactly equal to
    // reach is taken only while nothing has been found yet.
    double nearestDistance = reach;
    for (const PicturePoint &marker : geometry.markers) {
        const double d = distance(at, marker);
        // After the first hit only a strictly nearer marker replaces it, so among equally near
        // markers the earliest in the list wins.
        if (d <= nearestDistance && (!nearest || d < nearestDistance)) {
            nearest = marker;
            nearestDistance = d;
        }
    }
    // Markers were looked at first and keep a tie: a vertex must be strictly nearer.
    for (const std::vector<PicturePoint> &line : geometry.polylines) {
        for (const PicturePoint &vertex : line) {
            const double d = distance(at, vertex);
            // Once anything is held, including an earlier vertex, only strictly nearer vertices
            // replace it.
            if (d < nearestDistance || (!nearest && d <= nearestDistance)) {
                nearest = vertex;
                nearestDistance = d;
            }
        }
    }
    return nearest;
}

std::vector<PicturePoint> polylineVerticesUnder(const DrawingGeometry &geometry, PicturePoint at,
                                                double reach)
{
    // Points into `geometry`; the chosen polyline is copied out on return.
    const std::vector<PicturePoint> *under = nullptr;
    double nearestDistance = reach;
    for (const std::vector<PicturePoint> &line : geometry.polylines) {
        // Starting at 1 walks each segment; a polyline of fewer than two vertices has no segment
        // and is never chosen.
        for (std::size_t i = 1; i < line.size(); ++i) {
            const double d = distanceToSegment(at, line[i - 1], line[i]);
            // As in snapToDrawing, a tie keeps the earlier polyline.
            if (d <= nearestDistance && (!under || d < nearestDistance)) {
                under = &line;
                nearestDistance = d;
            }
        }
    }
    return under ? *under : std::vector<PicturePoint>{};
}

std::vector<PicturePoint> pointsWithinAxes(const DrawingGeometry &geometry,
                                           const PictureCalibration &calibration)
{
    std::vector<PicturePoint> inside;
    const auto within = [](double value, double end1, double end2) {
        // A vertex drawn on the reference point itself may come back a rounding off it.
        const double low = std::min(end1, end2);
        const double high = std::max(end1, end2);
        // The allowance scales with the range: ends 0 and 100 give 1e-7, so 100.00000005 still
        // counts as inside.
        const double hair = (high - low) * 1e-9;
        return value >= low - hair && value <= high + hair;
    };
    const auto consider = [&](PicturePoint at) {
        // An unusable calibration or a non-finite value gives nothing here, so such a calibration
        // yields an empty result.
        const std::optional<AxisValues> values = axisValuesAt(calibration, at);
        if (values && within(values->x, calibration.x1.value, calibration.x2.value) &&
            within(values->y, calibration.y1.value, calibration.y2.value))
            inside.push_back(at);
    };
    for (const std::vector<PicturePoint> &line : geometry.polylines)
        std::for_each(line.begin(), line.end(), consider);
    std::for_each(geometry.markers.begin(), geometry.markers.end(), consider);
    // Ascending X on the picture's own axis direction: sort by the X value, then Y.
    std::vector<std::pair<AxisValues, PicturePoint>> keyed;
    for (const PicturePoint &at : inside)
        keyed.emplace_back(*axisValuesAt(calibration, at), at);
    std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        return a.first.x != b.first.x ? a.first.x < b.first.x : a.first.y < b.first.y;
    });
    std::vector<PicturePoint> points;
    for (const auto &[values, at] : keyed) {
        // Equal positions give equal keys and sit together after the sort. A shared vertex, or a
        // marker on a vertex, is therefore kept once.
        if (!points.empty() && points.back().x == at.x && points.back().y == at.y)
            continue;
        points.push_back(at);
    }
    return points;
}

}  // namespace core::digitiser
