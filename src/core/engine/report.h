#pragma once

#include "core/engine/calculation_observer.h"
#include "core/state/app_state.h"

#include <string>

namespace core::engine {

inline constexpr const char *kBlankLine = " ";
inline constexpr const char *kFormFeedLine = "\f";

// Empties the listing and the fit slots before a calculation.
void resetListing(state::AppState &state);

// Appends one report line and tells the observer (the results list mirrors it at once).
void appendReportLine(state::AppState &state, CalculationObserver &observer,
                      const std::string &line);
void appendReportLine(state::AppState &state, CalculationObserver &observer, std::string &&line);

// The last line written, or an empty text when there is none.
const std::string &lastReportLine(const state::AppState &state);

// Appends the separator unless it already is the last line.
void appendSeparatorUnlessLast(state::AppState &state, CalculationObserver &observer);

// The report lines from..to (1-based, inclusive) as one vector.
std::vector<std::string> reportRange(const state::AppState &state, int from, int to);

}  // namespace core::engine
