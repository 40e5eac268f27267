// The searched fits on a long series: 10,000 and 1,000,000 rows over the same X range (an
// instrument logging faster), the report's data lines not written (as `zalen-fit --summary`
// and --json run), so the time is that of the fits. Hyperbolic: the pole-shift searches of 30
// to 32; power and exponential: the exponent search of 36; multi-term and reciprocal-log: the
// exponent search of 39; X-Y-Z: the plane through the logarithms and the rows' powers.
#include "bench_tables.h"

namespace {

class SummaryOnly final : public core::engine::CalculationObserver
{
public:
    bool wantsDataLines() const override { return false; }
};

// X from 0.5 to 100.5 whatever the number of rows; at 10,000 rows the table of bench_tables.h.
core::state::AppState longSeries(int rows)
{
    core::state::AppState state;
    core::state::applyStartValues(state);
    state.data.dataCount = rows;
    state.data.xText.resize(static_cast<std::size_t>(rows));
    state.data.yText.resize(static_cast<std::size_t>(rows));
    const double step = 100.0 / rows;
    for (int i = 0; i < rows; ++i) {
        const double x = 0.5 + step * i;
        const double y = 3.0 * std::pow(x, 1.5) * (1.0 + 0.01 * std::sin(7.0 * i));
        state.data.xText[static_cast<std::size_t>(i)] = std::to_string(x);
        state.data.yText[static_cast<std::size_t>(i)] = std::to_string(y);
    }
    return state;
}

// Z = 2 X^0.5 Y^1.2 with a little noise, X and Y on a grid.
core::state::AppState xyzSeries(int rows)
{
    core::state::AppState state;
    core::state::applyStartValues(state);
    state.data.xyzMode = 1;
    state.data.dataCount = rows;
    const auto size = static_cast<std::size_t>(rows);
    state.data.xText.resize(size);
    state.data.yText.resize(size);
    state.data.zText.resize(size);
    for (int i = 0; i < rows; ++i) {
        const double x = 1.0 + i % 10;
        const double y = 0.5 + 0.25 * (i / 10);
        const double z = 2.0 * std::pow(x, 0.5) * std::pow(y, 1.2) * (1.0 + 0.01 * std::sin(i));
        const auto row = static_cast<std::size_t>(i);
        state.data.xText[row] = std::to_string(x);
        state.data.yText[row] = std::to_string(y);
        state.data.zText[row] = std::to_string(z);
    }
    return state;
}

void runGroup(benchmark::State &bench, core::state::AppState state, int group,
              core::engine::CalculationOrigin origin)
{
    state.groupSwitch = {0, 0, 0, 0, 0, 0};
    state.groupSwitch[static_cast<std::size_t>(group)] = 1;
    SummaryOnly observer;
    for (auto _ : bench) {
        core::engine::runCalculation(state, origin, observer, "2026/01/01 0:00:00");
        benchmark::DoNotOptimize(state.listing.reportLineTotal);
    }
}

void BM_LongSeriesHyperbolic(benchmark::State &bench)
{
    runGroup(bench, longSeries(static_cast<int>(bench.range(0))), 1,
             core::engine::CalculationOrigin::Main);
}

void BM_LongSeriesPowerExponential(benchmark::State &bench)
{
    runGroup(bench, longSeries(static_cast<int>(bench.range(0))), 2,
             core::engine::CalculationOrigin::Main);
}

void BM_LongSeriesMultiTermAndReciprocalLog(benchmark::State &bench)
{
    runGroup(bench, longSeries(static_cast<int>(bench.range(0))), 4,
             core::engine::CalculationOrigin::Main);
}

void BM_LongSeriesXyzPower(benchmark::State &bench)
{
    runGroup(bench, xyzSeries(static_cast<int>(bench.range(0))), 3,
             core::engine::CalculationOrigin::XyzEntry);
}

// A million rows take seconds a run: a few runs, their median reported.
void longSeriesSizes(benchmark::internal::Benchmark *bench)
{
    bench->Arg(10000)->Arg(1000000)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(
        benchmark::kMillisecond);
}

BENCHMARK(BM_LongSeriesHyperbolic)->Apply(longSeriesSizes);
BENCHMARK(BM_LongSeriesPowerExponential)->Apply(longSeriesSizes);
BENCHMARK(BM_LongSeriesMultiTermAndReciprocalLog)->Apply(longSeriesSizes);
BENCHMARK(BM_LongSeriesXyzPower)->Apply(longSeriesSizes);

}  // namespace
