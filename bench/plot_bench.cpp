// The graph's own arithmetic, without a painter: one full drawing of a fitted cubic with 300
// samples, every tick and label, on a surface that only records. The window's redraw adds the
// painting to this.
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

}  // namespace
