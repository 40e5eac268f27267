// The X/Y entry window's own work on a full grid: a page change (every cell moved, the range
// boxes relabelled) and "ソート更新" (cells read, tidied, sorted, written back and copied to the
// table), on the offscreen platform.
#include "core/state/app_state.h"
#include "gui/data/xy_entry_window.h"
#include "gui/ui/window_clock.h"
#include "gui/windows.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct Program
{
    QTemporaryDir root;
    core::state::AppState state;
    gui::Windows windows{state, gui::ui::Folders{root.path(), root.filePath("config")},
                         gui::ui::WindowClock::Mode::Manual};

    QWidget *entryWindowWithFullTable()
    {
        core::state::applyStartValues(state);
        state.data.dataCount = 100;
        for (std::size_t row = 0; row < 100; ++row) {
            state.data.xText[row] = std::to_string((row * 37) % 100);
            state.data.yText[row] = std::to_string(row);
        }
        return windows.show(gui::Form::XyEntry);
    }
};

void BM_PageChange(benchmark::State &state)
{
    Program program;
    QWidget *window = program.entryWindowWithFullTable();
    auto *forward = window->findChild<QPushButton *>("Command11");
    for (auto _ : state)
        forward->click();
}
BENCHMARK(BM_PageChange)->Unit(benchmark::kMicrosecond);

void BM_SortButton(benchmark::State &state)
{
    Program program;
    QWidget *window = program.entryWindowWithFullTable();
    auto *sort = window->findChild<QPushButton *>("Command14");
    for (auto _ : state)
        sort->click();
}
BENCHMARK(BM_SortButton)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
