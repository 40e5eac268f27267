/*
 * Returns the statistics of every fit slot. They come from the values the last calculation fitted
 * when the window set holds them, and otherwise from the data table, read with the flag xyzMode ==
 * 1.
 */
#include "gui/results/fitted_statistics.h"

#include "core/data/table_values.h"
#include "gui/windows.h"

namespace gui::results {

std::vector<core::engine::FitStatistics> fittedStatistics(const gui::Windows &windows)
{
    const core::state::AppState &state = windows.state();
    if (const auto &fitted = windows.fittedValues())
        return core::engine::allFitStatistics(state, *fitted);
    return core::engine::allFitStatistics(
        state, core::data::tableValues(state.data, state.data.xyzMode == 1));
}

}  // namespace gui::results
