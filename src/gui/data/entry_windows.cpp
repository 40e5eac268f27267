#include "data/entry_windows.h"

#include "windows.h"

#include <QWidget>

// The entry windows are built beside the file windows; until both are in one tree the typed
// calls below are left out and the hand-back goes through AppState alone.
#if __has_include("data/xy_entry_window.h") && __has_include("data/xyz_entry_window.h")
#define ZALEN_HAS_ENTRY_WINDOWS 1
#include "data/xy_entry_window.h"
#include "data/xyz_entry_window.h"
#endif

namespace data {

void showEntryWindowOfMode(gui::Windows &windows)
{
    const gui::Form entry =
        windows.state().data.xyzMode == 1 ? gui::Form::XyzEntry : gui::Form::XyEntry;
    if (QWidget *window = windows.show(entry))
        window->setEnabled(true);
}

void showPathInEntryWindows([[maybe_unused]] gui::Windows &windows,
                            [[maybe_unused]] const std::string &path)
{
#ifdef ZALEN_HAS_ENTRY_WINDOWS
    if (auto *xy = windows.loaded<XyEntryWindow>())
        xy->showDataPath(path);
    if (auto *xyz = windows.loaded<XyzEntryWindow>())
        xyz->showDataPath(path);
#endif
}

}  // namespace data
