/*
 * Checks a caller-filled pixel buffer and reads one pixel's colour in either the three-byte or the
 * 32-bit layout.
 */
#include "core/digitiser/pixel_picture.h"

#include <cstring>

namespace core::digitiser {

bool isWellFormed(const PixelPicture &picture)
{
    if (picture.width < 0 || picture.height < 0)
        return false;
    // A picture with no pixels counts as well formed even with null bits.
    if (picture.width == 0 || picture.height == 0)
        return true;
    const std::ptrdiff_t bytesPerPixel = picture.format == PixelFormat::Rgb24 ? 3 : 4;
    // The stride may exceed a row's bytes, allowing padding.
    return picture.bits != nullptr && picture.stride >= bytesPerPixel * picture.width;
}

Rgb pixelAt(const PixelPicture &picture, int column, int row)
{
    const std::uint8_t *line = picture.bits + row * picture.stride;
    if (picture.format == PixelFormat::Rgb24) {
        const std::uint8_t *pixel = line + 3 * column;
        return {pixel[0], pixel[1], pixel[2]};
    }
    std::uint32_t word;
    // memcpy reads the word without an alignment assumption. The shifts then take red, green and
    // blue from 0xAARRGGBB whatever the byte order.
    std::memcpy(&word, line + 4 * column, sizeof word);
    return {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
            static_cast<std::uint8_t>(word)};
}

}  // namespace core::digitiser
