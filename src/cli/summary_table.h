#pragma once

// --table: one tab-separated line per file with its best equation, for comparing many runs in
// a spreadsheet or with sort and awk.

#include "core/state/app_state.h"

#include <string>

namespace cli {

// The header line, ending in LF.
std::string summaryTableHeader();

// The line of one calculation, ending in LF: file (as given), rows, the ☆ equation's number,
// its grade, its Dev2 (shortest round-trip text) and its equation text, the texts in the escapes
// of tableField. The last four are empty when no equation was fitted.
std::string summaryTableLine(const std::string &file, const core::state::AppState &state);

}  // namespace cli
