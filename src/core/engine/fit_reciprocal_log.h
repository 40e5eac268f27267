#pragma once

#include "data/table_values.h"
#include "engine/calculation_observer.h"
#include "state/app_state.h"

namespace engine {

// Group 10: equations 37, 38 (linear least squares) and 39 (search on the exponent e).
void fitRecipLogLinear(state::AppState &state, const data::TableValues &values,
                       CalculationObserver &observer);
void fitRecipLogPower(state::AppState &state, const data::TableValues &values,
                      CalculationObserver &observer);

}  // namespace engine
