#pragma once

// The rules of the main window's drive box (Text3) and file-name box (Text4) when the user
// leaves them: which of dataFolder / dataFileName takes the typed text, when the box is put
// back, and dataFilePath rebuilt from the two.

#include "core/state/app_state.h"
#include "gui/ui/name_colours.h"

#include <optional>
#include <string>

namespace gui::shell {

struct LeaveOutcome
{
    std::optional<std::string> boxText;  // the text the box is put back to, if any
    bool namesChanged = false;           // "連続計算実行" now means "計算処理実行"
};

// Leaving the file-name box with `boxText` in it.
LeaveOutcome leaveFileNameBox(core::state::AppState &state, const std::string &boxText);

// Leaving the drive box with `boxText` in it.
LeaveOutcome leaveFolderBox(core::state::AppState &state, const std::string &boxText);

// The colours of the main window's load: with data from a file in the table, the drive box is
// the table's, and the file-name box too when it names the table's file.
ui::NameBoxColours coloursOnLoad(const core::state::AppState &state,
                                 const std::string &fileBoxText);

}  // namespace gui::shell
