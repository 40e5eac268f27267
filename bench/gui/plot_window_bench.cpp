// A full redraw of the plot window at its designed size, as every command of the window ends:
// the curve sampled at 300 points (Y axis from the observed data), the axes with every label,
// the curve and the points painted into the window's picture, and the picture shown.
#include "core/state/app_state.h"
#include "gui/plot/plot_window.h"
#include "gui/results/results_window.h"
#include "gui/shell/calculation_commands.h"
#include "gui/ui/window_clock.h"
#include "gui/windows.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

struct PlotProgram
{
    QTemporaryDir root;
    core::state::AppState state;
    gui::Windows windows{state, gui::ui::Folders{root.path(), root.filePath("config")},
                         gui::ui::WindowClock::Mode::Manual};
    gui::plot::PlotWindow *plotWindow = nullptr;

    explicit PlotProgram(int equation)
    {
        core::state::applyStartValues(state);
        state.data.dataCount = 60;
        for (std::size_t row = 0; row < 60; ++row) {
            const double x = 0.5 + 0.25 * static_cast<double>(row);
            state.data.xText[row] = std::to_string(x);
            state.data.yText[row] = std::to_string(12.0 * std::exp(-0.2 * x) + 0.05 * std::sin(x));
        }
        windows.show(gui::Form::Main);
        gui::shell::CalculationCommands(windows).calculateFromMain(root.path().toStdString(),
                                                                   "bench.dat");
        state.selectedEquationNo = equation;
        windows.loaded<gui::results::ResultsWindow>()->plotChosen(false);
        plotWindow = windows.loaded<gui::plot::PlotWindow>();
    }
};

void BM_PlotWindowRedraw(benchmark::State &state)
{
    PlotProgram program(7);  // Ln(Y) = aX + b
    program.state.yAxisFromObserved = 1;
    for (auto _ : state)
        program.plotWindow->redraw();
    state.counters["curvePoints"] = static_cast<double>(program.state.curveX.size() - 1);
}
BENCHMARK(BM_PlotWindowRedraw)->Unit(benchmark::kMillisecond);

void BM_PlotWindowRedrawLogLog(benchmark::State &state)
{
    PlotProgram program(33);  // Y = a･X^b
    program.state.yAxisFromObserved = 1;
    program.state.axisModeChoice[3] = program.state.axisFlags[3] = 1;
    program.state.axisModeChoice[4] = program.state.axisFlags[4] = 1;
    for (auto _ : state)
        program.plotWindow->redraw();
    state.counters["curvePoints"] = static_cast<double>(program.state.curveX.size() - 1);
}
BENCHMARK(BM_PlotWindowRedrawLogLog)->Unit(benchmark::kMillisecond);

}  // namespace
