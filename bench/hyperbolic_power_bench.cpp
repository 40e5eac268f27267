// The hyperbolic group (pole shift searched in two passes) and the power and exponential group
// (with its exponent search), each on a 100-row table.
#include "bench_tables.h"

namespace {

void BM_HyperbolicGroup(benchmark::State &state)
{
    bench::calculateWithSwitches(state, {1});
}
BENCHMARK(BM_HyperbolicGroup)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_PowerExponentialGroup(benchmark::State &state)
{
    bench::calculateWithSwitches(state, {2});
}
BENCHMARK(BM_PowerExponentialGroup)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
