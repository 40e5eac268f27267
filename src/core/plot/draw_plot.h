#pragma once

#include "core/state/app_state.h"

namespace core::plot {

class Surface;

// One complete graph of the chosen equation: settles the X range from the standard range and
// the extensions, reads the data table again, samples the curve (100 or 300 points), draws the
// axes, then the curve (with its 95 % confidence band when showConfidenceBand is set) and the
// observed points as plotStyle says. With drawToPrinter set the
// page is ended and the flag cleared.
void drawPlot(state::AppState &state, Surface &surface);

// Where a value lies in plot units on the axes last drawn: p along X, q up from the X axis.
float plotX(const state::AppState &state, float x);
float plotY(const state::AppState &state, float y);

}  // namespace core::plot
