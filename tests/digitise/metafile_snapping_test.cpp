// A metafile carries its points as numbers: calibrated on its own axes and snapped to its
// markers, the four dots of the test drawing come back exactly, where a click on the nearest
// pixel is off by a fraction of a unit. The errors are printed for the record.

#include "digitise_pictures.h"

#include "core/digitiser/drawing_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace {

using core::digitiser::AxisValues;
using core::digitiser::PictureCalibration;
using core::digitiser::PicturePoint;
using digitise_test::load;
using digitise_test::Picture;

TEST(MetafileSnapping, TheFourDotsComeBackExactly)
{
    // In the drawing's own units (240 x 200): the axes from (40, 160), X to (220, 160) and Y to
    // (40, 20); one unit of the axes per unit of the drawing, Y upward.
    const AxisValues dots[] = {{20, 20}, {60, 70}, {90, 70}, {120, 120}};
    for (const char *name : {"graph.wmf", "graph.emf"}) {
        const Picture picture =
            load(QStringLiteral(ZALEN_TEST_DATA_DIR "/pictures/") + QString::fromLatin1(name));
        ASSERT_FALSE(picture.image.isNull()) << name;
        const auto &geometry = picture.geometry;
        ASSERT_EQ(geometry.markers.size(), 4u) << name;
        // The axes are the one polyline of three vertices: Y end, origin, X end.
        const auto axes = std::find_if(geometry.polylines.begin(), geometry.polylines.end(),
                                       [](const auto &line) { return line.size() == 3; });
        ASSERT_NE(axes, geometry.polylines.end()) << name;
        PictureCalibration c;
        c.x1 = {(*axes)[1], 0};
        c.x2 = {(*axes)[2], 180};
        c.y1 = {(*axes)[1], 0};
        c.y2 = {(*axes)[0], 140};
        c.directions = core::digitiser::AxisDirections::FromPoints;

        const double scale = picture.image.width() / 240.0;
        double snapped = 0, clicked = 0;
        for (const AxisValues &dot : dots) {
            // The user clicks the pixel nearest the dot's centre.
            const PicturePoint click{std::round((40 + dot.x) * scale - 0.5),
                                     std::round((160 - dot.y) * scale - 0.5)};
            const auto at = core::digitiser::snapToDrawing(geometry, click, 4);
            ASSERT_TRUE(at) << name;
            const auto values = core::digitiser::axisValuesAt(c, *at);
            snapped = std::max({snapped, std::abs(values->x - dot.x), std::abs(values->y - dot.y)});
            const auto unsnapped = core::digitiser::axisValuesAt(c, click);
            clicked =
                std::max({clicked, std::abs(unsnapped->x - dot.x), std::abs(unsnapped->y - dot.y)});
        }
        std::cout << name << ": snapped to the drawing, largest error " << snapped
                  << "; the nearest pixel, " << clicked << " (axis units)\n";
        // Six significant digits, as the list shows them, are exact; the WMF's coordinates
        // carry six decimals of the drawing's units, the EMF's whole units of 1/12.5.
        EXPECT_LT(snapped, 1e-4) << name;
        EXPECT_GT(clicked, 0.05) << name;
    }
}

}  // namespace
