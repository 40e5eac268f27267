#pragma once

#include "core/data/table_values.h"
#include "core/engine/calculation_observer.h"
#include "core/state/app_state.h"

namespace core::engine {

// Group 9: equations 33-36, power and exponential laws.
void fitPowerExponential(state::AppState &state, const data::TableValues &values,
                         CalculationObserver &observer);

}  // namespace core::engine
