// Curves and markers found by colour on pictures drawn from known functions: every point lies
// within half a pixel of the truth, and none is taken from the other curve. The largest errors
// are printed, in axis units and in pixels, for the record.

#include "digitise_pictures.h"

#include "core/digitiser/colour_extraction.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

namespace {

using core::digitiser::AxisDirections;
using core::digitiser::ExtractionMode;
using core::digitiser::PictureCalibration;
using core::digitiser::PicturePoint;
using core::digitiser::Rgb;
using core::digitiser::Scale;
using namespace digitise_test;

constexpr Rgb kBlue{0x1E, 0x5A, 0xC8};
constexpr Rgb kRed{0xDC, 0x1E, 0x1E};
constexpr Rgb kGreen{0x00, 0x96, 0x00};
constexpr Rgb kBlueInJpeg{60, 75, 145};

using Place = std::function<PicturePoint(double, double)>;

PictureCalibration calibrationBy(const Place &place, double x1, double x2, double y1, double y2,
                                 AxisDirections directions)
{
    PictureCalibration c;
    c.x1 = {place(x1, y1), x1};
    c.x2 = {place(x2, y1), x2};
    c.y1 = {place(x1, y1), y1};
    c.y2 = {place(x1, y2), y2};
    c.directions = directions;
    return c;
}

const Place kLinear = [](double x, double y) { return linearAt(x, y); };
const Place kTurned = [](double x, double y) { return rotated(linearAt(x, y)); };
const Place kLog = [](double x, double y) { return logAt(x, y); };

struct Case
{
    const char *picture;
    const char *what;
    Rgb colour;
    ExtractionMode mode;
    double step;
    std::function<double(double)> truth;
    Place place;
    bool log;
    AxisDirections directions;
    std::size_t fewestPoints;
    double tolerance = core::digitiser::kDefaultColourTolerance;
};

double pixelsBetween(PicturePoint a, PicturePoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct Errors
{
    std::size_t points = 0;
    double axisX = 0, axisY = 0, pixels = 0;
};

Errors measure(const Case &c)
{
    const Picture picture = testPicture(c.picture);
    EXPECT_FALSE(picture.image.isNull()) << c.picture;
    PictureCalibration calibration = c.log ? calibrationBy(c.place, 1, 1000, 1, 100, c.directions)
                                           : calibrationBy(c.place, 0, 10, 0, 20, c.directions);
    if (c.log)
        calibration.xScale = calibration.yScale = Scale::Log;
    core::digitiser::ExtractionOptions options;
    options.colour = c.colour;
    options.mode = c.mode;
    options.step = c.step;
    options.tolerance = c.tolerance;
    const auto found = core::digitiser::extractByColour(picture.pixels(), calibration, options);
    Errors errors;
    errors.points = found.points.size();
    for (const auto &point : found.points) {
        const double x = point.values.x;
        const double y = point.values.y;
        double trueX = x;
        if (c.mode == ExtractionMode::Blobs)
            trueX = std::round(x - 0.5) + 0.5;  // the markers stand at X = 0.5, 1.5, ...
        const double trueY = c.truth(trueX);
        errors.axisX = std::max(errors.axisX, std::abs(x - trueX));
        errors.axisY = std::max(errors.axisY, std::abs(y - trueY));
        errors.pixels =
            std::max(errors.pixels, pixelsBetween(c.place(x, y), c.place(trueX, trueY)));
    }
    return errors;
}

TEST(ExtractionAccuracy, PointsLieWithinHalfAPixelOfTheTruth)
{
    const auto aligned = AxisDirections::AxisAligned;
    const auto fromPoints = AxisDirections::FromPoints;
    const Case cases[] = {
        {"line_markers.png", "curve", kBlue, ExtractionMode::AlongX, 0.1, lineMarkersCurve, kLinear,
         false, aligned, 85},
        {"line_markers.png", "markers", kRed, ExtractionMode::Blobs, 0, lineMarkersCurve, kLinear,
         false, aligned, 10},
        // JPEG darkens a thin line: the colour as picked from the picture itself, and a wider
        // tolerance for its noise.
        {"line_markers.jpg", "curve", kBlueInJpeg, ExtractionMode::AlongX, 0.1, lineMarkersCurve,
         kLinear, false, aligned, 85, 80},
        {"line_markers.jpg", "markers", kRed, ExtractionMode::Blobs, 0, lineMarkersCurve, kLinear,
         false, aligned, 10},
        // The blue curve is crossed by the red line drawn over it, and the other way round.
        {"crossing.png", "blue curve", kBlue, ExtractionMode::AlongX, 0.1, crossingCurve, kLinear,
         false, aligned, 95},
        {"crossing.png", "red line", kRed, ExtractionMode::AlongX, 0.1, crossingLine, kLinear,
         false, aligned, 99},
        {"log_axes.png", "curve", kGreen, ExtractionMode::AlongX, 10, logCurve, kLog, true, aligned,
         99},
        {"rotated.png", "curve", kBlue, ExtractionMode::AlongX, 0.1, lineMarkersCurve, kTurned,
         false, fromPoints, 85},
        {"rotated.png", "markers", kRed, ExtractionMode::Blobs, 0, lineMarkersCurve, kTurned, false,
         fromPoints, 10},
    };
    for (const Case &c : cases) {
        const Errors errors = measure(c);
        std::cout << c.picture << ", " << c.what << ": " << errors.points
                  << " points, largest error X " << errors.axisX << ", Y " << errors.axisY
                  << " (axis units), " << errors.pixels << " pixels\n";
        EXPECT_GE(errors.points, c.fewestPoints) << c.picture << " " << c.what;
        if (c.mode == ExtractionMode::Blobs) {
            EXPECT_EQ(errors.points, 10u) << c.picture << " " << c.what;
        }
        EXPECT_LE(errors.pixels, 0.5) << c.picture << " " << c.what;
    }
}

// The turned picture read as if its axes were straight is off by pixels: the correction is what
// brings it within half a pixel above.
TEST(ExtractionAccuracy, TheTurnedPictureNeedsTheAxisDirectionsFromThePoints)
{
    const Errors errors =
        measure({"rotated.png", "curve", kBlue, ExtractionMode::AlongX, 0.1, lineMarkersCurve,
                 kTurned, false, AxisDirections::AxisAligned, 0});
    EXPECT_GT(errors.pixels, 3.0);
}

}  // namespace
