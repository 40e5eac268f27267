#include "engine/fit_polynomial.h"

namespace engine {

void fitPolynomials(state::AppState &state, CalculationObserver &observer)
{
    (void)state;
    (void)observer;
}

}  // namespace engine
