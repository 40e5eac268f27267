/*
 * Reads and clears the pasted and typed unsaved-row flags kept in the shared application state.
 */
#include "core/data/unsaved_rows.h"

namespace core::data {

bool hasUnsavedRows(const core::state::AppState &state)
{
    const bool unsaved = state.pastedDataUnsaved == 1 || state.typedDataUnsaved == 1;
    // An empty table has nothing to lose, whatever the flags say.
    return unsaved && state.data.dataCount > 0;
}

void markRowsSaved(core::state::AppState &state)
{
    state.pastedDataUnsaved = 0;
    state.typedDataUnsaved = 0;
}

}  // namespace core::data
