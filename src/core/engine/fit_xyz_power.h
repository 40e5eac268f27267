#pragma once

#include "core/data/table_values.h"
#include "core/engine/calculation_observer.h"
#include "core/state/app_state.h"

namespace core::engine {

// Equation 50: Z = a X^b * Y^c for X-Y-Z data.
void fitXyzPower(state::AppState &state, const data::TableValues &values,
                 CalculationObserver &observer);

}  // namespace core::engine
