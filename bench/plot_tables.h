#pragma once

// The graph the plot benchmarks draw: a fitted cubic over 100 data points from 0.5 to 25.25,
// its 300 samples, with a Japanese title and captions; on linear axes or on log-log axes, chosen
// and in force as the plot window sets them.

#include "core/state/app_state.h"

#include <string>

namespace bench {

inline core::state::AppState cubicGraph(bool logAxes)
{
    core::state::AppState state;
    core::state::applyStartValues(state);
    state.data.dataCount = 100;
    for (int i = 0; i < 100; ++i) {
        const double x = 0.5 + i * 0.25;
        state.data.xText[static_cast<std::size_t>(i)] = std::to_string(x);
        state.data.yText[static_cast<std::size_t>(i)] = std::to_string(0.01 * x * x * x + 2.0);
    }
    state.fits.fitCount = 1;
    state.fits.fitEquationNo = {0, 3};
    state.fits.fitCoefA = {0, 0.01};
    state.fits.fitCoefB = {0, 0.0};
    state.fits.fitCoefC = {0, 0.0};
    state.fits.fitCoefD = {0, 2.0};
    state.fits.fitCoefE = {0, 0.0};
    state.fits.fitEquationText = {"", "Y = 1.00000E-02 X^3 + 2.00000E+00"};
    state.selectedEquationNo = 3;
    state.yAxisFromObserved = 1;  // 300 samples
    for (const std::size_t axis : {3, 4})
        state.axisFlags[axis] = state.axisModeChoice[axis] = logAxes ? 1 : 0;
    state.plotXMin = 0.5f;
    state.plotXMax = 25.25f;
    state.graphTexts = {"熱交換器の出口温度", "流量 (kg/s)", "温度（℃）"};
    return state;
}

}  // namespace bench
