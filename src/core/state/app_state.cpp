/*
 * Gives the shared record its non-zero start values, and names the data file only when it has no
 * name yet.
 */
#include "core/state/app_state.h"

namespace core::state {

void applyStartValues(AppState &state)
{
    state.groupSwitch = {1, 1, 1, 0, 1, 0};
    state.graphTexts = {"", "Ｘ", "Ｙ"};
    state.showFormula = 1;
    state.data.wideEntryLayout = 1;
    state.gridStepFraction = 0.5f;
    if (state.dataFileName.empty())
        state.dataFileName = kTempFileName;
}

}  // namespace core::state
