/*
 * Drives one whole calculation over the data table. It clears the listing, writes the file-name
 * and title lines, and sets the plot extent for the origin. It then builds the ordered list of fit
 * procedures from the group switches and runs them, either through runFitsSideBySide or one after
 * another in list order, and closes with the summary. Every step reads and changes the same
 * AppState, and the observer hears each line and stage as it happens.
 */
#include "core/engine/calculation.h"

#include "core/data/value_range.h"
#include "core/engine/fit_hyperbolic.h"
#include "core/engine/fit_multi_term.h"
#include "core/engine/fit_polynomial.h"
#include "core/engine/fit_power_exponential.h"
#include "core/engine/fit_rational_power.h"
#include "core/engine/fit_reciprocal_log.h"
#include "core/engine/fit_xyz_power.h"
#include "core/engine/fits_side_by_side.h"
#include "core/engine/report.h"
#include "core/engine/summary.h"

#include <vector>

namespace core::engine {

namespace {

// A group counts as on only when its switch holds exactly 1; any other value leaves it off.
bool switchOn(const state::AppState &state, int index)
{
    return state.groupSwitch[static_cast<std::size_t>(index)] == 1;
}

// The procedures of "計算開始" in the main window and in the X/Y entry window, whose X-Y-Z fit
// comes after the multi-term group's second half.
std::vector<FitProcedure> mainOrder(const state::AppState &state, bool xyzAfterGroup9)
{
    // Switch 4 adds procedures in two places, the multi-term pair right after the polynomials and
    // the reciprocal-log pair later on. With every switch on and xyzAfterGroup9 false, the list
    // holds 11 procedures and the X-Y-Z fit comes last. With xyzAfterGroup9 true, the X-Y-Z fit
    // moves up to run right after the power-exponential fit.
    std::vector<FitProcedure> order;
    if (switchOn(state, 0))
        order.push_back(fitPolynomials);
    if (switchOn(state, 4))
        order.insert(order.end(), {fitMultiTermA, fitMultiTermB});
    if (switchOn(state, 1))
        order.insert(order.end(), {fitLnHyperbolic, fitHyperbolic, fitLnHyperbolicExtended});
    if (switchOn(state, 2))
        order.push_back(fitPowerExponential);
    if (xyzAfterGroup9 && switchOn(state, 3))
        order.push_back(fitXyzPower);
    if (switchOn(state, 4))
        order.insert(order.end(), {fitRecipLogLinear, fitRecipLogPower});
    if (switchOn(state, 5))
        order.push_back(fitRationalPower);
    if (!xyzAfterGroup9 && switchOn(state, 3))
        order.push_back(fitXyzPower);
    return order;
}

// This list is shorter than mainOrder's. It has no multi-term pair, no extended Ln hyperbolic fit
// and no reciprocal-log power fit, and switch 5 is never read here.
std::vector<FitProcedure> xyzEntryOrder(const state::AppState &state)
{
    std::vector<FitProcedure> order;
    if (switchOn(state, 0))
        order.push_back(fitPolynomials);
    if (switchOn(state, 1))
        order.insert(order.end(), {fitLnHyperbolic, fitHyperbolic});
    if (switchOn(state, 2))
        order.push_back(fitPowerExponential);
    if (switchOn(state, 3))
        order.push_back(fitXyzPower);
    if (switchOn(state, 4))
        order.push_back(fitRecipLogLinear);
    return order;
}

}  // namespace

void computeDataExtent(state::AppState &state, const data::TableValues &values,
                       CalculationOrigin origin)
{
    // The X/Y/Z origin keeps whatever extent the plot already had.
    if (origin == CalculationOrigin::XyzEntry)
        return;
    const data::ValueRange xRange = data::valueRange(values.x);
    const data::ValueRange yRange = data::valueRange(values.y);
    state.plotXMin = xRange.min;
    state.plotXMax = xRange.max;
    state.plotYMin = yRange.min;
    state.plotYMax = yRange.max;
    // Only the X margin depends on the origin, while the Y margin is always 15% of the span. For
    // example, X values from 2 to 12 give a margin of 1.0 for XyEntry and 1.5 for Main.
    const double xFactor = origin == CalculationOrigin::XyEntry ? 0.1 : 0.15;
    state.plotXMargin =
        static_cast<float>(static_cast<double>(state.plotXMax - state.plotXMin) * xFactor);
    state.plotYMargin =
        static_cast<float>(static_cast<double>(state.plotYMax - state.plotYMin) * 0.15);
    // Only XyEntry widens the stored extent by the margins, so X from 2 to 12 becomes 1 to 13.
    // Main keeps the raw minimum and maximum and stores the margins alone.
    if (origin == CalculationOrigin::XyEntry) {
        state.plotXMax += state.plotXMargin;
        state.plotXMin -= state.plotXMargin;
        state.plotYMax += state.plotYMargin;
        state.plotYMin -= state.plotYMargin;
    }
}

void runCalculation(state::AppState &state, CalculationOrigin origin, CalculationObserver &observer,
                    const std::string &dateTimeText)
{
    // The texts become numbers here, once; every fit gets the same values.
    const data::TableValues values = data::tableValues(state.data, switchOn(state, 3));
    runCalculation(state, values, origin, observer, dateTimeText);
}

void runCalculation(state::AppState &state, const data::TableValues &values,
                    CalculationOrigin origin, CalculationObserver &observer,
                    const std::string &dateTimeText)
{
    // The old listing must go before the first line is appended. The separator has to be set
    // before any fit block opens with it.
    resetListing(state);
    appendReportLine(state, observer,
                     "Data File Name :" + state.dataFilePath + "      (" + dateTimeText + ")");
    state.listing.separatorLine = std::string(91, '-');
    appendReportLine(state, observer, "Title: " + state.listing.titleText);

    computeDataExtent(state, values, origin);

    const std::vector<FitProcedure> procedures =
        origin == CalculationOrigin::XyzEntry
            ? xyzEntryOrder(state)
            : mainOrder(state, origin == CalculationOrigin::XyEntry);
    // Both paths run the same procedures in the same order. When fitsSideBySidePay declines for
    // these values and this observer, each procedure runs in turn here.
    if (fitsSideBySidePay(values, observer)) {
        runFitsSideBySide(state, values, observer, procedures);
    } else {
        for (const FitProcedure procedure : procedures)
            procedure(state, values, observer);
    }

    // The X/Y/Z origin is never told that the fits finished, but every origin gets the summary.
    if (origin != CalculationOrigin::XyzEntry)
        observer.fitsFinished();
    writeSummary(state, observer);
}

}  // namespace core::engine
