#pragma once

// A picture file as the digitiser's engine reads it: loaded by the windows' picture loader (so
// a metafile comes through the picture helper, with its geometry), its pixels handed to core as
// a plain buffer.

#include "core/digitiser/drawing_geometry.h"
#include "core/digitiser/pixel_picture.h"

#include <QImage>
#include <QString>

namespace digitise {

struct LoadedPicture
{
    QImage image;  // 32-bit RGB; null when the picture could not be read
    QString error;
    bool metafile = false;
    core::digitiser::DrawingGeometry geometry;

    // A view of `image`'s pixels, valid while the picture lives.
    core::digitiser::PixelPicture pixels() const;
};

LoadedPicture loadPicture(const QString &path);

}  // namespace digitise
