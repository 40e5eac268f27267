// Curves and markers found by colour over arbitrary pixels and settings, as the windows and
// zalen-digitise hand them over: a small picture in either pixel format, reference points
// anywhere (turned, sheared, nearly parallel, off the picture), either scale, any tolerance and
// step. Whatever comes in, the extraction ends, keeps to its limits, and gives points in
// ascending X whose values are numbers.
//
// Layout: byte 0 format and modes, byte 1 width, byte 2 height, then 8 reference positions and
// 4 values (one byte each, scaled), the colour (3 bytes), tolerance, step; the pixels follow.

#include "core/digitiser/colour_extraction.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "colour_extraction: %s\n", what);
        std::abort();
    }
}

constexpr std::size_t kHeader = 3 + 8 + 4 + 3 + 2;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace core::digitiser;
    if (size < kHeader)
        return 0;
    const std::uint8_t flags = data[0];
    const int width = data[1] % 65;
    const int height = data[2] % 65;
    const PixelFormat format = (flags & 1) ? PixelFormat::Rgb24 : PixelFormat::Argb32;
    const int bytesPerPixel = format == PixelFormat::Rgb24 ? 3 : 4;
    // The pixels: what follows the header, repeated to fill the picture.
    const std::size_t pixelBytes = std::size_t(width) * std::size_t(height) * bytesPerPixel;
    std::vector<std::uint8_t> pixels(pixelBytes);
    const std::size_t tail = size - kHeader;
    for (std::size_t i = 0; i < pixelBytes; ++i)
        pixels[i] = tail ? data[kHeader + i % tail] : 0;

    // Positions from -16 to 80 in quarter pixels; values from -8 to 119.
    const auto position = [&](std::size_t i) { return (double(data[3 + i]) - 64.0) / 2.0; };
    const auto value = [&](std::size_t i) { return double(data[11 + i]) - 8.0; };
    PictureCalibration calibration;
    calibration.x1 = {{position(0), position(1)}, value(0)};
    calibration.x2 = {{position(2), position(3)}, value(1)};
    calibration.y1 = {{position(4), position(5)}, value(2)};
    calibration.y2 = {{position(6), position(7)}, value(3)};
    calibration.xScale = (flags & 2) ? Scale::Log : Scale::Linear;
    calibration.yScale = (flags & 4) ? Scale::Log : Scale::Linear;
    calibration.directions = (flags & 8) ? AxisDirections::FromPoints : AxisDirections::AxisAligned;

    ExtractionOptions options;
    options.colour = {data[15], data[16], data[17]};
    options.tolerance = double(data[18]) * 2.0 - 20.0;  // also below 0 and past 441
    options.step = double(data[19]) / 16.0 - 1.0;       // also 0 and below
    options.mode = (flags & 16) ? ExtractionMode::Blobs : ExtractionMode::AlongX;

    const PixelPicture picture{pixels.empty() ? nullptr : pixels.data(), width, height,
                               std::ptrdiff_t(width) * bytesPerPixel, format};
    const Extraction found = extractByColour(picture, calibration, options);
    require(found.points.size() <= kMaxExtractedPoints, "more points than the limit");
    if (found.problem != ExtractionProblem::None)
        require(found.points.empty(), "points beside a problem");
    for (std::size_t i = 0; i < found.points.size(); ++i) {
        const ExtractedPoint &p = found.points[i];
        require(std::isfinite(p.values.x) && std::isfinite(p.values.y), "a value not a number");
        require(std::isfinite(p.at.x) && std::isfinite(p.at.y), "a position not a number");
        if (i > 0)
            require(found.points[i - 1].values.x <= p.values.x, "points out of X order");
    }
    return 0;
}
