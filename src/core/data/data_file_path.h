#pragma once

// The data file's full path follows its folder and name: every window that changes one of the
// two rebuilds the path the report header and the file windows show.

#include "core/state/app_state.h"

namespace core::data {

// dataFilePath = dataFolder, separator, dataFileName.
void rebuildDataFilePath(state::AppState &state);

}  // namespace core::data
