/*
 * Keeps the report as a 1-based vector whose element 0 stays an empty text, with reportLineCount
 * the index of the last written line. Appending reuses or grows the element past it and tells the
 * observer, and lastReportLine and reportRange read back through the same count.
 */
#include "core/engine/report.h"

#include <utility>

namespace core::engine {

void resetListing(state::AppState &state)
{
    state::ResultListing &listing = state.listing;
    // Element 0 is the empty text that lastReportLine returns while no line is written.
    listing.reportLines.assign(1, std::string());
    listing.reportLineCount = 0;
    listing.reportLineTotal = 0;
    listing.summaryStartLine = 0;

    state.fits = state::FitResult{};
}

void appendReportLine(state::AppState &state, CalculationObserver &observer,
                      const std::string &line)
{
    // Copies the line once, then hands it to the move overload.
    appendReportLine(state, observer, std::string(line));
}

void appendReportLine(state::AppState &state, CalculationObserver &observer, std::string &&line)
{
    state::ResultListing &listing = state.listing;
    ++listing.reportLineCount;
    // The element past the last line is the next one written: the vector keeps its own growth
    // instead of being resized one line at a time.
    if (listing.reportLines.size() < static_cast<std::size_t>(listing.reportLineCount) + 1)
        listing.reportLines.emplace_back();
    std::string &stored = listing.reportLines[static_cast<std::size_t>(listing.reportLineCount)];
    stored = std::move(line);
    observer.reportLineWritten(stored);
    // Form-feed lines are reported as written but never as appended lines.
    if (stored != kFormFeedLine)
        observer.reportLineAppended(stored);
}

const std::string &lastReportLine(const state::AppState &state)
{
    return state.listing.reportLines[static_cast<std::size_t>(state.listing.reportLineCount)];
}

void appendSeparatorUnlessLast(state::AppState &state, CalculationObserver &observer)
{
    if (lastReportLine(state) != state.listing.separatorLine)
        appendReportLine(state, observer, state.listing.separatorLine);
}

std::vector<std::string> reportRange(const state::AppState &state, int from, int to)
{
    std::vector<std::string> lines;
    // Indices past the last written line are skipped, so to may exceed the count.
    for (int k = from; k <= to && k <= state.listing.reportLineCount; ++k)
        lines.push_back(state.listing.reportLines[static_cast<std::size_t>(k)]);
    return lines;
}

}  // namespace core::engine
