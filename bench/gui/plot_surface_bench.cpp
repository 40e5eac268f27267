// One full redraw of the plot window's graph, painted: a fitted cubic with 300 samples, 100
// data points, every tick, label and caption, drawn smooth through the painter surface on a
// picture the size the plot window gives it at its design size. The window's goal is a redraw
// within 16 ms (one frame).

#include "core/plot/draw_plot.h"
#include "core/state/app_state.h"
#include "gui/ui/qt_surface.h"
#include "plot_tables.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

void BM_PaintGraph(benchmark::State &bench)
{
    core::state::AppState state = ::bench::cubicGraph(bench.range(0) == 1);
    // The picture the plot window lays out at its design size of 11895 × 8340 twips.
    QImage picture(781, 486, QImage::Format_RGB32);
    gui::ui::QtSurface::Layout layout;
    layout.window = {11895.0, 8340.0};
    layout.background = QColor(217, 255, 251);
    for (auto _ : bench) {
        QPainter painter(&picture);
        gui::ui::QtSurface surface(painter, layout);
        core::plot::drawPlot(state, surface);
        painter.end();
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_PaintGraph)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"log"})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
