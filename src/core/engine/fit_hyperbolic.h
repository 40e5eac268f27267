#pragma once

#include "data/table_values.h"
#include "engine/calculation_observer.h"
#include "state/app_state.h"

namespace engine {

// Group 8: equations 30-32, with the pole shift c found by a two-pass search.
void fitLnHyperbolic(state::AppState &state, const data::TableValues &values,
                     CalculationObserver &observer);
void fitHyperbolic(state::AppState &state, const data::TableValues &values,
                   CalculationObserver &observer);
void fitLnHyperbolicExtended(state::AppState &state, const data::TableValues &values,
                             CalculationObserver &observer);

}  // namespace engine
