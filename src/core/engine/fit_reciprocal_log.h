#pragma once

#include "engine/calculation_observer.h"
#include "state/app_state.h"

namespace engine {

// Group 10: equations 37, 38 (linear least squares) and 39 (search on the exponent e).
void fitRecipLogLinear(state::AppState &state, CalculationObserver &observer);
void fitRecipLogPower(state::AppState &state, CalculationObserver &observer);

}  // namespace engine
