// A data file through the whole calculation, as the batch tool and the main window run it: the
// bytes decoded, read by the data file rules (with the batch tool's --header and --comments
// around them), checked row by row and fitted by every equation group; or, as the batch tool
// reads for a calculation, read into numbers alone and fitted from those; and, as a long table's
// fits run, in two lanes put back in order, which must give what running the fits one after
// another gives. The last byte chooses the reading and the mode, the bytes before it are the
// file: a data file used as a seed ends with a line feed, which chooses the batch tool's plain
// reading of X-Y data.

#include "data_input.h"

#include "core/data/row_check.h"
#include "core/data/table_rows.h"
#include "core/data/table_values.h"
#include "core/data/text_encoding.h"
#include "core/engine/calculation.h"
#include "core/engine/fit_hyperbolic.h"
#include "core/engine/fit_multi_term.h"
#include "core/engine/fit_polynomial.h"
#include "core/engine/fit_power_exponential.h"
#include "core/engine/fit_reciprocal_log.h"
#include "core/engine/fits_side_by_side.h"
#include "core/engine/report.h"
#include "core/state/app_state.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The rational power search (equation 40) tries a large grid for every table; only tables this
// small are fitted by it, so that a fuzz run tries many inputs a second.
constexpr std::size_t kRationalPowerRows = 5;

bool sameNumbers(const std::vector<double> &a, const std::vector<double> &b)
{
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

bool sameNumbers(const core::data::TableValues &a, const core::data::TableValues &b)
{
    return sameNumbers(a.x, b.x) && sameNumbers(a.y, b.y) && sameNumbers(a.z, b.z);
}

// The batch tool's summary and JSON: no data lines, which is when the lanes are used.
class WithoutDataLines final : public core::engine::CalculationObserver
{
public:
    bool wantsDataLines() const override { return false; }
};

// What the X-Y fits leave in a state, run in lanes or one after another on the same table.
std::vector<std::string> fitsOutcome(const core::state::AppState &table,
                                     const core::data::TableValues &values, bool lanes)
{
    using namespace core::engine;
    static const std::vector<FitProcedure> procedures{
        fitPolynomials,      fitMultiTermA,     fitMultiTermB,
        fitLnHyperbolic,     fitHyperbolic,     fitLnHyperbolicExtended,
        fitPowerExponential, fitRecipLogLinear, fitRecipLogPower};
    auto state = std::make_unique<core::state::AppState>(table);
    WithoutDataLines observer;
    resetListing(*state);
    state->listing.separatorLine = std::string(91, '-');
    appendReportLine(*state, observer, "Title: ");
    if (lanes) {
        runFitsSideBySide(*state, values, observer, procedures);
    } else {
        for (const FitProcedure procedure : procedures)
            procedure(*state, values, observer);
    }
    std::vector<std::string> outcome(state->listing.reportLines.begin() + 1,
                                     state->listing.reportLines.begin() +
                                         state->listing.reportLineCount + 1);
    const core::state::FitResult &fits = state->fits;
    for (std::size_t k = 1; k <= static_cast<std::size_t>(fits.fitCount); ++k) {
        std::string slot = std::to_string(fits.fitEquationNo[k]) + fits.fitEquationText[k];
        for (const double value :
             {fits.fitCoefA[k], fits.fitCoefB[k], fits.fitCoefC[k], fits.fitCoefD[k],
              fits.fitCoefE[k], fits.fitDev2[k], fits.fitMaxRelError[k]})
            slot.append(reinterpret_cast<const char *>(&value), sizeof value);
        outcome.push_back(slot);
    }
    for (const core::state::LeftOutNote &note : fits.leftOutNotes)
        outcome.push_back(std::to_string(note.equationNo) + " " + std::to_string(note.reason) +
                          note.test);
    outcome.push_back(std::to_string(state->xNegativeFlag) + std::to_string(state->yNegativeFlag) +
                      std::to_string(state->data.wideEntryLayout));
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t choice = data[size - 1] ^ '\n';
    const std::string_view bytes(reinterpret_cast<const char *>(data), size - 1);
    const bool xyz = (choice & 4) != 0;

    // The batch tool reads a file's numbers without its texts unless a graph needs them; the
    // numbers must be the ones the table's texts give, or the two ways would fit different data.
    cli::InputChoices choices;
    choices.header = (choice & 1) != 0;
    choices.comments = (choice & 2) != 0;
    choices.xyz = xyz;
    choices.withZ = true;
    const bool numbersOnly = (choice & 16) != 0;
    choices.keepTexts = !numbersOnly;
    cli::DataInput input = cli::readDataInputText(core::data::decodeText(bytes).text, choices);
    if (!input.error.empty())
        return 0;
    const std::size_t rows = input.values.x.size();
    // The state holds every table of the calculation: too big for the stack.
    auto state = std::make_unique<core::state::AppState>();
    core::state::applyStartValues(*state);
    if (!numbersOnly) {
        core::data::fillTable(state->data, std::move(input.rows));
        if (core::data::firstBadRow(state->data, xyz) != input.firstBadRow ||
            !sameNumbers(core::data::tableValues(state->data, true), input.values))
            std::abort();
    }
    state->data.dataCount = static_cast<int>(rows);
    state->data.xyzMode = xyz ? 1 : 0;
    const core::state::Flag rationalPower = rows <= kRationalPowerRows ? 1 : 0;
    if (xyz)
        state->groupSwitch = {0, 0, 0, 1, 0, 0};
    else
        state->groupSwitch = {1, 1, 1, 0, 1, rationalPower};
    if (input.firstBadRow != 0)
        return 0;

    // The entry windows start the calculation on the tables they hold.
    const std::size_t entryRows = xyz ? core::state::kXyzEntryRows : core::state::kEntryRows;
    core::engine::CalculationOrigin origin = core::engine::CalculationOrigin::Main;
    if ((choice & 8) != 0 && rows <= entryRows && !numbersOnly)
        origin = xyz ? core::engine::CalculationOrigin::XyzEntry
                     : core::engine::CalculationOrigin::XyEntry;
    if (numbersOnly && !xyz && (choice & 32) != 0 &&
        fitsOutcome(*state, input.values, true) != fitsOutcome(*state, input.values, false))
        std::abort();
    core::engine::CalculationObserver observer;
    if (numbersOnly)
        core::engine::runCalculation(*state, input.values, origin, observer, "2026/01/05 9:30");
    else
        core::engine::runCalculation(*state, origin, observer, "2026/01/05 9:30");
    return 0;
}
