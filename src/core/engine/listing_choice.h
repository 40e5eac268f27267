#pragma once

// What the results list does with its lines without knowing any widget: which lines each view
// shows, which equation a clicked line names, and the text a copy puts on the clipboard.

#include "core/state/app_state.h"

#include <optional>
#include <string>
#include <vector>

namespace core::engine {

// The report lines of the full view (1..reportLineTotal) or of the summary view
// (summaryStartLine..reportLineTotal).
std::vector<std::string> listingView(const state::ResultListing &listing, bool summary);

// The equation number a clicked line names, or 0: the "(n)" equation lines of the blocks and
// the lines of both summary tables name their equation; data lines, headers, deviation lines and
// blank lines name none.
int equationOfListingLine(const std::string &line);

// The most lines one copy takes.
inline constexpr std::size_t kMostCopiedLines = 2000;

// The clipboard text of the selected lines, in list order: each line followed by CR LF, lines
// holding only the form feed left out. Nothing when more than kMostCopiedLines lines are taken.
std::optional<std::string> copiedText(const std::vector<std::string> &selectedLines);

}  // namespace core::engine
