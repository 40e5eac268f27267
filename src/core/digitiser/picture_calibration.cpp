#include "core/digitiser/picture_calibration.h"

#include <cmath>

namespace core::digitiser {

namespace {

double cross(PicturePoint a, PicturePoint b)
{
    return a.x * b.y - a.y * b.x;
}

PicturePoint minus(PicturePoint a, PicturePoint b)
{
    return {a.x - b.x, a.y - b.y};
}

bool finite(const AxisReference &reference)
{
    return std::isfinite(reference.at.x) && std::isfinite(reference.at.y) &&
           std::isfinite(reference.value);
}

// The frame of the FromPoints reading: a position p = origin + u * alongX + v * alongY, where
// u is 0 on the line of equal X through X1 and 1 through X2, v likewise for Y1 and Y2.
struct Frame
{
    PicturePoint origin;
    PicturePoint alongX;
    PicturePoint alongY;
    double area;  // cross(alongX, alongY), never 0 in a frame that is used
};

Frame frameOf(const PictureCalibration &c)
{
    Frame frame;
    if (c.directions == AxisDirections::AxisAligned) {
        frame.alongX = {c.x2.at.x - c.x1.at.x, 0.0};
        frame.alongY = {0.0, c.y2.at.y - c.y1.at.y};
        frame.origin = {c.x1.at.x, c.y1.at.y};
    } else {
        frame.alongX = minus(c.x2.at, c.x1.at);
        frame.alongY = minus(c.y2.at, c.y1.at);
        // On the line through X1 along the Y axis, where it meets the line through Y1 along the
        // X axis.
        const double area = cross(frame.alongX, frame.alongY);
        const double k = area == 0.0 ? 0.0 : cross(frame.alongX, minus(c.y1.at, c.x1.at)) / area;
        frame.origin = {c.x1.at.x + k * frame.alongY.x, c.x1.at.y + k * frame.alongY.y};
    }
    frame.area = cross(frame.alongX, frame.alongY);
    return frame;
}

// The axis coordinate the formulas read: in the aligned reading the position's own x (y), as the
// control window does; in the FromPoints reading the fraction along the axis.
double alongX(const PictureCalibration &c, const Frame &frame, PicturePoint at)
{
    if (c.directions == AxisDirections::AxisAligned)
        return at.x;
    return cross(minus(at, frame.origin), frame.alongY) / frame.area;
}

double alongY(const PictureCalibration &c, const Frame &frame, PicturePoint at)
{
    if (c.directions == AxisDirections::AxisAligned)
        return at.y;
    return cross(frame.alongX, minus(at, frame.origin)) / frame.area;
}

// One piece of an axis, as conversion.cpp has it: `from` at `fromAt`, `to` at `toAt`.
struct Piece
{
    double from;
    double fromAt;
    double to;
    double toAt;
};

double linearValue(const Piece &p, double at)
{
    return p.from + (p.to - p.from) / (p.toAt - p.fromAt) * (at - p.fromAt);
}

double logValue(const Piece &p, double at)
{
    return p.from * std::exp((at - p.fromAt) / (p.toAt - p.fromAt) * std::log(p.to / p.from));
}

// An axis in the formulas' terms: the reference values at their axis coordinates, the
// intermediate one when in force.
struct AxisLine
{
    double value1, at1, value2, at2;
    bool mid = false;
    double midValue = 0.0, midAt = 0.0;
    Scale scale = Scale::Linear;
};

// The value at axis coordinate `at`, with the pieces chosen and anchored as the control
// window's formulas choose them: the linear X and every logarithmic piece start from the smaller
// value, the linear Y pieces from the larger (its Ymax lies above).
double valueOn(const AxisLine &a, double at, bool alignedY)
{
    const auto piece = [&](double v1, double p1, double v2, double p2) {
        if (a.scale == Scale::Log)
            return logValue({v1, p1, v2, p2}, at);
        if (alignedY)
            return linearValue({v2, p2, v1, p1}, at);
        return linearValue({v1, p1, v2, p2}, at);
    };
    if (!a.mid)
        return piece(a.value1, a.at1, a.value2, a.at2);
    // The side of the intermediate point the position is on; on the point itself both pieces
    // agree. Aligned Y grows downward, so "before the point" is read from the first reference.
    const bool firstSide = (a.at1 < a.midAt) ? at <= a.midAt : at >= a.midAt;
    const bool onMid = at == a.midAt;
    if (onMid && alignedY)
        return piece(a.midValue, a.midAt, a.value2, a.at2);
    if (firstSide)
        return piece(a.value1, a.at1, a.midValue, a.midAt);
    return piece(a.midValue, a.midAt, a.value2, a.at2);
}

// The inverse of valueOn: the axis coordinate of a value.
double coordinateOf(const AxisLine &a, double value)
{
    const auto piece = [&](double v1, double p1, double v2, double p2) {
        const double t = a.scale == Scale::Log ? std::log(value / v1) / std::log(v2 / v1)
                                               : (value - v1) / (v2 - v1);
        return p1 + t * (p2 - p1);
    };
    if (!a.mid)
        return piece(a.value1, a.at1, a.value2, a.at2);
    const bool firstSide = (a.value1 < a.midValue) ? value <= a.midValue : value >= a.midValue;
    if (firstSide)
        return piece(a.value1, a.at1, a.midValue, a.midAt);
    return piece(a.midValue, a.midAt, a.value2, a.at2);
}

AxisLine xLine(const PictureCalibration &c, const Frame &frame)
{
    AxisLine line{c.x1.value, alongX(c, frame, c.x1.at), c.x2.value, alongX(c, frame, c.x2.at)};
    line.scale = c.xScale;
    if (c.xMid) {
        line.mid = true;
        line.midValue = c.xMid->value;
        line.midAt = alongX(c, frame, c.xMid->at);
    }
    return line;
}

AxisLine yLine(const PictureCalibration &c, const Frame &frame)
{
    AxisLine line{c.y1.value, alongY(c, frame, c.y1.at), c.y2.value, alongY(c, frame, c.y2.at)};
    line.scale = c.yScale;
    if (c.yMid) {
        line.mid = true;
        line.midValue = c.yMid->value;
        line.midAt = alongY(c, frame, c.yMid->at);
    }
    return line;
}

bool strictlyBetween(double at, double end1, double end2)
{
    return (end1 < at && at < end2) || (end2 < at && at < end1);
}

bool logAxisFails(Scale scale, const AxisReference &r1, const AxisReference &r2,
                  const std::optional<AxisReference> &mid)
{
    if (scale != Scale::Log)
        return false;
    return r1.value <= 0.0 || r2.value <= 0.0 || (mid && mid->value <= 0.0);
}

}  // namespace

CalibrationProblem calibrationProblem(const PictureCalibration &c)
{
    for (const AxisReference *r : {&c.x1, &c.x2, &c.y1, &c.y2}) {
        if (!finite(*r))
            return CalibrationProblem::NotANumber;
    }
    if ((c.xMid && !finite(*c.xMid)) || (c.yMid && !finite(*c.yMid)))
        return CalibrationProblem::NotANumber;
    const bool aligned = c.directions == AxisDirections::AxisAligned;
    const bool xTogether =
        aligned ? c.x1.at.x == c.x2.at.x : (c.x1.at.x == c.x2.at.x && c.x1.at.y == c.x2.at.y);
    if (xTogether)
        return CalibrationProblem::CoincidingXPoints;
    const bool yTogether =
        aligned ? c.y1.at.y == c.y2.at.y : (c.y1.at.x == c.y2.at.x && c.y1.at.y == c.y2.at.y);
    if (yTogether)
        return CalibrationProblem::CoincidingYPoints;
    const Frame frame = frameOf(c);
    // Nearly parallel axes give a frame whose fractions are noise: refuse under a degree.
    const double lengths =
        std::hypot(frame.alongX.x, frame.alongX.y) * std::hypot(frame.alongY.x, frame.alongY.y);
    if (!(std::abs(frame.area) > lengths * 0.017))
        return CalibrationProblem::ParallelAxes;
    if (c.x1.value == c.x2.value)
        return CalibrationProblem::CoincidingXPoints;
    if (c.y1.value == c.y2.value)
        return CalibrationProblem::CoincidingYPoints;
    if (logAxisFails(c.xScale, c.x1, c.x2, c.xMid))
        return CalibrationProblem::LogOfNonPositiveX;
    if (logAxisFails(c.yScale, c.y1, c.y2, c.yMid))
        return CalibrationProblem::LogOfNonPositiveY;
    if (c.xMid) {
        const AxisLine x = xLine(c, frame);
        if (!strictlyBetween(x.midAt, x.at1, x.at2) ||
            !strictlyBetween(c.xMid->value, c.x1.value, c.x2.value))
            return CalibrationProblem::IntermediateOutsideX;
    }
    if (c.yMid) {
        const AxisLine y = yLine(c, frame);
        if (!strictlyBetween(y.midAt, y.at1, y.at2) ||
            !strictlyBetween(c.yMid->value, c.y1.value, c.y2.value))
            return CalibrationProblem::IntermediateOutsideY;
    }
    return CalibrationProblem::None;
}

std::string calibrationProblemText(CalibrationProblem problem)
{
    switch (problem) {
    case CalibrationProblem::None:
        return {};
    case CalibrationProblem::CoincidingXPoints:
        return "the two X reference points are at one place or have one value";
    case CalibrationProblem::CoincidingYPoints:
        return "the two Y reference points are at one place or have one value";
    case CalibrationProblem::ParallelAxes:
        return "the X and Y axes given by the reference points run in one direction";
    case CalibrationProblem::LogOfNonPositiveX:
        return "a logarithmic X axis needs reference values above 0";
    case CalibrationProblem::LogOfNonPositiveY:
        return "a logarithmic Y axis needs reference values above 0";
    case CalibrationProblem::IntermediateOutsideX:
        return "the X intermediate point does not lie between the X reference points";
    case CalibrationProblem::IntermediateOutsideY:
        return "the Y intermediate point does not lie between the Y reference points";
    case CalibrationProblem::NotANumber:
        return "a reference position or value is not a number";
    }
    return {};
}

std::optional<AxisValues> axisValuesAt(const PictureCalibration &c, PicturePoint at)
{
    if (calibrationProblem(c) != CalibrationProblem::None)
        return std::nullopt;
    const Frame frame = frameOf(c);
    const bool aligned = c.directions == AxisDirections::AxisAligned;
    const AxisValues values{valueOn(xLine(c, frame), alongX(c, frame, at), false),
                            valueOn(yLine(c, frame), alongY(c, frame, at), aligned)};
    if (!std::isfinite(values.x) || !std::isfinite(values.y))
        return std::nullopt;
    return values;
}

std::optional<PicturePoint> pictureAt(const PictureCalibration &c, AxisValues values)
{
    if (calibrationProblem(c) != CalibrationProblem::None)
        return std::nullopt;
    if ((c.xScale == Scale::Log && !(values.x > 0.0)) ||
        (c.yScale == Scale::Log && !(values.y > 0.0)))
        return std::nullopt;
    const Frame frame = frameOf(c);
    const double u = coordinateOf(xLine(c, frame), values.x);
    const double v = coordinateOf(yLine(c, frame), values.y);
    PicturePoint at;
    if (c.directions == AxisDirections::AxisAligned)
        at = {u, v};
    else
        at = {frame.origin.x + u * frame.alongX.x + v * frame.alongY.x,
              frame.origin.y + u * frame.alongX.y + v * frame.alongY.y};
    if (!std::isfinite(at.x) || !std::isfinite(at.y))
        return std::nullopt;
    return at;
}

std::optional<AxisFractions> axisFractionsAt(const PictureCalibration &c, PicturePoint at)
{
    if (calibrationProblem(c) != CalibrationProblem::None)
        return std::nullopt;
    const Frame frame = frameOf(c);
    const AxisLine x = xLine(c, frame);
    const AxisLine y = yLine(c, frame);
    return AxisFractions{(alongX(c, frame, at) - x.at1) / (x.at2 - x.at1),
                         (alongY(c, frame, at) - y.at1) / (y.at2 - y.at1)};
}

std::optional<PicturePoint> pictureAtFractions(const PictureCalibration &c, AxisFractions fractions)
{
    if (calibrationProblem(c) != CalibrationProblem::None)
        return std::nullopt;
    const Frame frame = frameOf(c);
    const AxisLine x = xLine(c, frame);
    const AxisLine y = yLine(c, frame);
    const double u = x.at1 + fractions.x * (x.at2 - x.at1);
    const double v = y.at1 + fractions.y * (y.at2 - y.at1);
    if (c.directions == AxisDirections::AxisAligned)
        return PicturePoint{u, v};
    return PicturePoint{frame.origin.x + u * frame.alongX.x + v * frame.alongY.x,
                        frame.origin.y + u * frame.alongX.y + v * frame.alongY.y};
}

}  // namespace core::digitiser
