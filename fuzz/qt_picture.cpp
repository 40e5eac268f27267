// A picture file or a clipboard picture read through Qt's image readers (BMP, JPEG, PNG, GIF,
// SVG and the rest Qt offers), with the loader's limits on size. Metafiles are left to the
// metafile target.

#include "gui/ui/metafiles.h"
#include "gui/ui/picture_files.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "qt_picture: %s\n", what);
        std::abort();
    }
}

}  // namespace

// SVG pictures are drawn with a painter, which wants an application; no window is shown.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (gui::ui::metafileKind(bytes) != gui::ui::MetafileKind::None)
        return 0;
    const gui::ui::PictureResult result = gui::ui::pictureFromData(bytes);
    require(result.ok() == result.error.isEmpty(), "a picture and a message at once");
    if (result.ok()) {
        require(result.image.width() <= gui::ui::kMaxPictureSide &&
                    result.image.height() <= gui::ui::kMaxPictureSide,
                "a picture past the largest side");
        require(result.image.format() == QImage::Format_RGB32, "a picture not in 32-bit RGB");
    }
    return 0;
}
