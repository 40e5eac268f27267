/*
 * Checks that a PNG file's chunks fit inside the file by walking each chunk header after the
 * 8-byte signature. It stops at IEND or at the file's end, and fails when a header is cut short or
 * when a stated data length runs past the bytes that remain.
 */
#include "gui/ui/png_chunks.h"

#include <cstdint>

namespace gui::ui {

namespace {

constexpr qsizetype kSignatureBytes = 8;
// Length, type and CRC around a chunk's data.
constexpr qsizetype kChunkFrameBytes = 12;

std::uint32_t readBigEndian32(const QByteArray &data, qsizetype at)
{
    std::uint32_t value = 0;
    // Reads four bytes, most significant first; the caller has already checked that the bytes lie
    // inside the data.
    for (qsizetype i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(data[at + i]);
    return value;
}

}  // namespace

bool pngChunksFit(const QByteArray &data)
{
    qsizetype at = kSignatureBytes;
    while (at < data.size()) {
        // Fewer than 12 bytes left cannot hold even an empty chunk's length, type and CRC.
        if (data.size() - at < kChunkFrameBytes)
            return false;
        const std::uint32_t length = readBigEndian32(data, at);
        // The subtraction cannot go negative after the check above, and widening avoids overflow.
        // For example, 25 bytes left and a length of 13 leaves exactly 13 for the data, which
        // passes.
        if (length > static_cast<std::uint64_t>(data.size() - at - kChunkFrameBytes))
            return false;
        if (data.mid(at + 4, 4) == "IEND")
            return true;
        at += kChunkFrameBytes + static_cast<qsizetype>(length);
    }
    return true;
}

}  // namespace gui::ui
