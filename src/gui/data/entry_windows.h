#pragma once

// How the file windows hand back to the data entry windows: the entry window of the current
// mode is shown and enabled (it fills its cells from the table as it becomes active), and the
// entry windows' file-name displays show the data file's path.

#include <string>

namespace gui {
class Windows;
}

namespace gui::data {

// Shows the X/Y or X/Y/Z entry window, by the mode, at its place and enabled.
void showEntryWindowOfMode(gui::Windows &windows);

// The entry windows that are loaded show `path` in their file-name displays.
void showPathInEntryWindows(gui::Windows &windows, const std::string &path);

// Rows that came in without a file (pasted, or handed over by the digitiser) and now fill the
// table: the entry layout follows their count, they take the name of data without a file in the
// main window's folder, and the main window's names turn dark red until they are saved.
void nameUnsavedData(gui::Windows &windows);

}  // namespace gui::data
