#pragma once

#include "core/state/app_state.h"

#include <string>

namespace cli {

// The fit slots as one JSON array: slot, eq, a..e, dev2, maxrel, text, grade; numbers in their
// shortest round-trip form.
std::string fitResultsJson(const core::state::AppState &state);

// A number in its shortest text that reads back to the same double.
std::string roundTripNumber(double value);

// A text as a JSON string, quotes and escapes included.
std::string jsonString(const std::string &text);

}  // namespace cli
