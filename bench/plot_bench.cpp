// The graph's own arithmetic, without a painter: one full drawing of a fitted cubic with 300
// samples, every tick and label, on a surface that only records, without and with the confidence
// band. The window's redraw adds the painting to this.
#include "core/plot/draw_plot.h"
#include "core/plot/recording_surface.h"
#include "core/state/app_state.h"
#include "plot_tables.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DrawPlot(benchmark::State &bench)
{
    core::state::AppState state = ::bench::cubicGraph(bench.range(0) == 1);
    core::plot::RecordingSurface surface;
    for (auto _ : bench) {
        surface.forget();
        core::plot::drawPlot(state, surface);
        benchmark::DoNotOptimize(surface.lines.data());
    }
}
BENCHMARK(BM_DrawPlot)->Arg(0)->Arg(1)->ArgNames({"log"})->Unit(benchmark::kMicrosecond);

// The same drawing with the 95 % confidence band: the statistics of the equation over the 100
// rows, and the interval at each of the 300 samples.
void BM_DrawPlotWithBand(benchmark::State &bench)
{
    core::state::AppState state = ::bench::cubicGraph(bench.range(0) == 1);
    state.showConfidenceBand = 1;
    core::plot::RecordingSurface surface;
    for (auto _ : bench) {
        surface.forget();
        core::plot::drawPlot(state, surface);
        benchmark::DoNotOptimize(surface.lines.data());
    }
}
BENCHMARK(BM_DrawPlotWithBand)->Arg(0)->Arg(1)->ArgNames({"log"})->Unit(benchmark::kMicrosecond);

}  // namespace
