/*
 * Walks the fit statistics in slot order and finds, for each slot, the line where its row of the
 * grade table should be. It keeps that line only if it exists and names the slot's equation. It
 * then records TooFewPoints for an underdetermined fit, or BestByAicc for the equation that
 * bestByAicc picks. An unset or out-of-range summary start gives an empty result.
 */
#include "gui/results/fit_marks.h"

#include "core/engine/listing_choice.h"

namespace gui::results {

std::vector<MarkedLine> markedLines(const core::state::AppState &state,
                                    const std::vector<core::engine::FitStatistics> &statistics,
                                    bool summaryView)
{
    std::vector<MarkedLine> marked;
    const core::state::ResultListing &listing = state.listing;
    const int start = listing.summaryStartLine;
    if (start <= 0 || listing.reportLineTotal <= start)
        return marked;
    const std::optional<int> best = core::engine::bestByAicc(statistics);
    // The summary opens with a blank line and the table's header; slot k's line follows.
    for (std::size_t i = 0; i < statistics.size(); ++i) {
        const core::engine::FitStatistics &s = statistics[i];
        const int line = start + 1 + static_cast<int>(i) + 1;
        if (line > listing.reportLineTotal ||
            static_cast<std::size_t>(line) >= listing.reportLines.size() ||
            core::engine::equationOfListingLine(
                listing.reportLines[static_cast<std::size_t>(line)]) != s.equationNo)
            continue;
        const int row = summaryView ? line - start : line - 1;
        // A flagged fit is never marked as best, even when bestByAicc names its equation.
        if (s.underdetermined)
            marked.push_back({row, s.equationNo, FitMark::TooFewPoints});
        else if (best && *best == s.equationNo)
            marked.push_back({row, s.equationNo, FitMark::BestByAicc});
    }
    return marked;
}

}  // namespace gui::results
