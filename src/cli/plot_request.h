#pragma once

#include "batch_options.h"

#include "core/state/app_state.h"

#include <string>
#include <vector>

namespace cli {

// The equations of the calculation that have a curve to draw, in the order of their slots.
std::vector<int> drawableEquations(const core::state::AppState &state);

// "1, 2, 3": the list a message names.
std::string equationList(const std::vector<int> &equations);

// Sets the state as the results window does when it opens the plot window on an equation: the
// X range of the data as the standard range, no extensions, the graph's texts and log choices
// from the options.
void openPlot(core::state::AppState &state, const BatchOptions &options);

}  // namespace cli
