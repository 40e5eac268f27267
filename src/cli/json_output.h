#pragma once

#include "core/data/table_values.h"
#include "core/state/app_state.h"

#include <string>

namespace cli {

// One calculation as the zalen-fit/2 JSON object: the file, its rows, the mode and groups, every
// fit slot with its statistics (slot, eq, a..e, dev2, maxrel, text, grade, n, k, dof, the Y-scale
// figures, fit_scale, se_method, coefficients), the equations left out with their reasons, the
// ☆ best and the best by AICc. Numbers in their shortest round-trip form; a figure that does not
// exist is null. Ends with a line end. `values`: the rows the calculation fitted.
std::string calculationJson(const core::state::AppState &state,
                            const core::data::TableValues &values, const std::string &file);

// A number in its shortest text that reads back to the same double; null when not finite.
std::string roundTripNumber(double value);

// A text as a JSON string, quotes and escapes included; each byte that is not part of a UTF-8
// character becomes U+FFFD.
std::string jsonString(const std::string &text);

}  // namespace cli
