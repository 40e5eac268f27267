// The graph's own arithmetic, without a painter: one full drawing of a fitted cubic with 300
// samples, every tick and label, on a surface that only records. The window's redraw adds the
// painting to this.
#include "plot/draw_plot.h"
#include "plot/recording_surface.h"
#include "state/app_state.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

state::AppState cubicGraph(bool logAxes)
{
    state::AppState state;
    state::applyStartValues(state);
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
    state.fits.fitEquationText = {"", "Y = 0.01X^3 + 2"};
    state.selectedEquationNo = 3;
    state.yAxisFromObserved = 1;  // 300 samples
    state.axisModeChoice[3] = logAxes ? 1 : 0;
    state.axisModeChoice[4] = logAxes ? 1 : 0;
    state.axisFlags[4] = logAxes ? 1 : 0;
    state.plotXMin = 0.5f;
    state.plotXMax = 25.25f;
    return state;
}

void BM_DrawPlot(benchmark::State &bench)
{
    state::AppState state = cubicGraph(bench.range(0) == 1);
    plot::RecordingSurface surface;
    for (auto _ : bench) {
        surface.forget();
        plot::drawPlot(state, surface);
        benchmark::DoNotOptimize(surface.lines.data());
    }
}
BENCHMARK(BM_DrawPlot)->Arg(0)->Arg(1)->ArgNames({"log"})->Unit(benchmark::kMicrosecond);

}  // namespace
