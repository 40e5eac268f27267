#pragma once

// Curves found by their colour. A pixel belongs to the curve when its colour lies within the
// tolerance of the chosen colour, as a Euclidean distance of 8-bit RGB values (0 to 441). Only
// pixels inside the calibrated area count (between the reference points on both axes, in the
// calibration's own directions), so axis text, tick labels and a legend outside it are never
// taken. Two ways:
// - AlongX: one point per step of X (in axis units) from the first reference to the second. The
//   curve's pixels along each picture column of equal X near the step are averaged into one
//   position per column, and a straight line through those positions is read at exactly the
//   step's X. Where the colour is met in separate places in a column (a second curve of a near
//   colour, a grid line of the same colour), the place nearest the curve's course so far is
//   taken. A place where the curve's run ends on another colour (a curve or a marker drawn over
//   it) is left out, and a step whose curve is hidden altogether gives no point.
// - Blobs: one point per connected patch of the colour (markers), at its centre; patches too
//   small to be a marker (specks of JPEG noise) or too large (a line, a filled area) are left.

#include "core/digitiser/picture_calibration.h"
#include "core/digitiser/pixel_picture.h"

#include <string>
#include <vector>

namespace core::digitiser {

inline constexpr double kDefaultColourTolerance = 60.0;
inline constexpr double kLargestColourDistance = 441.7;  // sqrt(3) * 255

// Euclidean distance of two colours' 8-bit RGB values.
double colourDistance(Rgb a, Rgb b);

enum class ExtractionMode
{
    AlongX,
    Blobs,
};

struct ExtractionOptions
{
    Rgb colour;
    double tolerance = kDefaultColourTolerance;  // 0..441: largest distance that counts
    ExtractionMode mode = ExtractionMode::AlongX;
    // AlongX: the X step in axis units, > 0: points at X1, X1 + step, X1 + 2 step, ... up to X2
    // (the reference values; on a logarithmic axis too). Each point averages the curve over the
    // columns within half a step either side, at most two pixels either side, so that a
    // bending curve is not flattened.
    double step = 1.0;
};

enum class ExtractionProblem
{
    None,
    BadPicture,      // the buffer does not describe itself
    BadCalibration,  // calibrationProblem() is not None
    BadTolerance,    // not within 0..441
    BadStep,         // not > 0, or so small that the range would give millions of points
    TooManyPoints,   // the step asks for more points than kMaxExtractedPoints
};

inline constexpr std::size_t kMaxExtractedPoints = 100'000;

struct ExtractedPoint
{
    PicturePoint at;    // on the picture
    AxisValues values;  // at the calibration
};

struct Extraction
{
    ExtractionProblem problem = ExtractionProblem::None;
    // AlongX: in ascending X; Blobs: in ascending X, then Y. Steps where the curve is not found
    // give no point.
    std::vector<ExtractedPoint> points;
};

Extraction extractByColour(const PixelPicture &picture, const PictureCalibration &calibration,
                           const ExtractionOptions &options);

std::string extractionProblemText(ExtractionProblem problem);

}  // namespace core::digitiser
