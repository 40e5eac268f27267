#pragma once

#include "core/data/table_values.h"
#include "core/engine/calculation_observer.h"
#include "core/state/app_state.h"

namespace core::engine {

// Groups A (equations 22-25, on Y) and B (26-29, on Ln Y): mixed powers of X and 1/X.
void fitMultiTermA(state::AppState &state, const data::TableValues &values,
                   CalculationObserver &observer);
void fitMultiTermB(state::AppState &state, const data::TableValues &values,
                   CalculationObserver &observer);

}  // namespace core::engine
