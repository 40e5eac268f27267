#pragma once

#include "core/data/table_values.h"
#include "core/engine/calculation_observer.h"
#include "core/state/app_state.h"

#include <string>

namespace core::engine {

// Which command started the calculation; it decides the data extent and the order of the fits.
enum class CalculationOrigin
{
    Main,      // "計算開始" and "連続計算実行" of the main window, and the batch tool
    XyEntry,   // "計算開始" of the X/Y entry window
    XyzEntry,  // "計算開始" of the X/Y/Z entry window
};

// Runs every fit group whose switch holds exactly 1 over the data table and closes the report
// with the summary. `dateTimeText` is the short date, a blank and the short time for report
// line 1. Replaces the whole listing and every fit slot.
void runCalculation(state::AppState &state, CalculationOrigin origin, CalculationObserver &observer,
                    const std::string &dateTimeText);

// The same over values read already: the batch tool reads a file's numbers without keeping its
// texts. `values` holds the table's dataCount rows, and Z when the X-Y-Z group is on.
void runCalculation(state::AppState &state, const data::TableValues &values,
                    CalculationOrigin origin, CalculationObserver &observer,
                    const std::string &dateTimeText);

// The data extent of the plot over the rows' values, by origin (the X/Y/Z origin leaves it alone).
void computeDataExtent(state::AppState &state, const data::TableValues &values,
                       CalculationOrigin origin);

}  // namespace core::engine
