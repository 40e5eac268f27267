#pragma once

// The digitiser's zoom steps: powers of √2 from the whole picture fitting the frame up to 16
// screen pixels per picture pixel, so that two steps double the view and 1:1, 2:1, 4:1, 8:1 and
// 16:1 are all reached from 1:1. A view made to fit the frame lies between steps; the next step
// from it is the nearest one in that direction.

#include <QSize>

namespace gui::digitiser {

inline constexpr double kLargestZoom = 16.0;

// The zoom that shows the whole picture in the viewport, never above 1:1 unless the picture is
// smaller than the viewport.
double fitZoom(QSize picture, QSize viewport);

// The smallest zoom offered: the whole picture, or 1:1 when the picture fits already.
double smallestZoom(QSize picture, QSize viewport);

// One step in (out) from `zoom`, kept within smallest..kLargestZoom.
double zoomIn(double zoom);
double zoomOut(double zoom, double smallest);

}  // namespace gui::digitiser
