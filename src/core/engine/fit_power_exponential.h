#pragma once

#include "engine/calculation_observer.h"
#include "state/app_state.h"

namespace engine {

// Group 9: equations 33-36, power and exponential laws.
void fitPowerExponential(state::AppState &state, CalculationObserver &observer);

}  // namespace engine
