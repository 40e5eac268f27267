/*
 * Builds the plot answers of the batch tool from a computed state: which fitted equations have a
 * curve, the one-line refusals and band notes, and the state a plot opens with. drawableEquations
 * feeds both equationList and cannotDrawMessage. noBandMessage names state.selectedEquationNo,
 * which openPlot sets from the options, so it belongs after openPlot.
 */
#include "plot_request.h"

#include "core/data/value_range.h"
#include "core/engine/left_out.h"
#include "core/plot/confidence_band.h"
#include "core/plot/curve.h"

#include <algorithm>
#include <span>

namespace cli {

std::vector<int> drawableEquations(const core::state::AppState &state)
{
    std::vector<int> equations;
    const auto &fits = state.fits;
    // Slots run from 1 through fitCount, so entry 0 of fitEquationNo is not read. A repeated
    // equation is kept once, at its first slot: slots holding 3, 5, 3, all with curves, give {3,
    // 5}.
    for (int slot = 1; slot <= fits.fitCount; ++slot) {
        const int equation = fits.fitEquationNo[static_cast<std::size_t>(slot)];
        if (core::plot::hasCurve(equation) &&
            std::find(equations.begin(), equations.end(), equation) == equations.end())
            equations.push_back(equation);
    }
    return equations;
}

std::string equationList(const std::vector<int> &equations)
{
    std::string list;
    // The separator goes in only once the list holds a number: {1, 2, 3} gives "1, 2, 3", and an
    // empty vector gives an empty text.
    for (const int equation : equations)
        list += (list.empty() ? "" : ", ") + std::to_string(equation);
    return list;
}

std::string cannotDrawMessage(const core::state::AppState &state, int wanted)
{
    std::string message = "equation " + std::to_string(wanted) + " cannot be drawn";
    if (const auto leftOut = core::engine::leftOutEquation(state, wanted))
        message += " (" + core::engine::leftOutText(*leftOut) + ")";
    const std::vector<int> drawable = drawableEquations(state);
    if (drawable.empty())
        return message + "; this calculation has no equation that can be drawn";
    return message + "; equations that can be drawn: " + equationList(drawable);
}

std::string noBandMessage(const core::state::AppState &state)
{
    using core::plot::BandAvailability;
    const std::string equation = "equation " + std::to_string(state.selectedEquationNo);
    // Every enumerator returns; the return after the switch covers any other value.
    switch (core::plot::confidenceBandSource(state).availability) {
    case BandAvailability::Available:
        return {};
    case BandAvailability::NoEquation:
        return equation + " was not fitted: no confidence band";
    case BandAvailability::XyzEquation:
        return "the X-Y-Z equation has no confidence band";
    case BandAvailability::NoLeastSquares:
        return equation + " is drawn without a confidence band: its coefficients were found by "
                          "a grid search and have no standard errors";
    case BandAvailability::TooFewRows:
        return equation + " is drawn without a confidence band: the data leave no degrees of "
                          "freedom for standard errors";
    case BandAvailability::NoStandardErrors:
        return equation + " is drawn without a confidence band: its standard errors cannot be "
                          "computed from these data";
    }
    return {};
}

void openPlot(core::state::AppState &state, const BatchOptions &options)
{
    // Without a plot equation in the options the selection is 0.
    state.selectedEquationNo = options.plotEquation.value_or(0);
    // The row count is clamped to at least 0 and at most the number of X texts, so first(rows)
    // never reaches past them: dataCount 10 with 8 texts gives 8, and -1 gives 0.
    const auto rows = std::min(static_cast<std::size_t>(std::max(state.data.dataCount, 0)),
                               state.data.xText.size());
    const core::data::ValueRange xRange =
        core::data::textValueRange(std::span(state.data.xText).first(rows));
    state.plotXMin = xRange.min;
    state.plotXMax = xRange.max;
    state.baseXMin = state.plotXMin;
    state.baseXMax = state.plotXMax;
    state.lowerExtension = 0.0f;
    state.upperExtension = 0.0f;
    state.plotOpening = 1;
    state.axisModeChoice[core::state::kAxisLogY] = options.logY ? 1 : 0;
    state.axisModeChoice[core::state::kAxisLogX] = options.logX ? 1 : 0;
    state.showConfidenceBand = options.band ? 1 : 0;
    // Indices 0, 1 and 2 take title, X label and Y label; an option left unset keeps the text
    // already in the state.
    if (options.title)
        state.graphTexts[0] = *options.title;
    if (options.xLabel)
        state.graphTexts[1] = *options.xLabel;
    if (options.yLabel)
        state.graphTexts[2] = *options.yLabel;
}

}  // namespace cli
