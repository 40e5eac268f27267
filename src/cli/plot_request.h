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

// Why equation `wanted` cannot be drawn, as the one line of the refusal (without the program's
// name): the reason an equation of the catalogue was left out, and the equations that can be.
std::string cannotDrawMessage(const core::state::AppState &state, int wanted);

// Why the equation that openPlot chose gets no confidence band, as the one line of the note
// (without the program's name); empty when it gets one.
std::string noBandMessage(const core::state::AppState &state);

// Sets the state as the results window does when it opens the plot window on an equation: the
// X range of the data as the standard range, no extensions, the graph's texts, log choices and
// band from the options.
void openPlot(core::state::AppState &state, const BatchOptions &options);

}  // namespace cli
