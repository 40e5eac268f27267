#include "digitise/picture_pixels.h"

#include "gui/ui/metafiles.h"
#include "gui/ui/picture_files.h"

#include <QFile>

namespace digitise {

core::digitiser::PixelPicture LoadedPicture::pixels() const
{
    return {image.constBits(), image.width(), image.height(), image.bytesPerLine(),
            core::digitiser::PixelFormat::Argb32};
}

LoadedPicture loadPicture(const QString &path)
{
    gui::ui::PictureResult result = gui::ui::loadPicture(path);
    LoadedPicture picture;
    if (!result.ok()) {
        picture.error = result.error;
        return picture;
    }
    picture.image = result.image.convertToFormat(QImage::Format_RGB32);
    picture.geometry = std::move(result.geometry);
    // Whether it is a metafile, by its header as the loader tells (an EMF header is 88 bytes).
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        picture.metafile = gui::ui::metafileKind(file.read(4096)) != gui::ui::MetafileKind::None;
    return picture;
}

}  // namespace digitise
