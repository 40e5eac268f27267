#pragma once

#include "core/data/table_values.h"
#include "core/engine/calculation_observer.h"
#include "core/state/app_state.h"

namespace core::engine {

// Equations 1-21: polynomials of degree 1-3 in X, Ln X or 1/X for Y, Ln Y or 1/Y.
void fitPolynomials(state::AppState &state, const data::TableValues &values,
                    CalculationObserver &observer);

}  // namespace core::engine
