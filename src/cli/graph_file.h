#pragma once

#include "batch_options.h"

#include "core/state/app_state.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

// Draws the graph as the plot window first shows it and writes it whole to path, or leaves no
// file at all, as OutputFile writes (never over one of `inputs`, the data files); empty on
// success, otherwise why it failed. Needs the application object.
std::string writeGraphFile(core::state::AppState &state, const std::string &path,
                           GraphFormat format, const std::vector<std::string> &inputs);

// --plot in the batch tool: a program that does not draw graphs itself hands the whole command
// over to one that does, before any calculation. Returns nothing when graphs are drawn here,
// otherwise the exit status (only when the hand-over failed).
std::optional<int> drawGraphElsewhere(char **argv);

// --plot: the graph of the options' equation to their file after the calculation. Returns the
// exit status: 2 when the equation cannot be drawn (the message names those that can), 1 when
// the file cannot be written.
int writeGraph(int argc, char **argv, core::state::AppState &state, const BatchOptions &options);

}  // namespace cli
