#pragma once

// The geometry of the SVG that a metafile was turned into: every polyline's vertices and every
// marker's centre, in the SVG's own user units (after the elements' transforms, before the
// viewBox is fitted to the picture). A marker is a closed shape small against the drawing and
// about as wide as high (a dot, a square, a circle); its centre is read from its outermost
// points (the x of its top and bottom, the y of its left and right), which lie on the axes of
// symmetry even when a converter flattened the circle a little unevenly.

#include "core/digitiser/drawing_geometry.h"

#include <QByteArray>

namespace picture_helper {

// Elements past this many vertices are not read: geometry is a help, not the picture.
inline constexpr qsizetype kMostVertices = 2'000'000;

core::digitiser::DrawingGeometry svgGeometry(const QByteArray &svg);

}  // namespace picture_helper
