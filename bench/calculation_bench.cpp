// The complete calculation on tables of 100 and 10,000 rows.
#include "bench_tables.h"

namespace {

void BM_PolynomialGroup(benchmark::State &state)
{
    bench::calculateWithSwitches(state, {0});
}
BENCHMARK(BM_PolynomialGroup)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_AllXyGroups(benchmark::State &state)
{
    bench::calculateWithSwitches(state, {0, 1, 2, 4, 5});
}
BENCHMARK(BM_AllXyGroups)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
