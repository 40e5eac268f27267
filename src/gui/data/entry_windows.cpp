/*
 * Helpers that return control from the file windows to the data entry windows. One picks the entry
 * window by state.data.xyzMode, one pushes a path into whichever entry windows are loaded, and one
 * names rows that arrived without a file.
 */
#include "gui/data/entry_windows.h"

#include "gui/data/xy_entry_window.h"
#include "gui/data/xyz_entry_window.h"
#include "gui/ui/paths.h"
#include "gui/windows.h"

#include <QWidget>

namespace gui::data {

void showEntryWindowOfMode(gui::Windows &windows)
{
    // xyzMode 1 selects X/Y/Z; any other value selects X/Y.
    const gui::Form entry =
        windows.state().data.xyzMode == 1 ? gui::Form::XyzEntry : gui::Form::XyEntry;
    if (QWidget *window = windows.show(entry))
        window->setEnabled(true);
}

void showPathInEntryWindows(gui::Windows &windows, const std::string &path)
{
    if (auto *xy = windows.loaded<XyEntryWindow>())
        xy->showDataPath(path);
    if (auto *xyz = windows.loaded<XyzEntryWindow>())
        xyz->showDataPath(path);
}

void nameUnsavedData(gui::Windows &windows)
{
    core::state::AppState &state = windows.state();
    // 20 rows or fewer give layout 1, and 21 or more give -1.
    state.data.wideEntryLayout = state.data.dataCount < 21 ? 1 : -1;
    if (auto *main = windows.nameBoxes()) {
        main->setNameColours({ui::NameColour::Unsaved, ui::NameColour::Unsaved});
        // Without the main window, dataFolder keeps its previous value.
        state.dataFolder = main->folderBoxText();
    }
    state.pastedDataUnsaved = 1;
    state.dataFileName = core::state::kTempFileName;
    // Built after the file name is set, so the path joins the folder with the temporary name.
    state.dataFilePath = ui::joinFolderAndName(state.dataFolder, state.dataFileName);
    state.tableFolder = state.dataFolder;
    state.tableFileName = state.dataFileName;
}

}  // namespace gui::data
