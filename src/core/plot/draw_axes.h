#pragma once

#include "core/state/app_state.h"

namespace core::plot {

class Surface;

// Plot units: the plot area is 600 × 600, x from 0 at the Y axis to 600 at the right side, y
// from 0 at the X axis up to -600 (the surface's y grows downward).
inline constexpr float kPlotSize = 600.0f;

// The distance between the major ticks of each axis as drawn (a tenth of it between the minor
// ticks). A log axis ticks at its leading digits instead.
struct AxisSteps
{
    float x = 0.0f;
    float y = 0.0f;
};

// Everything of a graph but the curve and the points: chooses the Y range, rounds both ranges
// outward to their tick steps (or leading digits on a log axis), sets the surface's scale, and
// draws frame, ticks, grid, labels, captions, the formula line and the title. Publishes the axis
// ends and scales in the state, where the curve, the points and the plot window's read-out find
// them, and returns the tick steps it chose. With drawToPrinter set (and a printer surface) it
// uses the printer's margins, tick lengths, widths and fonts.
AxisSteps drawAxes(state::AppState &state, Surface &surface);

}  // namespace core::plot
