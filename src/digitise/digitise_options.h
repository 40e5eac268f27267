/*
 * Declares the tool's options, the help text that describes them, and the two steps from command
 * line to calibration. parseDigitiseOptions fills a DigitiseOptions or names one fault. Only when
 * that fault text is empty should the options be used, for instance in calibrationOf.
 */
#pragma once

// The command line of zalen-digitise: the picture, its four reference points, the scales and
// what to read from it. Parsing says what is wrong in one line; the program prints it with a
// hint to --help and exits 2.

#include "core/digitiser/colour_extraction.h"
#include "core/digitiser/picture_calibration.h"

#include <optional>
#include <string>
#include <vector>

namespace digitise {

// Printed as-is for --help. Its grouping matches the parser's checks: --step and --blobs exclude
// each other, and --vertices excludes every colour option.
inline constexpr char kUsage[] =
    "Usage: zalen-digitise PICTURE --x1 PX,PY=VALUE --x2 PX,PY=VALUE --y1 PX,PY=VALUE\n"
    "                      --y2 PX,PY=VALUE [--log-x] [--log-y] [--decimal-places N]\n"
    "                      ( --colour '#RRGGBB' [--tolerance N] ( --step DX | --blobs )\n"
    "                        | --vertices )\n"
    "Reads the points of a graph's picture (BMP, JPEG, PNG, GIF, WMF or EMF) and writes them as\n"
    "X,Y rows on standard output, one point per line, ready for 'zalen-fit -'.\n"
    "\n"
    "  --x1, --x2 PX,PY=VALUE   two points on the X axis: position in the picture's pixels\n"
    "                           (x to the right, y downward, the first pixel's centre at 0,0;\n"
    "                           fractions allowed) and the axis value there\n"
    "  --y1, --y2 PX,PY=VALUE   two points on the Y axis, likewise; the axes' directions are\n"
    "                           taken from the points, so a turned scan reads right\n"
    "  --log-x, --log-y         the axis is logarithmic\n"
    "  --decimal-places N       write every value with N decimals (0 to 15); without it, six\n"
    "                           significant digits\n"
    "  --colour '#RRGGBB'       the curve's or the markers' colour\n"
    "  --tolerance N            the largest distance from that colour that still counts, as a\n"
    "                           Euclidean distance of 8-bit RGB values, 0 to 441 (default 60)\n"
    "  --step DX                one point per DX of X (axis units) along the curve, in\n"
    "                           ascending X\n"
    "  --blobs                  one point per marker of the colour\n"
    "  --vertices               (metafiles only) every vertex and marker centre of the drawing\n"
    "                           inside the axes' range\n"
    "  -h, --help               show this help and exit\n"
    "  --version                show the version and exit\n"
    "\n"
    "Only what lies between the reference points on both axes is read.\n"
    "Exit status: 0 points written, 1 the picture or the reference points refused (or nothing\n"
    "found), 2 a wrong command line.\n";

// How points are read: Step and Blobs both need --colour and map to the colour extraction's modes;
// Vertices reads the metafile drawing's own geometry.
enum class Reading
{
    Step,
    Blobs,
    Vertices,
};

// Fields keep their defaults when their option is absent. On each accepted command line other than
// --help or --version, reading is set by the parser.
struct DigitiseOptions
{
    std::string picture;
    core::digitiser::AxisReference x1, x2, y1, y2;
    bool logX = false;
    bool logY = false;
    // Empty means no --decimal-places was given; the help text promises six significant digits
    // then.
    std::optional<int> decimalPlaces;
    core::digitiser::Rgb colour;
    // Changed only by --tolerance, which is accepted from 0 up to kLargestColourDistance.
    double tolerance = core::digitiser::kDefaultColourTolerance;
    Reading reading = Reading::Step;
    // Stays 0.0 unless --step is given, and --step accepts only values above 0.
    double step = 0.0;
    bool help = false;
    bool version = false;
};

// On refusal, options still hold whatever was read before the fault.
struct ParsedDigitiseOptions
{
    DigitiseOptions options;
    std::string error;  // empty when the command line is good
};

// Takes the words after the program's name, as main passes argv + 1 onward.
ParsedDigitiseOptions parseDigitiseOptions(const std::vector<std::string> &arguments);

// The calibration the options describe, with the axis directions taken from the points.
core::digitiser::PictureCalibration calibrationOf(const DigitiseOptions &options);

}  // namespace digitise
