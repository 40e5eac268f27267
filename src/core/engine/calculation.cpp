#include "core/engine/calculation.h"

#include "core/data/value_range.h"
#include "core/engine/fit_hyperbolic.h"
#include "core/engine/fit_multi_term.h"
#include "core/engine/fit_polynomial.h"
#include "core/engine/fit_power_exponential.h"
#include "core/engine/fit_rational_power.h"
#include "core/engine/fit_reciprocal_log.h"
#include "core/engine/fit_xyz_power.h"
#include "core/engine/report.h"
#include "core/engine/summary.h"

namespace core::engine {

namespace {

bool switchOn(const state::AppState &state, int index)
{
    return state.groupSwitch[static_cast<std::size_t>(index)] == 1;
}

void runMainOrder(state::AppState &state, const data::TableValues &values,
                  CalculationObserver &observer, bool xyzAfterGroup9)
{
    if (switchOn(state, 0))
        fitPolynomials(state, values, observer);
    if (switchOn(state, 4)) {
        fitMultiTermA(state, values, observer);
        fitMultiTermB(state, values, observer);
    }
    if (switchOn(state, 1)) {
        fitLnHyperbolic(state, values, observer);
        fitHyperbolic(state, values, observer);
        fitLnHyperbolicExtended(state, values, observer);
    }
    if (switchOn(state, 2))
        fitPowerExponential(state, values, observer);
    if (xyzAfterGroup9 && switchOn(state, 3))
        fitXyzPower(state, values, observer);
    if (switchOn(state, 4)) {
        fitRecipLogLinear(state, values, observer);
        fitRecipLogPower(state, values, observer);
    }
    if (switchOn(state, 5))
        fitRationalPower(state, values, observer);
    if (!xyzAfterGroup9 && switchOn(state, 3))
        fitXyzPower(state, values, observer);
}

void runXyzEntryOrder(state::AppState &state, const data::TableValues &values,
                      CalculationObserver &observer)
{
    if (switchOn(state, 0))
        fitPolynomials(state, values, observer);
    if (switchOn(state, 1)) {
        fitLnHyperbolic(state, values, observer);
        fitHyperbolic(state, values, observer);
    }
    if (switchOn(state, 2))
        fitPowerExponential(state, values, observer);
    if (switchOn(state, 3))
        fitXyzPower(state, values, observer);
    if (switchOn(state, 4))
        fitRecipLogLinear(state, values, observer);
}

}  // namespace

void computeDataExtent(state::AppState &state, const data::TableValues &values,
                       CalculationOrigin origin)
{
    if (origin == CalculationOrigin::XyzEntry)
        return;
    const data::ValueRange xRange = data::valueRange(values.x);
    const data::ValueRange yRange = data::valueRange(values.y);
    state.plotXMin = xRange.min;
    state.plotXMax = xRange.max;
    state.plotYMin = yRange.min;
    state.plotYMax = yRange.max;
    const double xFactor = origin == CalculationOrigin::XyEntry ? 0.1 : 0.15;
    state.plotXMargin =
        static_cast<float>(static_cast<double>(state.plotXMax - state.plotXMin) * xFactor);
    state.plotYMargin =
        static_cast<float>(static_cast<double>(state.plotYMax - state.plotYMin) * 0.15);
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
    resetListing(state);
    appendReportLine(state, observer,
                     "Data File Name :" + state.dataFilePath + "      (" + dateTimeText + ")");
    state.listing.separatorLine = std::string(91, '-');
    appendReportLine(state, observer, "Title: " + state.listing.titleText);

    computeDataExtent(state, values, origin);

    switch (origin) {
    case CalculationOrigin::Main:
        runMainOrder(state, values, observer, false);
        break;
    case CalculationOrigin::XyEntry:
        runMainOrder(state, values, observer, true);
        break;
    case CalculationOrigin::XyzEntry:
        runXyzEntryOrder(state, values, observer);
        break;
    }

    if (origin != CalculationOrigin::XyzEntry)
        observer.fitsFinished();
    writeSummary(state, observer);
}

}  // namespace core::engine
