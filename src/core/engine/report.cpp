#include "engine/report.h"

namespace engine {

void resetListing(state::AppState &state)
{
    state::ResultListing &listing = state.listing;
    listing.reportLines.assign(1, std::string());
    listing.reportLineCount = 0;
    listing.reportLineTotal = 0;
    listing.summaryStartLine = 0;

    state.fits = state::FitResult{};
}

void appendReportLine(state::AppState &state, CalculationObserver &observer,
                      const std::string &line)
{
    state::ResultListing &listing = state.listing;
    ++listing.reportLineCount;
    listing.reportLines.resize(static_cast<std::size_t>(listing.reportLineCount) + 1);
    listing.reportLines[static_cast<std::size_t>(listing.reportLineCount)] = line;
    if (line != kFormFeedLine)
        observer.reportLineAppended(line);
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
    for (int k = from; k <= to && k <= state.listing.reportLineCount; ++k)
        lines.push_back(state.listing.reportLines[static_cast<std::size_t>(k)]);
    return lines;
}

}  // namespace engine
