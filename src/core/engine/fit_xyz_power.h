#pragma once

#include "data/table_values.h"
#include "engine/calculation_observer.h"
#include "state/app_state.h"

namespace engine {

// Equation 50: Z = a X^b * Y^c for X-Y-Z data.
void fitXyzPower(state::AppState &state, const data::TableValues &values,
                 CalculationObserver &observer);

}  // namespace engine
