// The complete calculation on tables of 100, 10,000 and 100,000 rows: for large tables the time
// goes into writing the report lines (21 blocks of one line per row).
#include "bench_tables.h"

#include <string>
#include <string_view>

namespace {

void BM_PolynomialGroup(benchmark::State &state)
{
    bench::calculateWithSwitches(state, {0});
}
BENCHMARK(BM_PolynomialGroup)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The batch tool's way with a whole report: each line goes into a block of about a megabyte as
// it is written (CR LF), and the data lines are never kept in the listing.
class BlockWriter final : public core::engine::CalculationObserver
{
public:
    BlockWriter() { m_block.reserve((1 << 20) + 4096); }
    void reportLineWritten(std::string_view line) override
    {
        m_block.append(line);
        m_block.append("\r\n");
        if (m_block.size() >= (1 << 20)) {
            benchmark::DoNotOptimize(m_block.data());
            m_block.clear();
        }
    }
    bool keepsDataLines() const override { return false; }

private:
    std::string m_block;
};

void BM_PolynomialGroupWrittenOut(benchmark::State &state)
{
    BlockWriter writer;
    bench::calculateWithSwitches(state, {0}, &writer);
}
BENCHMARK(BM_PolynomialGroupWrittenOut)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_AllXyGroups(benchmark::State &state)
{
    bench::calculateWithSwitches(state, {0, 1, 2, 4, 5});
}
BENCHMARK(BM_AllXyGroups)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
