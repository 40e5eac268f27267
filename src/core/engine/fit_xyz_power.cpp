#include "engine/fit_xyz_power.h"

namespace engine {

void fitXyzPower(state::AppState &state, CalculationObserver &observer)
{
    (void)state;
    (void)observer;
}

}  // namespace engine
