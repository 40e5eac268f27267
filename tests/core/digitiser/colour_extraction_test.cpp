/*
 * Tests extractByColour, which reads data points from a raw pixel picture by matching one colour
 * and mapping pixel positions to axis values through two reference points per axis. A Canvas
 * paints a white picture in either pixel format with padded rows, and graph() maps it to 0..10 on
 * both axes. One test draws an anti-aliased line and square markers. It checks that curve mode
 * samples the line at each X step, that blobs mode finds the markers, and that marks outside the
 * axes are ignored. The other test checks each refusal reason and that a refusal gives no points.
 */
#include "core/digitiser/colour_extraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using core::digitiser::ExtractionMode;
using core::digitiser::ExtractionOptions;
using core::digitiser::ExtractionProblem;
using core::digitiser::PictureCalibration;
using core::digitiser::PixelFormat;
using core::digitiser::PixelPicture;
using core::digitiser::Rgb;

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{220, 30, 30};

// A small picture held in either pixel format, painted pixel by pixel.
class Canvas
{
public:
    // Each row is padded by 5 bytes, so the extractor must step by the stride rather than by width
    // times pixel size. At width 120 an Argb32 row is 485 bytes.
    Canvas(int width, int height, PixelFormat format)
        : m_width(width), m_height(height), m_format(format),
          m_stride((format == PixelFormat::Rgb24 ? 3 : 4) * width + 5),
          m_bytes(std::size_t(m_stride) * std::size_t(height), 0)
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                paint(x, y, kWhite);
    }
    void paint(int x, int y, Rgb colour)
    {
        std::uint8_t *at = m_bytes.data() + y * m_stride;
        if (m_format == PixelFormat::Rgb24) {
            at += 3 * x;
            at[0] = colour.red;
            at[1] = colour.green;
            at[2] = colour.blue;
        } else {
            // An Argb32 pixel is one 32-bit word with alpha FF in the top byte, then red, green
            // and blue. It is copied in native byte order, so the bytes in memory follow the
            // machine's endianness.
            const std::uint32_t word = 0xFF000000u | std::uint32_t(colour.red) << 16 |
                                       std::uint32_t(colour.green) << 8 | colour.blue;
            std::memcpy(at + 4 * x, &word, 4);
        }
    }
    // A square is 2 * half + 1 pixels on a side, 5 by 5 for half 2, and paint has no bounds check,
    // so the square must lie inside the canvas.
    void square(int cx, int cy, int half, Rgb colour)
    {
        for (int y = cy - half; y <= cy + half; ++y)
            for (int x = cx - half; x <= cx + half; ++x)
                paint(x, y, colour);
    }
    // The picture points into m_bytes, so it is only valid while this Canvas lives and its buffer
    // is not resized.
    PixelPicture picture() const { return {m_bytes.data(), m_width, m_height, m_stride, m_format}; }

private:
    int m_width, m_height;
    PixelFormat m_format;
    std::ptrdiff_t m_stride;
    std::vector<std::uint8_t> m_bytes;
};

// 120 x 100 pixels: X 0..10 over x 10..110, Y 0..10 over y 90..10.
PictureCalibration graph()
{
    // One X unit is 10 pixels and one Y unit is 8 pixels, and Y grows as the row number falls.
    PictureCalibration c;
    c.x1 = {{10, 90}, 0};
    c.x2 = {{110, 90}, 10};
    c.y1 = {{10, 90}, 0};
    c.y2 = {{10, 10}, 10};
    return c;
}

