#pragma once

// The geometry of a drawing that carries its points as numbers (a Windows or enhanced
// metafile): its polylines' vertices and its markers' centres, in picture coordinates (the
// coordinates of the rendered picture's pixels, as pixel_picture.h). A click or an extraction
// snaps to them, so a point of such a picture comes back exactly, not to the nearest pixel.

#include "core/digitiser/picture_calibration.h"

#include <optional>
#include <vector>

namespace core::digitiser {

struct DrawingGeometry
{
    std::vector<std::vector<PicturePoint>> polylines;  // each with two vertices or more
    std::vector<PicturePoint> markers;                 // centres of circles and ellipses

    bool empty() const { return polylines.empty() && markers.empty(); }
};

// The vertex or marker centre nearest `at`, when one lies within `reach` (picture pixels);
// markers win a tie.
std::optional<PicturePoint> snapToDrawing(const DrawingGeometry &geometry, PicturePoint at,
                                          double reach);

// Every vertex of the polyline under `at`: the polyline whose nearest segment passes within
// `reach` of it (the nearest such). Empty when none does.
std::vector<PicturePoint> polylineVerticesUnder(const DrawingGeometry &geometry, PicturePoint at,
                                                double reach);

// Every vertex and marker centre whose axis values lie within the reference values' range on
// both axes (a hair of rounding allowed), in ascending X then Y, each place once.
std::vector<PicturePoint> pointsWithinAxes(const DrawingGeometry &geometry,
                                           const PictureCalibration &calibration);

}  // namespace core::digitiser
