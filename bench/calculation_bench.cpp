// The complete calculation on tables of 100 and 10,000 rows, one case per group switch.
#include "engine/calculation.h"
#include "state/app_state.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

// A smooth, positive, slightly noisy table that every equation of the catalogue accepts.
state::AppState makeTable(int rows)
{
    state::AppState state;
    state::applyStartValues(state);
    state.data.dataCount = rows;
    state.data.xText.resize(static_cast<std::size_t>(rows));
    state.data.yText.resize(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        const double x = 0.5 + 0.01 * i;
        const double y = 3.0 * std::pow(x, 1.5) * (1.0 + 0.01 * std::sin(7.0 * i));
        state.data.xText[static_cast<std::size_t>(i)] = std::to_string(x);
        state.data.yText[static_cast<std::size_t>(i)] = std::to_string(y);
    }
    return state;
}

void calculateWithSwitch(benchmark::State &bench, int groupSwitch)
{
    state::AppState state = makeTable(static_cast<int>(bench.range(0)));
    state.groupSwitch = {0, 0, 0, 0, 0, 0};
    state.groupSwitch[static_cast<std::size_t>(groupSwitch)] = 1;
    engine::CalculationObserver silent;
    for (auto _ : bench) {
        engine::runCalculation(state, engine::CalculationOrigin::Main, silent, "2026/01/01 0:00:00");
        benchmark::DoNotOptimize(state.listing.reportLineTotal);
    }
}

void BM_PolynomialGroup(benchmark::State &bench)
{
    calculateWithSwitch(bench, 0);
}
BENCHMARK(BM_PolynomialGroup)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
