#pragma once

// The grid a calibration implies, for checking it by eye: lines at the axis values' round steps
// (1, 2 or 5 times a power of ten on a linear axis; every decade, with 2..9 between when the
// picture spans six decades or fewer, on a logarithmic one), with the intermediate correction
// applied, as straight segments in picture coordinates clipped to the picture (lines of equal X
// run parallel to the Y axis in either reading, so every line stays straight). A wrong reference
// point shows as a grid that does not sit on the graph's own grid lines.

#include "core/digitiser/picture_calibration.h"

#include <vector>

namespace core::digitiser {

struct GridLine
{
    Axis axis = Axis::X;  // X: a line of equal X value, running along the Y direction
    double value = 0.0;   // the axis value the line stands for
    bool major = true;    // a decade (log) or a multiple of the step's larger unit (linear)
    PicturePoint from;    // the line's ends where it leaves the picture
    PicturePoint to;
};

// The grid over a picture of `width` x `height` pixels; empty when the calibration has a
// problem. At most a few dozen lines per axis whatever the picture's size.
std::vector<GridLine> calibrationGrid(const PictureCalibration &calibration, int width, int height);

}  // namespace core::digitiser
