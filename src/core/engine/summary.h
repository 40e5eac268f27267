#pragma once

#include "core/engine/calculation_observer.h"
#include "core/state/app_state.h"

#include <string>

namespace core::engine {

// The grade of a Dev2, as its three-character text: "100" below 1E-4 (and at 1E-4 exactly),
// "  0" from 0.32 on, else Int(-12.3315 Ln(Dev2) - 13.5774) right-aligned.
std::string gradeText(double dev2);

// The slot with the smallest Dev2 below 1E10 (the first of equals), or 0 when none.
int bestSlot(const state::AppState &state);

// The slot (1..fitCount) that holds the equation, or 0 when it has none.
int slotOfEquation(const state::AppState &state, int equationNo);

// Closes the listing: the form-feed line, the table of grades and the table of equations, and
// sets summaryStartLine, reportLineTotal and the grade texts.
void writeSummary(state::AppState &state, CalculationObserver &observer);

}  // namespace core::engine
