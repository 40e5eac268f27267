#pragma once

// The calibration in the picture's own coordinates: four reference points on the axes with their
// values, a linear or logarithmic scale per axis and an optional intermediate point per axis,
// turning any position on the picture into axis values and back.
//
// Picture coordinates are real numbers in pixels of the picture as loaded: x to the right,
// y downward, the centre of the top left pixel at (0, 0). Zoom and scrolling never change them.
//
// Two readings:
// - AxisAligned, the control window's reading: X comes from the position's x alone, Y from its
//   y alone (the X axis is taken as horizontal, the Y axis as vertical), with the formulas and
//   the intermediate correction of conversion.h, worked out in double.
// - FromPoints: the axis directions come from the points themselves, the X axis through X1-X2
//   and the Y axis through Y1-Y2, so a scan turned or sheared a little still reads true. Lines of
//   equal X run parallel to the Y axis, lines of equal Y parallel to the X axis (an affine
//   frame). When the points are aligned both readings agree.

#include "core/digitiser/conversion.h"

#include <optional>
#include <string>

namespace core::digitiser {

struct PicturePoint
{
    double x = 0.0;
    double y = 0.0;
};

// A reference point: where it is on the picture and the axis value typed for it.
struct AxisReference
{
    PicturePoint at;
    double value = 0.0;
};

enum class AxisDirections
{
    AxisAligned,
    FromPoints,
};

struct PictureCalibration
{
    AxisReference x1;  // on the X axis, the smaller value (Xmin)
    AxisReference x2;  // on the X axis (Xmax)
    AxisReference y1;  // on the Y axis, the smaller value (Ymin)
    AxisReference y2;  // on the Y axis (Ymax)
    Scale xScale = Scale::Linear;
    Scale yScale = Scale::Linear;
    // The intermediate correction per axis: a point on the axis between the two references and
    // its value; the axis is read in two pieces either side of it.
    std::optional<AxisReference> xMid;
    std::optional<AxisReference> yMid;
    AxisDirections directions = AxisDirections::AxisAligned;
};

enum class CalibrationProblem
{
    None,
    CoincidingXPoints,     // X1 and X2 at one place (or, aligned, at one x)
    CoincidingYPoints,     // Y1 and Y2 at one place (or, aligned, at one y)
    ParallelAxes,          // FromPoints: the X and Y axes run in one direction
    LogOfNonPositiveX,     // a logarithmic X axis with a reference value <= 0
    LogOfNonPositiveY,     // a logarithmic Y axis with a reference value <= 0
    IntermediateOutsideX,  // the X intermediate point does not lie between X1 and X2
    IntermediateOutsideY,
    NotANumber,  // a position or value that is not a finite number
};

// Whether the calibration can convert at all; None when it can. Every conversion below fails
// (gives nothing) on a calibration with a problem.
CalibrationProblem calibrationProblem(const PictureCalibration &calibration);

// An English sentence for the problem, for the command-line tool's messages.
std::string calibrationProblemText(CalibrationProblem problem);

struct AxisValues
{
    double x = 0.0;
    double y = 0.0;
};

// The axis values at a picture position; nothing when the calibration has a problem or a value
// is not a finite number. Extrapolation beyond the reference points is allowed.
std::optional<AxisValues> axisValuesAt(const PictureCalibration &calibration, PicturePoint at);

// The picture position of axis values, the inverse of axisValuesAt; nothing when the calibration
// has a problem or a value cannot lie on its axis (<= 0 on a logarithmic one).
std::optional<PicturePoint> pictureAt(const PictureCalibration &calibration, AxisValues values);

// Where a position lies along each axis, as fractions: 0 at the first reference point of the
// axis, 1 at the second (before the intermediate correction and the scale). Extraction walks
// the picture in these.
struct AxisFractions
{
    double x = 0.0;
    double y = 0.0;
};
std::optional<AxisFractions> axisFractionsAt(const PictureCalibration &calibration,
                                             PicturePoint at);
std::optional<PicturePoint> pictureAtFractions(const PictureCalibration &calibration,
                                               AxisFractions fractions);

}  // namespace core::digitiser
