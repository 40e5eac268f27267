#include "engine/fit_reciprocal_log.h"

namespace engine {

void fitRecipLogLinear(state::AppState &state, CalculationObserver &observer)
{
    (void)state;
    (void)observer;
}

void fitRecipLogPower(state::AppState &state, CalculationObserver &observer)
{
    (void)state;
    (void)observer;
}

}  // namespace engine
