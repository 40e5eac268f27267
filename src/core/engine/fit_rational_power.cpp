#include "engine/fit_rational_power.h"

namespace engine {

void fitRationalPower(state::AppState &state, CalculationObserver &observer)
{
    (void)state;
    (void)observer;
}

}  // namespace engine
