#pragma once

// Which lines of the results list carry a mark beside their grade, worked out without any
// widget. The marks are drawn over the list, never written into a line: the lines stay the
// report as it is saved, copied and printed.

#include "core/engine/fit_statistics.h"
#include "core/state/app_state.h"

#include <vector>

namespace gui::results {

enum class FitMark
{
    TooFewPoints,  // the curve passes through every point whatever the data: flagged
    BestByAicc,    // the smallest AICc among the equations not flagged
};

struct MarkedLine
{
    int row = 0;  // in the view shown, from 0
    int equationNo = 0;
    FitMark mark = FitMark::TooFewPoints;
};

// The lines of the table of grades that carry a mark, in the full view or the summary view.
// `statistics` are those of the state's slots, in slot order. Nothing before the summary is
// written.
std::vector<MarkedLine> markedLines(const core::state::AppState &state,
                                    const std::vector<core::engine::FitStatistics> &statistics,
                                    bool summaryView);

}  // namespace gui::results
