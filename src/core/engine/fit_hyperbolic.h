#pragma once

#include "core/data/table_values.h"
#include "core/engine/calculation_observer.h"
#include "core/state/app_state.h"

namespace core::engine {

// Group 8: equations 30-32, with the pole shift c found by a two-pass search.
void fitLnHyperbolic(state::AppState &state, const data::TableValues &values,
                     CalculationObserver &observer);
void fitHyperbolic(state::AppState &state, const data::TableValues &values,
                   CalculationObserver &observer);
void fitLnHyperbolicExtended(state::AppState &state, const data::TableValues &values,
                             CalculationObserver &observer);

}  // namespace core::engine
