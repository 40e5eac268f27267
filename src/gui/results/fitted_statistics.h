#pragma once

// The fit statistics the results window and its statistics window show, of every fit slot.

#include "core/engine/fit_statistics.h"

#include <vector>

namespace gui {
class Windows;
}

namespace gui::results {

// Taken from the rows the last calculation fitted, so that they describe the report on show
// even when the table has been edited since; before any calculation of this run (a state set up
// by other means) from the table as it stands.
std::vector<core::engine::FitStatistics> fittedStatistics(const gui::Windows &windows);

}  // namespace gui::results
