// The entry grid's rules on a full X/Y grid: tidy and sort of 100 rows, and the arithmetic of a
// page change (where every cell stands, the range texts).
#include "core/data/entry_paging.h"
#include "core/data/entry_rows.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

// 100 rows in a shuffled order, with texts as users type them.
core::data::EntryCells fullGrid()
{
    core::data::EntryCells cells(100, false);
    for (std::size_t row = 0; row < 100; ++row) {
        const double x = static_cast<double>((row * 37) % 100) * 0.25 - 7.5;
        cells.x[row] = std::to_string(x);
        cells.y[row] = std::to_string(std::exp(0.03 * x));
    }
    return cells;
}

void BM_TidyAndSort100Rows(benchmark::State &state)
{
    const core::data::EntryCells typed = fullGrid();
    for (auto _ : state) {
        core::data::EntryCells cells = typed;
        const int kept = core::data::tidyRows(cells, core::data::KeepRule::XAndY);
        core::data::sortRows(cells, kept);
        benchmark::DoNotOptimize(cells.x.data());
    }
}
BENCHMARK(BM_TidyAndSort100Rows)->Unit(benchmark::kMicrosecond);

void BM_PageChangeArithmetic(benchmark::State &state)
{
    int page = 0;
    for (auto _ : state) {
        page = core::data::nextPage(page);
        int sum = 0;
        for (int row = 0; row < 100; ++row)
            sum += core::data::xCellPlace(page, row).top + core::data::yCellPlace(page, row).left;
        for (int column = 1; column <= 3; ++column)
            benchmark::DoNotOptimize(core::data::rangeText(page, column));
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PageChangeArithmetic)->Unit(benchmark::kMicrosecond);

}  // namespace
