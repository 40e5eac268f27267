#include "core/digitiser/calibration_grid.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace core::digitiser {

namespace {

// Lines per axis: enough to judge the calibration, few enough to see the graph under them.
constexpr int kMostLinesPerAxis = 60;

// The round step (1, 2 or 5 times a power of ten) that puts about eight lines over `span`.
double roundStep(double span)
{
    const double rough = span / 8.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    return 10.0 * power;
}

struct Value
{
    double value;
    bool major;
};

// The values on the axis between `low` and `high`, which is the range the picture shows.
std::vector<Value> roundValues(double low, double high, Scale scale)
{
    std::vector<Value> values;
    if (!(low < high) || !std::isfinite(low) || !std::isfinite(high))
        return values;
    if (scale == Scale::Linear) {
        const double step = roundStep(high - low);
        const double majorStep = step * 5.0;
        for (double k = std::ceil(low / step); k * step <= high; k += 1.0) {
            const double value = k * step;
            const double inMajor = value / majorStep;
            values.push_back({value, std::abs(inMajor - std::round(inMajor)) < 1e-9});
            if (values.size() > kMostLinesPerAxis)
                return {};
        }
        return values;
    }
    if (!(low > 0.0))
        return values;
    const double firstDecade = std::floor(std::log10(low));
    const double lastDecade = std::ceil(std::log10(high));
    // Few decades: 2..9 between; many: the decades alone, thinned to at most the limit.
    const bool between = lastDecade - firstDecade <= 5;
    const double decadeStep = std::max(1.0, std::ceil((lastDecade - firstDecade) / 30.0));
    for (double d = firstDecade; d <= lastDecade; d += decadeStep) {
        const double decade = std::pow(10.0, d);
        const int lastFactor = between ? 9 : 1;
        for (int factor = 1; factor <= lastFactor; ++factor) {
            const double value = decade * factor;
            if (value >= low && value <= high)
                values.push_back({value, factor == 1});
        }
    }
    return values;
}

// The part of the line through `a` and `b` inside the picture's rectangle (Liang-Barsky).
std::optional<std::pair<PicturePoint, PicturePoint>>
clipped(PicturePoint a, PicturePoint b, double left, double top, double right, double bottom)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double t0 = -1e18;
    double t1 = 1e18;
    const std::array<double, 4> p{-dx, dx, -dy, dy};
    const std::array<double, 4> q{a.x - left, right - a.x, a.y - top, bottom - a.y};
    for (std::size_t i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return std::nullopt;
    return std::pair{PicturePoint{a.x + t0 * dx, a.y + t0 * dy},
                     PicturePoint{a.x + t1 * dx, a.y + t1 * dy}};
}

}  // namespace

std::vector<GridLine> calibrationGrid(const PictureCalibration &calibration, int width, int height)
{
    std::vector<GridLine> lines;
    if (calibrationProblem(calibration) != CalibrationProblem::None || width <= 0 || height <= 0)
        return lines;
    // The picture's edges run from the first pixel's outer edge to the last one's.
    const double left = -0.5, top = -0.5, right = width - 0.5, bottom = height - 0.5;
    // The range of values the picture shows on each axis: the values at its corners.
    double xLow = INFINITY, xHigh = -INFINITY, yLow = INFINITY, yHigh = -INFINITY;
    for (const PicturePoint corner : {PicturePoint{left, top}, PicturePoint{right, top},
                                      PicturePoint{left, bottom}, PicturePoint{right, bottom}}) {
        const std::optional<AxisValues> values = axisValuesAt(calibration, corner);
        if (!values)
            continue;
        xLow = std::min(xLow, values->x);
        xHigh = std::max(xHigh, values->x);
        yLow = std::min(yLow, values->y);
        yHigh = std::max(yHigh, values->y);
    }
    // A logarithmic axis whose picture reaches zero or below: the grid starts at the smaller
    // reference value's decade instead.
    if (calibration.xScale == Scale::Log && !(xLow > 0.0))
        xLow = std::min(calibration.x1.value, calibration.x2.value) / 10.0;
    if (calibration.yScale == Scale::Log && !(yLow > 0.0))
        yLow = std::min(calibration.y1.value, calibration.y2.value) / 10.0;

    // A line of equal X joins the points at that X and the two Y reference values; it is
    // straight in either reading, then stretched to the picture's edges.
    const double yAny1 = calibration.y1.value, yAny2 = calibration.y2.value;
    const double xAny1 = calibration.x1.value, xAny2 = calibration.x2.value;
    const auto add = [&](Axis axis, const Value &value, AxisValues from, AxisValues to) {
        const std::optional<PicturePoint> a = pictureAt(calibration, from);
        const std::optional<PicturePoint> b = pictureAt(calibration, to);
        if (!a || !b)
            return;
        const auto segment = clipped(*a, *b, left, top, right, bottom);
        if (segment)
            lines.push_back({axis, value.value, value.major, segment->first, segment->second});
    };
    for (const Value &x : roundValues(xLow, xHigh, calibration.xScale))
        add(Axis::X, x, {x.value, yAny1}, {x.value, yAny2});
    for (const Value &y : roundValues(yLow, yHigh, calibration.yScale))
        add(Axis::Y, y, {xAny1, y.value}, {xAny2, y.value});
    return lines;
}

}  // namespace core::digitiser
