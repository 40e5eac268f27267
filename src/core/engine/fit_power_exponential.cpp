#include "engine/fit_power_exponential.h"

namespace engine {

void fitPowerExponential(state::AppState &state, CalculationObserver &observer)
{
    (void)state;
    (void)observer;
}

}  // namespace engine
