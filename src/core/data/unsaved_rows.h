#pragma once

// Whether ending the program now would lose rows of the table: rows pasted, digitised or typed
// that no file holds yet. Saving the table or reading a file into it settles them.

#include "core/state/app_state.h"

namespace core::data {

bool hasUnsavedRows(const core::state::AppState &state);

// The table's rows are those of a file now.
void markRowsSaved(core::state::AppState &state);

}  // namespace core::data
