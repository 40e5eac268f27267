// The text printouts' page layout: the page measured from the paper, the orientation, the font
// size and the margins as the printing window lets them be typed, and a listing laid out over
// its pages (form-feed lines, the summary alone, the chosen equation's block). The first seven
// bytes are the settings; the rest is text, its lines up to the first empty one the input data
// (X and Y as a data line holds them), the lines after it the listing.

#include "core/data/data_file.h"
#include "core/data/table_rows.h"
#include "core/print/paper.h"
#include "core/print/recording_printer.h"
#include "core/print/text_pages.h"
#include "core/state/app_state.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kSettingsBytes = 7;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace core;
    if (size < kSettingsBytes)
        return 0;
    const int papers[] = {print::kPaperA3, print::kPaperA4, print::kPaperA5, print::kPaperB4,
                          print::kPaperB5};
    print::RecordingPrinter printer;
    printer.setPaperSize(papers[data[0] % 5]);
    printer.setOrientation((data[1] & 1) != 0 ? print::kLandscape : print::kPortrait);
    printer.setFontSize(4 + data[1] / 2 % 15);  // the size list's 4 to 18 points

    auto state = std::make_unique<state::AppState>();
    state::applyStartValues(*state);
    // Margins are whole millimetres as typed; a signed byte keeps a page to a few thousand lines.
    for (std::size_t side = 1; side <= 4; ++side)
        state->printMargins[side] = std::to_string(static_cast<std::int8_t>(data[1 + side]));
    state->printSource = (data[6] & 1) != 0 ? state::kPrintChosenBlock : state::kPrintListing;
    state->listing.summaryOnly = (data[6] & 2) != 0 ? 1 : 0;
    state->data.xyzMode = (data[6] & 4) != 0 ? 1 : 0;
    state->selectedEquationNo = data[6] >> 3;

    const std::string_view text(reinterpret_cast<const char *>(data) + kSettingsBytes,
                                size - kSettingsBytes);
    std::vector<data::DataRow> rows;
    std::vector<std::string> &listing = state->listing.reportLines;
    bool inListing = false;
    for (const std::string_view line : data::splitLines(text)) {
        if (!inListing && line.empty())
            inListing = true;
        else if (inListing)
            listing.emplace_back(line);
        else
            rows.push_back(data::splitDataLine(line));
    }
    data::fillTable(state->data, std::move(rows));
    state->listing.reportLineTotal = static_cast<int>(listing.size()) - 1;
    state->listing.summaryStartLine = state->listing.reportLineTotal / 2;
    state->listing.selectedBlockLines =
        print::chosenBlock(state->listing, state->selectedEquationNo);
    state->listing.selectedBlockLineCount =
        static_cast<int>(state->listing.selectedBlockLines.size());

    (void)print::measurePage(*state, printer);
    print::printTextPages(*state, printer);
    return 0;
}
