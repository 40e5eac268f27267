// Switch 5 alone: the staged grid search of the rational power law (equation 40), the slowest
// fit; and the X-Y-Z power law (equation 50) from the X/Y/Z entry window.
#include "bench_tables.h"

namespace {

void BM_RationalPowerGroup(benchmark::State &state)
{
    bench::calculateWithSwitches(state, {5});
}
BENCHMARK(BM_RationalPowerGroup)->Arg(100)->Unit(benchmark::kMillisecond);

// Z = 2 X^0.5 Y^1.2 with a little noise, on a grid of positive X and Y.
core::state::AppState xyzTable(int rows)
{
    core::state::AppState table;
    core::state::applyStartValues(table);
    table.data.xyzMode = 1;
    table.data.dataCount = rows;
    const auto size = static_cast<std::size_t>(rows);
    table.data.xText.resize(size);
    table.data.yText.resize(size);
    table.data.zText.resize(size);
    for (int i = 0; i < rows; ++i) {
        const double x = 1.0 + i % 10;
        const double y = 0.5 + 0.25 * (i / 10);
        const double z = 2.0 * std::pow(x, 0.5) * std::pow(y, 1.2) * (1.0 + 0.01 * std::sin(i));
        const auto row = static_cast<std::size_t>(i);
        table.data.xText[row] = std::to_string(x);
        table.data.yText[row] = std::to_string(y);
        table.data.zText[row] = std::to_string(z);
    }
    table.groupSwitch = {0, 0, 0, 1, 0, 0};
    return table;
}

void BM_XyzPowerGroup(benchmark::State &bench)
{
    core::state::AppState table = xyzTable(static_cast<int>(bench.range(0)));
    core::engine::CalculationObserver silent;
    for (auto _ : bench) {
        core::engine::runCalculation(table, core::engine::CalculationOrigin::XyzEntry, silent,
                                     "2026/01/01 0:00:00");
        benchmark::DoNotOptimize(table.listing.reportLineTotal);
    }
}
BENCHMARK(BM_XyzPowerGroup)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
