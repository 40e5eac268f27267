#pragma once

// The main window's first load is the program's start-up. These are its steps on the shared
// state, without widgets: start values, the settings folder, the defaults file and the repair
// of a switch set that a past run left all off.

#include "core/state/app_state.h"
#include "gui/ui/folders.h"

#include <optional>
#include <string>

namespace gui::shell {

// First load of the run only: the start values of AppState, the printer probe's answer and the
// settings "drive" (the home folder) and folder (the configuration folder).
void applyFirstLoadValues(core::state::AppState &state, const ui::Folders &folders,
                          bool printerAvailable);

// Makes the settings folder usable: the configuration folder, created when missing, or the
// home folder when it cannot be used.
void settleSettingsFolder(core::state::AppState &state, const ui::Folders &folders);

// Where the defaults file lies: the settings folder and "ZALEN.DAT".
std::string defaultsFilePath(const core::state::AppState &state);

// What the drive and file-name boxes show after reading the defaults file.
struct NameBoxTexts
{
    std::string folder;
    std::string fileName;
    bool fromFile = false;  // false: the file could not be opened or read
};

// Reads the defaults file and records it in the state (dataFolder, dataFilePath,
// defaultDataFolder, defaultsRead). When it cannot be read the drive box gets the settings
// drive and the file-name box stays empty. Nothing when the file was read already in this run.
std::optional<NameBoxTexts> readDefaults(core::state::AppState &state);

// A switch set that starts with switch 0 off is repaired once per run: switches 0, 1, 2 and 4
// are set on.
void repairSwitches(core::state::AppState &state);

}  // namespace gui::shell
