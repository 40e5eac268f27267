#pragma once

// The test pictures as the digitiser's engine sees them, and the truth they were drawn from
// (pictures/make_digitiser_pictures.py says the same in its own words).

#include "core/digitiser/picture_calibration.h"
#include "core/digitiser/pixel_picture.h"
#include "gui/ui/picture_files.h"

#include <QImage>
#include <QString>

#include <cmath>

namespace digitise_test {

struct Picture
{
    QImage image;
    core::digitiser::DrawingGeometry geometry;
    core::digitiser::PixelPicture pixels() const
    {
        return {image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                core::digitiser::PixelFormat::Argb32};
    }
};

inline Picture load(const QString &path)
{
    gui::ui::PictureResult result = gui::ui::loadPicture(path);
    return {result.image.convertToFormat(QImage::Format_RGB32), std::move(result.geometry)};
}

inline Picture testPicture(const char *name)
{
    return load(QStringLiteral(ZALEN_DIGITISE_PICTURES "/") + QString::fromLatin1(name));
}

// The linear graphs: X = 0 at x 80, 10 at x 600; Y = 0 at y 420, 20 at y 40.
constexpr double kPixelsPerX = 52.0;
constexpr double kPixelsPerY = 19.0;
inline core::digitiser::PicturePoint linearAt(double x, double y)
{
    return {80 + kPixelsPerX * x, 420 - kPixelsPerY * y};
}

// The log graph: X = 1 at x 80, 1000 at x 599; Y = 1 at y 420, 100 at y 40.
inline core::digitiser::PicturePoint logAt(double x, double y)
{
    return {80 + 173 * std::log10(x), 420 - 190 * std::log10(y)};
}

// rotated.png: turned by 2 degrees counter-clockwise as seen, about the picture's centre.
inline core::digitiser::PicturePoint rotated(core::digitiser::PicturePoint p)
{
    const double angle = -2.0 * M_PI / 180.0;
    const double cx = 319.5, cy = 239.5;
    const double dx = p.x - cx, dy = p.y - cy;
    return {cx + dx * std::cos(angle) - dy * std::sin(angle),
            cy + dx * std::sin(angle) + dy * std::cos(angle)};
}

inline double lineMarkersCurve(double x)
{
    return 2 + 3 * x - 0.15 * x * x;
}
inline double crossingCurve(double x)
{
    return 10 + 8 * std::sin(0.6 * x);
}
inline double crossingLine(double x)
{
    return 2 + 1.6 * x;
}
inline double logCurve(double x)
{
    return 1 + 0.3 * std::pow(x, 0.8);
}

}  // namespace digitise_test