// A red line y = 50 - 0.3 (x - 10), three pixels thick with paler edges, two red markers inside
// the axes and a red "label" and marker outside them: only what lies inside is read, in both
// pixel formats alike.
TEST(ColourExtraction, ReadsTheCurveAndTheMarkersInsideTheAxesOnly)
{
    for (const PixelFormat format : {PixelFormat::Argb32, PixelFormat::Rgb24}) {
        Canvas canvas(120, 100, format);
        for (int x = 0; x < 120; ++x) {
            const double y = 50 - 0.3 * (x - 10);
            const int row = int(std::lround(y));
            canvas.paint(x, row, kRed);
            // Anti-aliased edges: the share of the line in the pixels above and below.
            const double below = y - row + 0.5;  // 0..1: how far the line reaches downward
            const auto pale = [](double share) {
                const auto mix = [&](int channel) {
                    // Blends from white at share 0 to red at share 1. Green 30 at share 0.5 gives
                    // 255 - 112.5 = 142.5, which lround makes 143.
                    return std::uint8_t(std::lround(255 + (channel - 255) * share));
                };
                return Rgb{mix(kRed.red), mix(kRed.green), mix(kRed.blue)};
            };
            canvas.paint(x, row + 1, pale(below));
            canvas.paint(x, row - 1, pale(1 - below));
        }
        // x 3 lies left of the Y axis at x 10, and y 96 lies below the X axis at y 90, so neither
        // may be read.
        canvas.square(3, 50, 2, kRed);   // left of the Y axis: a tick label
        canvas.square(60, 96, 2, kRed);  // below the X axis
        // The square centres map to (30 - 10) / 10 = 2 and (90 - 20) / 8 = 8.75, and to 8 and 2.5.
        // The line passes rows 44 and 26 there, away from both.
        canvas.square(30, 20, 2, kRed);  // markers inside
        canvas.square(90, 70, 2, kRed);

        ExtractionOptions options;
        options.colour = kRed;
        options.step = 1;
        // Step 1 over X 0..10 asks for one point per unit, 11 in all.
        const auto curve = core::digitiser::extractByColour(canvas.picture(), graph(), options);
        ASSERT_EQ(curve.problem, ExtractionProblem::None);
        // X 0..10 by 1; the markers sit on X = 2 and 8, away from the line.
        ASSERT_EQ(curve.points.size(), 11u);
        for (std::size_t k = 0; k < curve.points.size(); ++k) {
            const auto &p = curve.points[k];
            EXPECT_DOUBLE_EQ(p.values.x, double(k));
            // X = k lies at pixel x 10 + 10k, where the drawn line is at y 50 - 3k. Its Y value is
            // (90 - y) / 8, and the tolerance is half a pixel in Y.
            const double truth = (90 - (50 - 0.3 * 10 * double(k))) / 8.0;
            EXPECT_NEAR(p.values.y, truth, 0.5 / 8) << "X = " << k;
        }

        // Only the two squares inside the axes are expected, in ascending X, at their centres. The
        // line drawn in the same red is not counted as a blob.
        options.mode = ExtractionMode::Blobs;
        const auto markers = core::digitiser::extractByColour(canvas.picture(), graph(), options);
        ASSERT_EQ(markers.points.size(), 2u);
        EXPECT_DOUBLE_EQ(markers.points[0].values.x, 2);
        EXPECT_DOUBLE_EQ(markers.points[0].values.y, 8.75);
        EXPECT_DOUBLE_EQ(markers.points[1].values.x, 8);
        EXPECT_DOUBLE_EQ(markers.points[1].values.y, 2.5);
    }
}

TEST(ColourExtraction, RefusesWhatCannotBeRead)
{
    Canvas canvas(120, 100, PixelFormat::Argb32);
    struct Row
    {
        const char *name;
        PixelPicture picture;
        PictureCalibration calibration;
        ExtractionOptions options;
        ExtractionProblem problem;
    };
    ExtractionOptions good;
    good.colour = kRed;
    PixelPicture shortRows = canvas.picture();
    // 100 bytes is less than the 480 that 120 Argb32 pixels need.
    shortRows.stride = 100;
    PixelPicture noBits = canvas.picture();
    noBits.bits = nullptr;
    PictureCalibration together = graph();
    // Both X reference points at one pixel leave no span to scale X by.
    together.x2.at = together.x1.at;
    ExtractionOptions far = good;
    // 442 is past the largest distance two colours can have, sqrt(3) * 255 = 441.67, as the last
    // line checks.
    far.tolerance = 442;
    ExtractionOptions noStep = good;
    noStep.step = 0;
    ExtractionOptions tinyStep = good;
    // X 0..10 at a step of 1e-5 would be a million points.
    tinyStep.step = 1e-5;
    ExtractionOptions nanStep = good;
    nanStep.step = NAN;
    const Row rows[] = {
        {"rows shorter than the width", shortRows, graph(), good, ExtractionProblem::BadPicture},
        {"no pixels", noBits, graph(), good, ExtractionProblem::BadPicture},
        {"reference points together", canvas.picture(), together, good,
         ExtractionProblem::BadCalibration},
        {"tolerance past 441", canvas.picture(), graph(), far, ExtractionProblem::BadTolerance},
        {"step 0", canvas.picture(), graph(), noStep, ExtractionProblem::BadStep},
        {"step not a number", canvas.picture(), graph(), nanStep, ExtractionProblem::BadStep},
        {"a million steps", canvas.picture(), graph(), tinyStep, ExtractionProblem::TooManyPoints},
        {"nothing of the colour", canvas.picture(), graph(), good, ExtractionProblem::None},
    };
    for (const Row &row : rows) {
        const auto found =
            core::digitiser::extractByColour(row.picture, row.calibration, row.options);
        EXPECT_EQ(found.problem, row.problem) << row.name;
        EXPECT_TRUE(found.points.empty()) << row.name;
        // Each refusal reason must have a message to show.
        if (row.problem != ExtractionProblem::None) {
            EXPECT_FALSE(core::digitiser::extractionProblemText(row.problem).empty());
        }
    }
    EXPECT_NEAR(core::digitiser::colourDistance({0, 0, 0}, {255, 255, 255}), 441.67, 0.01);
}

}  // namespace
