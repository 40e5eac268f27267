#pragma once

// The fit procedures of a long table in two lanes: the pole-shift fits (30 to 32) on a helper
// thread, the others on the calling thread. Each procedure writes into a state of its own; their
// report lines, fit slots and notes are then put into the real state in the procedures' order,
// exactly as running them one after another puts them. A procedure that began by asking whether
// the report's last line is the separator, and was told what turned out not to be so, is run
// again in its place.

#include "core/data/table_values.h"
#include "core/engine/calculation_observer.h"
#include "core/state/app_state.h"

#include <vector>

namespace core::engine {

using FitProcedure = void (*)(state::AppState &state, const data::TableValues &values,
                              CalculationObserver &observer);

// Whether the lanes pay: a long table, and a caller that takes no data lines (each lane's lines
// wait for their turn, and a long table's data lines are most of a report).
bool fitsSideBySidePay(const data::TableValues &values, const CalculationObserver &observer);

// Runs the procedures as running them in order would. The rational power fit reports its
// progress as it goes, so it runs in its turn on the real state, not in a lane. The table's work
// arrays are left as they were: every reader fills them from the table before use.
void runFitsSideBySide(state::AppState &state, const data::TableValues &values,
                       CalculationObserver &observer, const std::vector<FitProcedure> &procedures);

}  // namespace core::engine
