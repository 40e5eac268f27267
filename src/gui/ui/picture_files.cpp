#include "gui/ui/picture_files.h"

#include "gui/ui/metafile_helper.h"
#include "gui/ui/metafiles.h"
#include "gui/ui/png_chunks.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace gui::ui {

namespace {

// Picture files are read whole; none of a sane picture comes near this.
constexpr qint64 kMaxFileBytes = 512LL * 1024 * 1024;

PictureResult failure(const QString &message)
{
    return {QImage(), message, {}};
}

QString tooLargeMessage(QSize size)
{
    return QStringLiteral("画像が大きすぎます（%1 × %2 ピクセル）。")
        .arg(size.width())
        .arg(size.height());
}

bool fitsInMemory(QSize size)
{
    return size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide &&
           qint64(size.width()) * size.height() <= kMaxPicturePixels;
}

// Transparent parts of a picture show the white of paper.
QImage onWhite(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

// A JPEG cut short still decodes, its missing part grey; it is whole only when its end marker
// follows its last scan. (Inside a scan a 0xFF byte is always followed by 0x00 or a restart
// marker, so the end marker cannot occur there by chance.)
bool jpegIsWhole(const QByteArray &data)
{
    const qsizetype end = data.lastIndexOf(QByteArrayView("\xFF\xD9", 2));
    const qsizetype scan = data.lastIndexOf(QByteArrayView("\xFF\xDA", 2));
    return end >= 0 && end > scan;
}

PictureResult readWithQt(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return failure(QStringLiteral("画像ファイルではありません。"));
    // Before the size is asked for: reading a PNG's header reads every chunk up to its pixels,
    // and libpng sizes its memory by a chunk's claimed length.
    if (reader.format() == "png" && !pngChunksFit(data))
        return failure(QStringLiteral("画像ファイルが壊れているため、読めません。"));
    const QSize size = reader.size();
    if (size.isValid() && !fitsInMemory(size))
        return failure(tooLargeMessage(size));
    QImage image;
    const bool whole = reader.format() != "jpeg" || jpegIsWhole(data);
    if (!whole || !reader.read(&image) || image.isNull())
        return failure(QStringLiteral("画像ファイルが壊れているため、読めません。"));
    if (!fitsInMemory(image.size()))
        return failure(tooLargeMessage(image.size()));
    return {onWhite(image), {}, {}};
}

// The drawing's geometry where the renderer puts it: the view box stretched over the picture,
// then moved by half a pixel, since a pixel's centre (not its corner) has whole coordinates.
core::digitiser::DrawingGeometry geometryOnPicture(core::digitiser::DrawingGeometry geometry,
                                                   const QRectF &viewBox, double width,
                                                   double height)
{
    if (viewBox.isEmpty())
        return {};
    const double scaleX = width / viewBox.width();
    const double scaleY = height / viewBox.height();
    const auto place = [&](core::digitiser::PicturePoint &p) {
        p = {(p.x - viewBox.x()) * scaleX - 0.5, (p.y - viewBox.y()) * scaleY - 0.5};
    };
    for (auto &polyline : geometry.polylines)
        std::for_each(polyline.begin(), polyline.end(), place);
    std::for_each(geometry.markers.begin(), geometry.markers.end(), place);
    return geometry;
}

// The header is checked here before any library sees the bytes; the conversion runs in the
// helper program, the drawing of its SVG here.
PictureResult drawMetafile(const QByteArray &data, MetafileKind kind)
{
    if (!metafileHeaderFits(data, kind))
        return failure(QStringLiteral("メタファイルとして読めません。"));
    const MetafileSvg converted = metafileToSvgInHelper(data);
    if (!converted.error.isEmpty())
        return failure(converted.error);
    const double width = std::round(converted.inches.width() * kMetafileDpi);
    const double height = std::round(converted.inches.height() * kMetafileDpi);
    if (!(width >= 1 && height >= 1))
        return failure(QStringLiteral("メタファイルとして読めません。"));
    if (width > kMaxPictureSide || height > kMaxPictureSide ||
        !fitsInMemory(QSize(int(width), int(height))))
        return failure(
            tooLargeMessage(QSize(int(std::min(width, 1e9)), int(std::min(height, 1e9)))));
    QSvgRenderer renderer(converted.svg);
    if (!renderer.isValid())
        return failure(QStringLiteral("メタファイルとして読めません。"));
    if (converted.page.isValid())
        renderer.setViewBox(converted.page);
    QImage image(int(width), int(height), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, width, height));
    return {image, {}, geometryOnPicture(converted.geometry, renderer.viewBoxF(), width, height)};
}

}  // namespace

PictureResult pictureFromData(const QByteArray &data)
{
    if (data.isEmpty())
        return failure(QStringLiteral("ファイルが空です。"));
    if (const MetafileKind kind = metafileKind(data); kind != MetafileKind::None)
        return drawMetafile(data, kind);
    return readWithQt(data);
}

PictureResult loadPicture(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return failure(QStringLiteral("ファイルが見つかりません。"));
    if (info.size() > kMaxFileBytes)
        return failure(QStringLiteral("ファイルが大きすぎます。"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(QStringLiteral("ファイルを開けません。"));
    return pictureFromData(file.readAll());
}

QImage clipboardPicture()
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    if (!mime)
        return {};
    if (mime->hasImage()) {
        const QImage image = qvariant_cast<QImage>(mime->imageData());
        if (!image.isNull() && fitsInMemory(image.size()))
            return onWhite(image);
    }
    // Other picture formats on offer (metafiles, SVG, anything Qt reads).
    for (const QString &format : mime->formats()) {
        if (!format.startsWith(QLatin1String("image/")))
            continue;
        const PictureResult result = pictureFromData(mime->data(format));
        if (result.ok())
            return result.image;
    }
    return {};
}

}  // namespace gui::ui
