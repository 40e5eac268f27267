/*
 * Handles leaving the drive and file-name boxes. A stored name that is still empty takes the text
 * as it is. Otherwise a real change sets namesChanged, and the remaining case returns the stored
 * name to put back into the box. Either way dataFilePath is rebuilt afterwards.
 */
#include "gui/shell/name_boxes.h"

#include "core/data/data_file_path.h"

namespace gui::shell {

LeaveOutcome leaveFileNameBox(core::state::AppState &state, const std::string &boxText)
{
    LeaveOutcome outcome;
    if (state.dataFileName.empty()) {
        state.dataFileName = boxText;
    } else if (boxText != state.lastGoodFileName) {
        state.dataFileName = boxText;
        outcome.namesChanged = true;
    } else {
        // The name of the last good file typed again: the box shows the current name instead.
        outcome.boxText = state.dataFileName;
    }
    core::data::rebuildDataFilePath(state);
    return outcome;
}

LeaveOutcome leaveFolderBox(core::state::AppState &state, const std::string &boxText)
{
    LeaveOutcome outcome;
    if (state.dataFolder.empty()) {
        state.dataFolder = boxText;
    } else if (!boxText.empty()) {
        state.dataFolder = boxText;
        outcome.namesChanged = true;
    } else {
        outcome.boxText = state.dataFolder;  // an emptied drive box is filled again
    }
    core::data::rebuildDataFilePath(state);
    return outcome;
}

ui::NameBoxColours coloursOnLoad(const core::state::AppState &state, const std::string &fileBoxText)
{
    // Before any load the result is empty, and both boxes keep their colours.
    if (state.dataLoaded != 1)
        return {};
    return {ui::NameColour::TableData,
            fileBoxText == state.tableFileName ? ui::NameColour::TableData : ui::NameColour::Plain};
}

}  // namespace gui::shell
