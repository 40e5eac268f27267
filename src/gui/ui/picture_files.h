#pragma once

// Pictures for the digitiser: picture files (BMP, JPEG, PNG, GIF through Qt's image readers;
// Windows metafiles through libwmf, enhanced metafiles through libemf2svg, both drawn through
// SVG) and the clipboard's picture. Every failure comes back as a message for the user; nothing
// here throws or crashes on a broken file.
//
// Metafiles carry a physical size, not a pixel size: they are drawn at 96 pixels per inch, the
// screen's logical resolution (15 twips per pixel), on a white ground.

#include "core/digitiser/drawing_geometry.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace gui::ui {

// Largest picture accepted, in pixels (width × height): 50 million pixels, 200 MB at 32 bits.
// A bigger picture is refused before any pixel is allocated.
inline constexpr qint64 kMaxPicturePixels = 50'000'000;
// Largest side accepted, in pixels.
inline constexpr int kMaxPictureSide = 32'000;
// Metafiles are drawn at this many pixels per inch.
inline constexpr double kMetafileDpi = 96.0;

struct PictureResult
{
    QImage image;   // 32-bit RGB; null on failure
    QString error;  // empty on success
    // A metafile's polyline vertices and marker centres in the picture's coordinates (pixel
    // centres at whole numbers); empty for any other picture.
    core::digitiser::DrawingGeometry geometry;
    bool ok() const { return !image.isNull(); }
};

// Reads a picture file of any supported kind, told apart by its content, not its name.
PictureResult loadPicture(const QString &path);

// Reads a picture held in memory (a file's bytes or a clipboard format).
PictureResult pictureFromData(const QByteArray &data);

// The clipboard's picture, in whatever picture format it is offered; a null image when the
// clipboard holds none.
QImage clipboardPicture();

}  // namespace gui::ui
