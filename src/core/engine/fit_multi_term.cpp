#include "engine/fit_multi_term.h"

namespace engine {

void fitMultiTermA(state::AppState &state, CalculationObserver &observer)
{
    (void)state;
    (void)observer;
}

void fitMultiTermB(state::AppState &state, CalculationObserver &observer)
{
    (void)state;
    (void)observer;
}

}  // namespace engine
