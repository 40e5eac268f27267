#pragma once

#include "data/table_values.h"
#include "engine/calculation_observer.h"
#include "state/app_state.h"

namespace engine {

// Group 9: equations 33-36, power and exponential laws.
void fitPowerExponential(state::AppState &state, const data::TableValues &values,
                         CalculationObserver &observer);

}  // namespace engine
