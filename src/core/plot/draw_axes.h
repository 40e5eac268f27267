#pragma once

#include "core/state/app_state.h"

namespace core::plot {

class Surface;

// Plot units: the plot area is 600 × 600, x from 0 at the Y axis to 600 at the right side, y
// from 0 at the X axis up to -600 (the surface's y grows downward).
inline constexpr float kPlotSize = 600.0f;

// Everything of a graph but the curve and the points: chooses the Y range, rounds both ranges
// outward to their tick steps (or leading digits on a log axis), sets the surface's scale, and
// draws frame, ticks, grid, labels, captions, the formula line and the title. Publishes the axis
// ends, steps and scales in the state for placing the curve and the points. With drawToPrinter
// set (and a printer surface) it uses the printer's margins, tick lengths, widths and fonts.
void drawAxes(state::AppState &state, Surface &surface);

}  // namespace core::plot
