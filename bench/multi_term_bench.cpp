// Switch 4 alone: groups A and B (equations 22-29) and group 10 (37, 38 and the search of 39).
#include "bench_tables.h"

namespace {

void BM_MultiTermAndReciprocalLogGroups(benchmark::State &state)
{
    bench::calculateWithSwitches(state, {4});
}
BENCHMARK(BM_MultiTermAndReciprocalLogGroups)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
