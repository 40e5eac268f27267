#pragma once

#include "core/state/app_state.h"

#include <string>

namespace cli {

// The fit slots as one JSON array: slot, eq, a..e, dev2, maxrel, text, grade; numbers in their
// shortest round-trip form.
std::string fitResultsJson(const core::state::AppState &state);

}  // namespace cli
