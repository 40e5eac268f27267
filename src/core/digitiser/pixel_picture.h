#pragma once

// A picture as core sees it: a plain buffer of pixels that the windows or the command-line tool
// fill from their image (core knows no image class). Rows run top to bottom, pixels left to
// right; the pixel in column i, row j has its centre at picture coordinates (i, j).

#include <cstddef>
#include <cstdint>

namespace core::digitiser {

enum class PixelFormat
{
    Rgb24,   // three bytes per pixel: red, green, blue
    Argb32,  // one 32-bit word per pixel, 0xAARRGGBB in the machine's byte order (alpha ignored)
};

struct PixelPicture
{
    const std::uint8_t *bits = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;  // bytes from one row's start to the next
    PixelFormat format = PixelFormat::Argb32;
};

struct Rgb
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// Whether the buffer describes itself: sizes >= 0, a stride at least one row's bytes, bits
// present when there are pixels.
bool isWellFormed(const PixelPicture &picture);

// The pixel in column `column`, row `row`; both inside the picture.
Rgb pixelAt(const PixelPicture &picture, int column, int row);

}  // namespace core::digitiser
