#include "gui/shell/name_boxes.h"

#include "gui/ui/paths.h"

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
    rebuildDataFilePath(state);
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
    rebuildDataFilePath(state);
    return outcome;
}

void rebuildDataFilePath(core::state::AppState &state)
{
    state.dataFilePath = ui::joinFolderAndName(state.dataFolder, state.dataFileName);
}

int paletteNumber(NameColour colour)
{
    switch (colour) {
    case NameColour::Plain:
        return 0;
    case NameColour::TableData:
        return 13;
    case NameColour::Unsaved:
        return 4;
    }
    return 0;
}

NameBoxColours coloursOnLoad(const core::state::AppState &state, const std::string &fileBoxText)
{
    if (state.dataLoaded != 1)
        return {};
    return {NameColour::TableData,
            fileBoxText == state.tableFileName ? NameColour::TableData : NameColour::Plain};
}

}  // namespace gui::shell
