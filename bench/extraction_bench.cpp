// Curves found by colour on a large scan: 2000 x 1500 pixels, an anti-aliased curve with grid
// lines, a second curve and markers, read along X one pixel's worth of X at a time (the most
// work a step can ask) and as markers. The window shows the proposed points at once, so this
// stays under a tenth of a second.
#include "core/digitiser/colour_extraction.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using core::digitiser::ExtractionMode;
using core::digitiser::PixelFormat;
using core::digitiser::Rgb;

constexpr int kWidth = 2000;
constexpr int kHeight = 1500;
constexpr Rgb kBlue{30, 90, 200};
constexpr Rgb kRed{220, 30, 30};

struct Scan
{
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kWidth * kHeight, 0xFFFFFFFFu);

    void blend(int x, int y, Rgb colour, double share)
    {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight || share <= 0)
            return;
        std::uint32_t &p = pixels[std::size_t(y) * kWidth + std::size_t(x)];
        const auto mix = [&](int shift, int channel) {
            const int old = int(p >> shift & 0xFF);
            return std::uint32_t(std::lround(old + (channel - old) * std::min(1.0, share)))
                   << shift;
        };
        p = 0xFF000000u | mix(16, colour.red) | mix(8, colour.green) | mix(0, colour.blue);
    }
    // A curve two pixels wide through y(x), soft at its edges.
    template <typename F> void curve(F y, Rgb colour)
    {
        for (int x = 100; x <= 1900; ++x) {
            const double centre = y(x);
            for (int row = int(centre) - 3; row <= int(centre) + 3; ++row)
                blend(x, row, colour, 1.5 - std::abs(row - centre));
        }
    }
};

const Scan &scan()
{
    static const Scan drawn = [] {
        Scan s;
        const Rgb grey{200, 200, 200};
        for (int k = 0; k <= 10; ++k) {
            for (int y = 100; y <= 1400; ++y)
                s.blend(100 + 180 * k, y, grey, 1);
            for (int x = 100; x <= 1900; ++x)
                s.blend(x, 100 + 130 * k, grey, 1);
        }
        s.curve([](double x) { return 1300 - 1100 * std::sin((x - 100) / 1800 * 2.5); }, kBlue);
        s.curve([](double x) { return 1300 - 0.6 * (x - 100); }, kRed);
        for (int k = 0; k < 40; ++k) {
            const int cx = 130 + 45 * k, cy = 300 + (k * 97) % 900;
            for (int y = cy - 5; y <= cy + 5; ++y)
                for (int x = cx - 5; x <= cx + 5; ++x)
                    s.blend(x, y, kRed, 5.5 - std::hypot(x - cx, y - cy));
        }
        return s;
    }();
    return drawn;
}

core::digitiser::PictureCalibration axes()
{
    core::digitiser::PictureCalibration c;
    c.x1 = {{100, 1400}, 0};
    c.x2 = {{1900, 1400}, 1800};
    c.y1 = {{100, 1400}, 0};
    c.y2 = {{100, 100}, 1300};
    c.directions = core::digitiser::AxisDirections::FromPoints;
    return c;
}

void extraction(benchmark::State &run, ExtractionMode mode)
{
    const core::digitiser::PixelPicture picture{
        reinterpret_cast<const std::uint8_t *>(scan().pixels.data()), kWidth, kHeight, kWidth * 4,
        PixelFormat::Argb32};
    core::digitiser::ExtractionOptions options;
    options.colour = mode == ExtractionMode::AlongX ? kBlue : kRed;
    options.mode = mode;
    options.step = 1;  // one pixel of X per point: 1801 points
    std::size_t points = 0;
    for (auto _ : run) {
        const auto found = core::digitiser::extractByColour(picture, axes(), options);
        points = found.points.size();
        benchmark::DoNotOptimize(found.points.data());
    }
    run.counters["points"] = double(points);
}

void BM_ExtractCurveAlongX(benchmark::State &run)
{
    extraction(run, ExtractionMode::AlongX);
}
BENCHMARK(BM_ExtractCurveAlongX)->Unit(benchmark::kMillisecond);

void BM_ExtractMarkers(benchmark::State &run)
{
    extraction(run, ExtractionMode::Blobs);
}
BENCHMARK(BM_ExtractMarkers)->Unit(benchmark::kMillisecond);

}  // namespace
