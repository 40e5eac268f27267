/*
 * Keeps dataFilePath in step with dataFolder and dataFileName by joining the two.
 */
#include "core/data/data_file_path.h"

#include "core/data/file_path.h"

namespace core::data {

void rebuildDataFilePath(state::AppState &state)
{
    state.dataFilePath = joinPath(state.dataFolder, state.dataFileName);
}

}  // namespace core::data
