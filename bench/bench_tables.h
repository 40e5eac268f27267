/*
 * Builds benchmark tables and runs the whole calculation on them. makeTable stores each row as
 * text: x starts at 0.5 and grows by 0.01 per row, and y is 3·x^1.5 with 1% sine noise.
 * calculateWithSwitches turns on only the listed groups and reruns the calculation on every
 * iteration. It reports to a silent observer unless one is passed in.
 */
#pragma once

// Tables for the benchmarks: smooth, positive, slightly noisy data that every equation accepts.

#include "core/engine/calculation.h"
#include "core/state/app_state.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace bench {

inline core::state::AppState makeTable(int rows)
{
    core::state::AppState state;
    core::state::applyStartValues(state);
    state.data.dataCount = rows;
    state.data.xText.resize(static_cast<std::size_t>(rows));
    state.data.yText.resize(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        // Example: row 100 gives x = 1.5 and y ≈ 3 × 1.837 ≈ 5.51 before the noise factor.
        const double x = 0.5 + 0.01 * i;
        const double y = 3.0 * std::pow(x, 1.5) * (1.0 + 0.01 * std::sin(7.0 * i));
        state.data.xText[static_cast<std::size_t>(i)] = std::to_string(x);
        state.data.yText[static_cast<std::size_t>(i)] = std::to_string(y);
    }
    return state;
}

// Runs the whole calculation with only the given group switches on.
inline void calculateWithSwitches(benchmark::State &bench, std::initializer_list<int> switches,
                                  core::engine::CalculationObserver *observer = nullptr)
{
    core::state::AppState state = makeTable(static_cast<int>(bench.range(0)));
    // Every switch is cleared first, so only the indices in the list end up set.
    state.groupSwitch = {0, 0, 0, 0, 0, 0};
    for (int s : switches)
        state.groupSwitch[static_cast<std::size_t>(s)] = 1;
    core::engine::CalculationObserver silent;
    for (auto _ : bench) {
        core::engine::runCalculation(state, core::engine::CalculationOrigin::Main,
                                     observer != nullptr ? *observer : silent,
                                     "2026/01/01 0:00:00");
        // Reading the line total keeps the compiler from discarding the calculation as unused.
        benchmark::DoNotOptimize(state.listing.reportLineTotal);
    }
}

}  // namespace bench
