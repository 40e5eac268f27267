#pragma once

#include "core/data/table_values.h"
#include "core/engine/calculation_observer.h"
#include "core/state/app_state.h"

namespace core::engine {

// Group 11: equation 40, Y = a X^b / (1 + c/X + d/X^2), by a staged grid search.
void fitRationalPower(state::AppState &state, const data::TableValues &values,
                      CalculationObserver &observer);

}  // namespace core::engine
