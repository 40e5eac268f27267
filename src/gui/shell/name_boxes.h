#pragma once

// The rules of the main window's drive box (Text3) and file-name box (Text4) when the user
// leaves them: which of dataFolder / dataFileName takes the typed text, when the box is put
// back, and dataFilePath rebuilt from the two.

#include "state/app_state.h"

#include <optional>
#include <string>

namespace shell {

struct LeaveOutcome
{
    std::optional<std::string> boxText;  // the text the box is put back to, if any
    bool namesChanged = false;           // "連続計算実行" now means "計算処理実行"
};

// Leaving the file-name box with `boxText` in it.
LeaveOutcome leaveFileNameBox(state::AppState &state, const std::string &boxText);

// Leaving the drive box with `boxText` in it.
LeaveOutcome leaveFolderBox(state::AppState &state, const std::string &boxText);

// dataFilePath = dataFolder, separator, dataFileName.
void rebuildDataFilePath(state::AppState &state);

}  // namespace shell
