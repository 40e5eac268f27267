#include "engine/fit_hyperbolic.h"

namespace engine {

void fitLnHyperbolic(state::AppState &state, CalculationObserver &observer)
{
    (void)state;
    (void)observer;
}

void fitHyperbolic(state::AppState &state, CalculationObserver &observer)
{
    (void)state;
    (void)observer;
}

void fitLnHyperbolicExtended(state::AppState &state, CalculationObserver &observer)
{
    (void)state;
    (void)observer;
}

}  // namespace engine
