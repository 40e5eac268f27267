#pragma once

#include "data/table_values.h"
#include "engine/calculation_observer.h"
#include "state/app_state.h"

namespace engine {

// Groups A (equations 22-25, on Y) and B (26-29, on Ln Y): mixed powers of X and 1/X.
void fitMultiTermA(state::AppState &state, const data::TableValues &values,
                   CalculationObserver &observer);
void fitMultiTermB(state::AppState &state, const data::TableValues &values,
                   CalculationObserver &observer);

}  // namespace engine
