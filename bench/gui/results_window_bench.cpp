// The results window's own work on a long listing: a whole calculation from the main window
// over 100 rows with every X-Y group on (the rational power search included), the list filled
// line by line as it runs; and switching between the full view and the summary of that listing.
#include "core/state/app_state.h"
#include "gui/results/results_window.h"
#include "gui/shell/calculation_commands.h"
#include "gui/ui/window_clock.h"
#include "gui/windows.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

struct Program
{
    QTemporaryDir root;
    core::state::AppState state;
    gui::Windows windows{state, gui::ui::Folders{root.path(), root.filePath("config")},
                         gui::ui::WindowClock::Mode::Manual};

    Program()
    {
        core::state::applyStartValues(state);
        state.groupSwitch = {1, 1, 1, 0, 1, 1};
        state.data.dataCount = 100;
        for (std::size_t row = 0; row < 100; ++row) {
            const double x = 0.5 + 0.37 * static_cast<double>(row);
            const double y =
                2.5 * std::pow(x, 0.8) / (1 + 0.3 / x + 0.05 / (x * x)) * (1 + 0.01 * std::sin(x));
            state.data.xText[row] = std::to_string(x);
            state.data.yText[row] = std::to_string(y);
        }
        windows.show(gui::Form::Main);
    }

    void calculate()
    {
        gui::shell::CalculationCommands(windows).calculateFromMain(root.path().toStdString(),
                                                                   "bench.dat");
    }
};

void BM_CalculateAndFillResults(benchmark::State &state)
{
    Program program;
    for (auto _ : state)
        program.calculate();
    state.counters["lines"] = program.state.listing.reportLineTotal;
}
BENCHMARK(BM_CalculateAndFillResults)->Unit(benchmark::kMillisecond);

void BM_SwitchView(benchmark::State &state)
{
    Program program;
    program.calculate();
    auto *window = program.windows.loaded<gui::results::ResultsWindow>();
    auto *viewSwitch = window->findChild<QPushButton *>("Command5");
    for (auto _ : state)
        viewSwitch->click();
    state.counters["lines"] = program.state.listing.reportLineTotal;
}
BENCHMARK(BM_SwitchView)->Unit(benchmark::kMillisecond);

}  // namespace
