// The results window's own work on a long listing: a whole calculation from the main window
// with every X-Y group on (the rational power search included), the list filled line by line as
// it runs; switching between the full view and the summary of that listing; and scrolling the
// whole listing page by page. 100 rows is the most a data file read by the main window may hold;
// the longer tables, set into the table directly, show how the window grows with its listing.
#include "core/data/table_rows.h"
#include "core/state/app_state.h"
#include "gui/results/results_window.h"
#include "gui/shell/calculation_commands.h"
#include "gui/ui/window_clock.h"
#include "gui/windows.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Program
{
    QTemporaryDir root;
    core::state::AppState state;
    gui::Windows windows{state, gui::ui::Folders{root.path(), root.filePath("config")},
                         gui::ui::WindowClock::Mode::Manual};

    explicit Program(int rows)
    {
        core::state::applyStartValues(state);
        state.groupSwitch = {1, 1, 1, 0, 1, 1};
        std::vector<core::data::DataRow> table;
        for (int row = 0; row < rows; ++row) {
            const double x = 0.5 + 37.0 * static_cast<double>(row) / rows;
            const double y =
                2.5 * std::pow(x, 0.8) / (1 + 0.3 / x + 0.05 / (x * x)) * (1 + 0.01 * std::sin(x));
            table.push_back({std::to_string(x), std::to_string(y), {}});
        }
        core::data::fillTable(state.data, std::move(table));
        windows.show(gui::Form::Main);
    }

    void calculate()
    {
        gui::shell::CalculationCommands(windows).calculateFromMain(root.path().toStdString(),
                                                                   "bench.dat");
    }

    double listingMegabytes() const
    {
        std::size_t bytes = 0;
        for (const std::string &line : state.listing.reportLines)
            bytes += line.size();
        return static_cast<double>(bytes) / 1E6;
    }
};

// The resident memory of the process, from the kernel's own count.
double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1E6;
}

void BM_CalculateAndFillResults(benchmark::State &state)
{
    const double before = residentMegabytes();
    Program program(static_cast<int>(state.range(0)));
    for (auto _ : state)
        program.calculate();
    state.counters["lines"] = program.state.listing.reportLineTotal;
    state.counters["listing_MB"] = program.listingMegabytes();
    state.counters["grown_MB"] = residentMegabytes() - before;
}
BENCHMARK(BM_CalculateAndFillResults)
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_SwitchView(benchmark::State &state)
{
    Program program(static_cast<int>(state.range(0)));
    program.calculate();
    auto *window = program.windows.loaded<gui::results::ResultsWindow>();
    auto *viewSwitch = window->findChild<QPushButton *>("Command5");
    for (auto _ : state)
        viewSwitch->click();
    state.counters["lines"] = program.state.listing.reportLineTotal;
}
BENCHMARK(BM_SwitchView)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

// One page down and the painting of what then shows, over the whole full listing and back to the
// top.
void BM_ScrollAPage(benchmark::State &state)
{
    Program program(static_cast<int>(state.range(0)));
    program.calculate();
    auto *window = program.windows.loaded<gui::results::ResultsWindow>();
    auto *list = window->findChild<QListWidget *>();
    QScrollBar *bar = list->verticalScrollBar();
    if (!list->isVisible() || bar->maximum() == 0) {
        state.SkipWithError("the listing is not shown");
        return;
    }
    for (auto _ : state) {
        bar->setValue(
            bar->value() + bar->pageStep() > bar->maximum() ? 0 : bar->value() + bar->pageStep());
        benchmark::DoNotOptimize(list->viewport()->grab());  // paints what now shows
    }
    state.counters["lines"] = list->count();
}
BENCHMARK(BM_ScrollAPage)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
