// The complete calculation on tables of 100, 10,000 and 100,000 rows: for large tables the time
// goes into writing the report lines (21 blocks of one line per row).
#include "bench_tables.h"

namespace {

void BM_PolynomialGroup(benchmark::State &state)
{
    bench::calculateWithSwitches(state, {0});
}
BENCHMARK(BM_PolynomialGroup)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_AllXyGroups(benchmark::State &state)
{
    bench::calculateWithSwitches(state, {0, 1, 2, 4, 5});
}
BENCHMARK(BM_AllXyGroups)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
