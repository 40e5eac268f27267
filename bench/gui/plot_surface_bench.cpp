// One full redraw of the plot window's graph, painted: a fitted cubic with 300 samples, 100
// data points, every tick, label and caption, drawn smooth through the painter surface on a
// picture the size the plot window gives it at its design size. The window's goal is a redraw
// within 16 ms (one frame).

#include "plot/draw_plot.h"
#include "state/app_state.h"
#include "ui/qt_surface.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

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
    state.fits.fitEquationText = {"", "Y = 1.00000E-02 X^3 + 2.00000E+00"};
    state.selectedEquationNo = 3;
    state.yAxisFromObserved = 1;  // 300 samples
    state.axisModeChoice[3] = logAxes ? 1 : 0;
    state.axisModeChoice[4] = logAxes ? 1 : 0;
    state.plotXMin = 0.5f;
    state.plotXMax = 25.25f;
    state.graphTexts = {"熱交換器の出口温度", "流量 (kg/s)", "温度（℃）"};
    return state;
}

void BM_PaintGraph(benchmark::State &bench)
{
    state::AppState state = cubicGraph(bench.range(0) == 1);
    // The picture the plot window lays out at its design size of 11895 × 8340 twips.
    QImage picture(781, 486, QImage::Format_RGB32);
    ui::QtSurface::Layout layout;
    layout.window = {11895.0, 8340.0};
    layout.background = QColor(217, 255, 251);
    for (auto _ : bench) {
        QPainter painter(&picture);
        ui::QtSurface surface(painter, layout);
        plot::drawPlot(state, surface);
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
