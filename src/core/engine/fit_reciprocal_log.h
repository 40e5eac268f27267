#pragma once

#include "core/data/table_values.h"
#include "core/engine/calculation_observer.h"
#include "core/state/app_state.h"

namespace core::engine {

// Group 10: equations 37, 38 (linear least squares) and 39 (search on the exponent e).
void fitRecipLogLinear(state::AppState &state, const data::TableValues &values,
                       CalculationObserver &observer);
void fitRecipLogPower(state::AppState &state, const data::TableValues &values,
                      CalculationObserver &observer);

}  // namespace core::engine
